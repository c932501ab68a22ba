#include "KeypadKeys.h"

#include <QKeyEvent>

#include <xkbcommon/xkbcommon-keysyms.h>

namespace {

// XKB keeps the keypad's keysyms in one block. Other platforms' native keys are small codes,
// far below it.
bool IsKeypadKeysym(quint32 keysym) {
    return keysym >= XKB_KEY_KP_Space && keysym <= XKB_KEY_KP_Equal;
}

} // namespace

QKeyCombination KeyOf(const QKeyEvent& event) {
    const QKeyCombination key = event.keyCombination();
    if (!IsKeypadKeysym(event.nativeVirtualKey()))
        return key;
    return QKeyCombination(key.keyboardModifiers() | Qt::KeypadModifier, key.key());
}
