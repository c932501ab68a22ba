#pragma once

#include <QKeyCombination>

class QKeyEvent;

// A key press as the keyboard has it: a keypad key carries Qt's keypad modifier whether the
// platform plugin set it (xcb does) or not (Qt 6.4's Wayland plugin does not). Both give the
// key's XKB keysym as its native virtual key, and that tells the keypad.
QKeyCombination KeyOf(const QKeyEvent& event);
