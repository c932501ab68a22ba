#pragma once

#include "TemplateDialog.h"
#include "trials/TableCatalogue.h"

class QListWidget;

// The hidden trial picker: every trial of the catalogue by its label in the language's alphabetical
// order, the current one selected. IDOK leaves the chosen trial's index in m_nTrial; IDCANCEL
// leaves m_nTrial as the caller set it.
class CSelectTrialDlg : public CTemplateDialog {
    Q_OBJECT

public:
    explicit CSelectTrialDlg(QWidget* parent = nullptr);

    int m_nTrial = 0; // set by the caller to the trial shown
    // The trials listed: the drill's, which outlive the dialog.
    const ITrialCatalogue* m_pTrials = &BuiltInTrials();

public slots:
    void accept() override; // OK, Enter and a double-click

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnInitDialog() override;
    void FillTrialList();

    QListWidget* m_listTrials;
};
