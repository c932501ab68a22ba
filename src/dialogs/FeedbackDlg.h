#pragma once

#include "ConfirmExit.h"
#include "TemplateDialog.h"
#include "results/BlockStatistics.h"

#include <array>

class CFeedbackBar;
class CQuellixDoc;
class QLabel;

// The progress charts shown after each complete block: accuracy and mean reaction time of up to
// ten blocks. Continue ends it with IDOK, a confirmed Exit with IDCANCEL. After the last block of
// a run of a given length, it says the session is complete and offers Exit only, which asks
// nothing: the student has finished.
class CFeedbackDlg : public CTemplateDialog {
    Q_OBJECT

public:
    enum class EMode { kBlock, kSessionComplete };

    explicit CFeedbackDlg(QWidget* parent = nullptr, EMode mode = EMode::kBlock);

    int m_nFirstSlot = 0;
    int m_nLastSlot = kFeedbackSlots - 1; // inclusive
    std::array<int, kFeedbackSlots> m_nBlockIndex{};
    std::array<double, kFeedbackSlots> m_dPercentCorrect{};
    std::array<double, kFeedbackSlots> m_dReactionTime{};
    // The slots before it hold complete blocks; a screen reader is told the last of them.
    int m_nFilledSlots = kFeedbackSlots;

    ExitConfirmation m_fnConfirmExit = ConfirmExit;

public slots:
    void reject() override; // Exit, Esc and the close box

private:
    // One chart's controls per slot.
    struct SChart {
        std::array<QLabel*, kFeedbackSlots> blocks{};
        std::array<CFeedbackBar*, kFeedbackSlots> bars{};
        std::array<QLabel*, kFeedbackSlots> values{};
    };

    void OnInitDialog() override;
    void FillCharts();

    EMode m_eMode;
    SChart m_accuracy;
    SChart m_time;
};

// Shows the last ten complete blocks once at least one is complete. False only when the student
// confirmed Exit.
bool ShowBlockFeedback(const CQuellixDoc& doc, QWidget* parent);
// Shows the last ten complete blocks at the end of the run, with Exit only.
void ShowSessionComplete(const CQuellixDoc& doc, QWidget* parent);
