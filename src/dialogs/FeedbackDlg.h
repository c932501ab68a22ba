#pragma once

#include "ConfirmExit.h"
#include "TemplateDialog.h"
#include "results/BlockStatistics.h"

#include <array>

class CFeedbackBar;
class CQuellixDoc;
class QLabel;

// The progress charts shown after each complete block: accuracy and mean reaction time of up to
// ten blocks. Continue ends it with IDOK, a confirmed Exit with IDCANCEL.
class CFeedbackDlg : public CTemplateDialog {
    Q_OBJECT

public:
    explicit CFeedbackDlg(QWidget* parent = nullptr);

    int m_nFirstSlot = 0;
    int m_nLastSlot = kFeedbackSlots - 1; // inclusive
    std::array<int, kFeedbackSlots> m_nBlockIndex{};
    std::array<double, kFeedbackSlots> m_dPercentCorrect{};
    std::array<double, kFeedbackSlots> m_dReactionTime{};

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

    SChart m_accuracy;
    SChart m_time;
};

// Shows the last ten complete blocks once at least one is complete. False only when the student
// confirmed Exit.
bool ShowBlockFeedback(const CQuellixDoc& doc, QWidget* parent);
