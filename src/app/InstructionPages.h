#pragma once

#include <QString>

#include <functional>

class CInstructionsDlg;
class QWidget;

// One page of the instructions that precede the drill.
struct SInstructionPage {
    const char16_t* title;
    const char16_t* text;        // paragraphs, each followed by a blank line
    const char16_t* picture;     // relative to the program's data folder
    const char16_t* pictureText; // what the picture shows, for a screen reader
    bool showBack;
    int nextPage;  // after Next
    int otherPage; // after Back, Esc or the close box
};

constexpr int kInstructionPageCount = 4;
constexpr int kStartDrill = -1; // a page number that ends the sequence and starts the drill

// index must lie in 0 to kInstructionPageCount - 1.
const SInstructionPage& InstructionPage(int index);

// Runs one filled page modally and returns its result.
using InstructionPageRunner = std::function<int(CInstructionsDlg&)>;

// Shows the pages from the first one on, each in a new dialog owned by owner, with its picture
// under pictureDir (ending with '/'). False when the student confirmed Exit.
bool RunInstructionSequence(QWidget* owner, const QString& pictureDir);
bool RunInstructionSequence(QWidget* owner, const QString& pictureDir,
                            const InstructionPageRunner& run);
