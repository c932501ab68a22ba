#pragma once

class QString;
class QWidget;

// The program's message box: its name as the caption, the text, and OK.
void ShowQuellixMessage(QWidget* parent, const QString& text);
