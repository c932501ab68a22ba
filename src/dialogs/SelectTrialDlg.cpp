#include "SelectTrialDlg.h"

#include "common/Language.h"
#include "common/Translate.h"
#include "res/ResourceIds.h"
#include "widgets/DialogUnits.h"
#include "widgets/TemplateControls.h"

#include <QAccessible>
#include <QCollator>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// The word of a trial's label that names its question, by question kind.
const char16_t* const kKindWords[] = {
    QX_TRANSLATE_NOOP("CSelectTrialDlg", "Angle"),
    QX_TRANSLATE_NOOP("CSelectTrialDlg", "Atom"),
    QX_TRANSLATE_NOOP("CSelectTrialDlg", "Hybridization"),
};

// A label such as "Acetone A - Angle B" in the current language: the molecule's name and the
// question's word translated, the letters that tell models and trials apart kept. The dash is
// looked for after the name, which may hold one itself.
QString TrialLabel(const ITrialCatalogue& trials, int trial) {
    const QString label = trials.Label(trial);
    const QString name = trials.MoleculeName(trial);
    const QString kind = QString::fromUtf16(kKindWords[trials.Kind(trial)]);
    const QString separator = QStringLiteral(" - ");
    const qsizetype dash = label.indexOf(separator, name.size());
    const QString modelLetter = label.left(dash).mid(name.size());
    const QString trialLetter = label.mid(dash + separator.size() + kind.size());
    return Translate("Molecules", name) + modelLetter + separator +
           Translate("CSelectTrialDlg", kind) + trialLetter;
}

// The indexes of labels in the order of the current language's collation.
std::vector<int> CollatedOrder(const QStringList& labels) {
    std::vector<int> order(static_cast<std::size_t>(labels.size()));
    std::iota(order.begin(), order.end(), 0);
    const QCollator collator{QLocale(CurrentLanguage())};
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return collator.compare(labels.at(a), labels.at(b)) < 0;
    });
    return order;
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
    m_listTrials->installEventFilter(this);
}

// The list takes the focus as the window opens, with its row already current: Qt then tells a
// screen reader of the list alone. The row is told after it, so that the trial shown is heard.
bool CSelectTrialDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_listTrials && event->type() == QEvent::FocusIn && QAccessible::isActive()) {
        QMetaObject::invokeMethod(
            this,
            [list = m_listTrials] {
                if (!list->hasFocus() || !list->currentItem())
                    return;
                QAccessibleEvent focus(list, QAccessible::Focus);
                focus.setChild(list->currentRow());
                QAccessible::updateAccessibility(&focus);
            },
            Qt::QueuedConnection);
    }
    return CTemplateDialog::eventFilter(watched, event);
}

void CSelectTrialDlg::OnInitDialog() {
    FillTrialList();
    m_listTrials->setFocus();
}

// Sorted as the student reads the labels; each row keeps its trial's index.
void CSelectTrialDlg::FillTrialList() {
    m_listTrials->clear();
    QStringList labels;
    for (int i = 0; i < m_pTrials->Count(); ++i)
        labels << TrialLabel(*m_pTrials, i);
    for (int trial : CollatedOrder(labels)) {
        auto* item = new QListWidgetItem(labels.at(trial), m_listTrials);
        item->setData(Qt::UserRole, trial);
        if (trial == m_nTrial)
            m_listTrials->setCurrentItem(item);
    }
    if (QListWidgetItem* item = m_listTrials->currentItem())
        m_listTrials->scrollToItem(item);
}

void CSelectTrialDlg::accept() {
    // A Ctrl+click can clear the selection; the row with the focus frame is then the choice.
    const QList<QListWidgetItem*> selected = m_listTrials->selectedItems();
    const QListWidgetItem* item =
        selected.isEmpty() ? m_listTrials->currentItem() : selected.first();
    if (!item)
        return;
    m_nTrial = item->data(Qt::UserRole).toInt();
    done(IDOK);
}
