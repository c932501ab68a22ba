#include "res/Resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the registration function, which must not sit in a namespace.
void InitQuellixResources() {
    Q_INIT_RESOURCE(quellix);
}
