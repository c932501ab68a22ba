#include "SelectTrialDlg.h"

#include "widgets/DialogUnits.h"
#include "widgets/TemplateControls.h"
#include "common/Translate.h"
#include "res/ResourceIds.h"
#include "trials/TrialTable.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// The word of a trial's label that names its question, by question kind.
const char16_t* const kKindWords[] = {
    QX_TRANSLATE_NOOP("CSelectTrialDlg", "Angle"),
    QX_TRANSLATE_NOOP("CSelectTrialDlg", "Atom"),
    QX_TRANSLATE_NOOP("CSelectTrialDlg", "Hybridization"),
};

// A label such as "Acetone A - Angle B" in the current language: the molecule's name and the
// question's word translated, the letters that tell models and trials apart kept.
QString TrialLabel(const STrial& trial) {
    const QString label = QString::fromUtf16(trial.label);
    const QString name = QString::fromUtf16(trial.model->name);
    const QString kind = QString::fromUtf16(kKindWords[trial.kind]);
    const QString separator = QStringLiteral(" - ");
    const qsizetype dash = label.indexOf(separator);
    const QString modelLetter = label.left(dash).mid(name.size());
    const QString trialLetter = label.mid(dash + separator.size() + kind.size());
    return Translate("Molecules", name) + modelLetter + separator +
           Translate("CSelectTrialDlg", kind) + trialLetter;
}

} // namespace

CSelectTrialDlg::CSelectTrialDlg(QWidget* parent) : CTemplateDialog(parent) {
    const CDialogUnits units = SetUpTemplateDialog(this, tr("Select Trial"), 222, 182);
    QLabel* label = CreateStatic(this, units, {7, 7, 35, 8}, tr("&Molecule:"));
    m_listTrials = new QListWidget(this);
    m_listTrials->setObjectName(ControlName(IDC_TRIAL_LIST));
    m_listTrials->setGeometry(units.Rect(7, 18, 208, 128));
    m_listTrials->setSelectionMode(QAbstractItemView::SingleSelection);
    label->setBuddy(m_listTrials);
    CreateHorizontalLine(this, units, {7, 153, 208, 1});
    auto* ok = CreatePushButton(this, units, {111, 161, 50, 14}, tr("OK"), IDOK, true);
    auto* cancel = CreatePushButton(this, units, {165, 161, 50, 14}, tr("Cancel"), IDCANCEL);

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
        m_listTrials->addItem(TrialLabel(Trial(i)));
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
