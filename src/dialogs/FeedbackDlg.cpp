/*
 * Lays out two bar charts over the same columns, percent correct above reaction time, and runs
 * them as a modal dialog. Both Show functions go through RunFeedback, which computes the
 * statistics, copies them into the dialog's public members and executes it; OnInitDialog then
 * writes those members into the controls the constructor created. The mode chooses the buttons and
 * whether leaving asks first. The result code carries the answer back: IDCANCEL means that the
 * student leaves, IDOK that the drill goes on.
 */
#include "FeedbackDlg.h"

#include "common/Language.h"
#include "common/Translate.h"
#include "drill/QuellixDoc.h"
#include "res/ResourceIds.h"
#include "widgets/BoldFont.h"
#include "widgets/DialogUnits.h"
#include "widgets/FeedbackBar.h"
#include "widgets/TemplateControls.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <algorithm>

namespace {

// Scales a percentage to a share of the bar: 75 gives 0.75, and 100 gives 1, the height the "100
// %" label marks.
constexpr double kPercentFactor = 0.01;
constexpr double kSecondsFactor = 0.06666666666666667; // a full bar at 15 s

// An id of 0 marks a caption that nothing here looks up; the two titles need real ids, because
// OnInitDialog finds them by name.
struct SFixedText {
    QRect dlu;
    Qt::Alignment alignment;
    const char16_t* text;
    int id;
};

// clang-format off
const SFixedText kFixedTexts[] = {
    {{50, 7, 196, 8},   Qt::AlignLeft,  QX_TRANSLATE_NOOP("CFeedbackDlg", "Accuracy (percent correct)"), IDC_ACCURACY_TITLE},
    {{7, 22, 24, 8},    Qt::AlignLeft,  QX_TRANSLATE_NOOP("CFeedbackDlg", "Block:"),                     0},
    {{7, 34, 36, 8},    Qt::AlignRight, QX_TRANSLATE_NOOP("CFeedbackDlg", "100 %"),                      IDC_ACCURACY_TOP},
    {{7, 106, 36, 8},   Qt::AlignRight, QX_TRANSLATE_NOOP("CFeedbackDlg", "0 %"),                        IDC_ACCURACY_BOTTOM},
    {{7, 118, 25, 8},   Qt::AlignLeft,  QX_TRANSLATE_NOOP("CFeedbackDlg", "Value:"),                     0},
    {{50, 135, 196, 8}, Qt::AlignLeft,  QX_TRANSLATE_NOOP("CFeedbackDlg", "Reaction time (seconds)"),    IDC_TIME_TITLE},
    {{7, 150, 24, 8},   Qt::AlignLeft,  QX_TRANSLATE_NOOP("CFeedbackDlg", "Block:"),                     0},
    {{7, 162, 36, 8},   Qt::AlignRight, QX_TRANSLATE_NOOP("CFeedbackDlg", "15 sec"),                     IDC_TIME_TOP},
    {{7, 234, 36, 8},   Qt::AlignRight, QX_TRANSLATE_NOOP("CFeedbackDlg", "0 sec"),                      IDC_TIME_BOTTOM},
    {{7, 246, 25, 8},   Qt::AlignLeft,  QX_TRANSLATE_NOOP("CFeedbackDlg", "Value:"),                     0},
};
// clang-format on

struct SChartLayout {
    // Tops in dialog units. The ids below are the first of a run: slot i takes id + i, so each run
    // needs kFeedbackSlots consecutive ids that no other control uses.
    int blockY, barY, valueY;
    int blockId, barId, valueId;
    QColor colour;
    double factor;
};

// clang-format off
const SChartLayout kAccuracyLayout{22, 34, 118, IDC_ACCURACY_BLOCK_FIRST, IDC_ACCURACY_BAR_FIRST,
                                   IDC_ACCURACY_VALUE_FIRST, QColor(255, 0, 0), kPercentFactor};
const SChartLayout kTimeLayout{150, 162, 246, IDC_TIME_BLOCK_FIRST, IDC_TIME_BAR_FIRST,
                               IDC_TIME_VALUE_FIRST, QColor(0, 0, 255), kSecondsFactor};
// clang-format on

// printf's digits, with the decimal mark of the language the program speaks.
QString Fixed(double value, int decimals) {
    // asprintf writes a point whatever the locale, so the replacement is enough: 7.46 with one
    // decimal becomes "7.5", or "7,5" in German. With no decimals there is no point to replace.
    return QString::asprintf("%.*f", decimals, value)
        .replace(QLatin1Char('.'), QLocale(CurrentLanguage()).decimalPoint());
}

int ColumnX(int slot) {
    // Columns are 16 units wide and start 20 apart, which leaves a gap of 4. Slot 0 starts at 50
    // and slot 9 at 230, ending at 246, level with the right edge of the titles.
    return 50 + 20 * slot;
}

// A template because SChart is private to the dialog: a free function cannot name the type, but it
// can deduce it.
template <typename Chart>
void CreateChart(QWidget* dialog, const CDialogUnits& units, const SChartLayout& layout,
                 Chart& chart) {
    for (int i = 0; i < kFeedbackSlots; ++i) {
        const int x = ColumnX(i);
        chart.blocks[i] = CreateStatic(dialog, units, {x, layout.blockY, 16, 8}, QString(),
                                       Qt::AlignHCenter, layout.blockId + i);
        auto* bar = new CFeedbackBar(layout.colour, layout.factor, dialog);
        // The height of 80 ties in with the scale labels in kFixedTexts: a bar from 34 ends at
        // 114, where the "0 %" label (106 + 8) ends too. Move them together.
        bar->setGeometry(units.Rect(x, layout.barY, 16, 80));
        bar->setObjectName(ControlName(layout.barId + i));
        chart.bars[i] = bar;
        chart.values[i] = CreateStatic(dialog, units, {x, layout.valueY, 16, 8}, QString(),
                                       Qt::AlignHCenter, layout.valueId + i);
    }
}

} // namespace

CFeedbackDlg::CFeedbackDlg(QWidget* parent, EMode mode) : CTemplateDialog(parent), m_eMode(mode) {
    const CDialogUnits units = SetUpTemplateDialog(this, tr("Feedback"), 253, 290);
    for (const SFixedText& text : kFixedTexts)
        CreateStatic(this, units, text.dlu, Translate("CFeedbackDlg", text.text), text.alignment,
                     text.id);
    CreateChart(this, units, kAccuracyLayout, m_accuracy);
    CreateChart(this, units, kTimeLayout, m_time);
    CreateHorizontalLine(this, units, {7, 261, 239, 1});
    if (m_eMode == EMode::kSessionComplete) {
        CreateStatic(this, units, {7, 272, 185, 8}, tr("The session is complete."), Qt::AlignLeft,
                     IDC_SESSION_COMPLETE);
        auto* exitButton =
            CreatePushButton(this, units, {196, 269, 50, 14}, tr("E&xit"), IDCANCEL, true);
        // Goes through reject, as Esc and the close box do, so that every way out follows the same
        // rule.
        connect(exitButton, &QPushButton::clicked, this, &CFeedbackDlg::reject);
        exitButton->setFocus();
        return;
    }
    auto* exitButton = CreatePushButton(this, units, {7, 269, 50, 14}, tr("E&xit"), IDCANCEL);
    auto* continueButton =
        CreatePushButton(this, units, {196, 269, 50, 14}, tr("&Continue"), IDOK, true);
    connect(exitButton, &QPushButton::clicked, this, &CFeedbackDlg::reject);
    connect(continueButton, &QPushButton::clicked, this, [this] { done(IDOK); });
    continueButton->setFocus();
}

void CFeedbackDlg::OnInitDialog() {
    const QFont bold = CreateBoldFont(this);
    for (const int id : {IDC_ACCURACY_TITLE, IDC_TIME_TITLE})
        findChild<QLabel*>(ControlName(id))->setFont(bold);
    FillCharts();
}

void CFeedbackDlg::FillCharts() {
    // The bars' text for a screen reader, which cannot see their heights.
    for (int i = 0; i < kFeedbackSlots; ++i) {
        // Set on all slots first; the loop below overwrites it for the slots in range, and the
        // others keep it.
        m_accuracy.bars[i]->setAccessibleName(tr("No block"));
        m_time.bars[i]->setAccessibleName(tr("No block"));
    }
    // Both ends are clamped to the arrays: with ten slots, a last slot of 12 becomes 9. A first
    // slot beyond the last fills nothing.
    const int last = std::min(m_nLastSlot, kFeedbackSlots - 1);
    for (int i = std::max(m_nFirstSlot, 0); i <= last; ++i) {
        // Block indices count from 0, the labels from 1: index 4 shows as "5".
        const QString block = QString::number(m_nBlockIndex[i] + 1);
        const QString percent = Fixed(m_dPercentCorrect[i], 0);
        const QString seconds = Fixed(m_dReactionTime[i], 1);
        m_accuracy.blocks[i]->setText(block);
        m_accuracy.bars[i]->SetValue(m_dPercentCorrect[i]);
        m_accuracy.values[i]->setText(percent);
        m_accuracy.bars[i]->setAccessibleName(tr("Block %1: %2 % correct").arg(block, percent));
        m_time.blocks[i]->setText(block);
        m_time.bars[i]->SetValue(m_dReactionTime[i]);
        m_time.values[i]->setText(seconds);
        m_time.bars[i]->setAccessibleName(tr("Block %1: %2 seconds").arg(block, seconds));
        // What a screen reader says as the window opens: the block just done.
        if (i == m_nFilledSlots - 1)
            setAccessibleDescription(
                tr("Block %1: %2 % correct, %3 seconds").arg(block, percent, seconds));
    }
}

void CFeedbackDlg::reject() {
    // A finished session short-circuits the test, so the question is not asked. On No, done is not
    // called and the dialog stays open.
    if (m_eMode == EMode::kSessionComplete || m_fnConfirmExit(this))
        done(IDCANCEL);
}

namespace {

// The dialog's result, or IDOK when no block is complete and nothing is shown.
int RunFeedback(const CQuellixDoc& doc, QWidget* parent, CFeedbackDlg::EMode mode) {
    const std::optional<SBlockStatistics> stats = ComputeBlockStatistics(doc);
    // IDOK rather than IDCANCEL, so that ShowBlockFeedback returns true and the drill is not ended
    // for want of data.
    if (!stats)
        return IDOK;
    CFeedbackDlg dlg(parent, mode);
    // The members must be set before exec, since the charts are filled from them once, as the
    // dialog opens.
    dlg.m_nBlockIndex = stats->m_nBlockIndex;
    dlg.m_dPercentCorrect = stats->m_dPercentCorrect;
    dlg.m_dReactionTime = stats->m_dReactionTime;
    dlg.m_nFilledSlots = stats->m_nFilledSlots;
    return dlg.exec();
}

} // namespace

bool ShowBlockFeedback(const CQuellixDoc& doc, QWidget* parent) {
    return RunFeedback(doc, parent, CFeedbackDlg::EMode::kBlock) != IDCANCEL;
}

void ShowSessionComplete(const CQuellixDoc& doc, QWidget* parent) {
    // The result is dropped, because Exit is the one way out and there is nothing left to decide.
    RunFeedback(doc, parent, CFeedbackDlg::EMode::kSessionComplete);
}
