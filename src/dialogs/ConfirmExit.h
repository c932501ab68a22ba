#pragma once

#include <functional>

class QWidget;

// Asks whether to leave the program: true on Yes.
bool ConfirmExit(QWidget* parent);

// The question as the dialogs ask it; tests put an answer in its place.
using ExitConfirmation = std::function<bool(QWidget* parent)>;
