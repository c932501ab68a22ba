#pragma once

#include <QDialog>

// A dialog built from a template. OnInitDialog runs once, just before the dialog first shows, so
// that it sees the members its caller set after construction. Esc and the close box end it with
// IDCANCEL. A template larger than the screen scrolls.
class CTemplateDialog : public QDialog {
    Q_OBJECT

public:
    using QDialog::QDialog;

    void setVisible(bool visible) override;

public slots:
    void reject() override;

protected:
    virtual void OnInitDialog() {}

private:
    void FitScreen();

    bool m_bInitialised = false;
};
