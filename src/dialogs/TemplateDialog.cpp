#include "TemplateDialog.h"

#include "res/ResourceIds.h"

void CTemplateDialog::setVisible(bool visible) {
    if (visible && !m_bInitialised) {
        m_bInitialised = true;
        OnInitDialog();
    }
    QDialog::setVisible(visible);
}

void CTemplateDialog::reject() {
    done(IDCANCEL);
}
