#include "SelectTrialDlg.h"

#include "DialogUnits.h"
#include "TemplateControls.h"
#include "res/ResourceIds.h"
#include "trials/TrialTable.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

CSelectTrialDlg::CSelectTrialDlg(QWidget* parent) : CTemplateDialog(parent) {
    const CDialogUnits units = SetUpTemplateDialog(this, QStringLiteral("Select Trial"), 222, 182);
    QLabel* label = CreateStatic(this, units, {7, 7, 35, 8}, QStringLiteral("&Molecule:"));
    m_listTrials = new QListWidget(this);
    m_listTrials->setObjectName(ControlName(IDC_TRIAL_LIST));
    m_listTrials->setGeometry(units.Rect(7, 18, 208, 128));
    m_listTrials->setSelectionMode(QAbstractItemView::SingleSelection);
    label->setBuddy(m_listTrials);
    CreateHorizontalLine(this, units, {7, 153, 208, 1});
    auto* ok = CreatePushButton(this, units, {111, 161, 50, 14}, QStringLiteral("OK"), IDOK, true);
    auto* cancel =
        CreatePushButton(this, units, {165, 161, 50, 14}, QStringLiteral("Cancel"), IDCANCEL);

    connect(ok, &QPushButton::clicked, this, &CSelectTrialDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CSelectTrialDlg::reject);
    connect(m_listTrials, &QListWidget::itemDoubleClicked, this, &CSelectTrialDlg::accept);
}

void CSelectTrialDlg::OnInitDialog() {
    FillTrialList();
    m_listTrials->setFocus();
}

void CSelectTrialDlg::FillTrialList() {
    m_listTrials->clear();
    for (int i = 0; i < kTrialCount; ++i)
        m_listTrials->addItem(QString::fromUtf16(Trial(i).label));
    m_listTrials->setCurrentRow(m_nTrial);
    if (QListWidgetItem* item = m_listTrials->currentItem())
        m_listTrials->scrollToItem(item);
}

void CSelectTrialDlg::accept() {
    // A Ctrl+click can clear the selection; the row with the focus frame is then the choice.
    const QModelIndexList rows = m_listTrials->selectionModel()->selectedRows();
    const int row = rows.isEmpty() ? m_listTrials->currentRow() : rows.first().row();
    if (row < 0)
        return;
    m_nTrial = row;
    done(IDOK);
}
