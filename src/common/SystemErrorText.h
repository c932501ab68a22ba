#pragma once

#include <QString>

// Why a system call failed, in the language Quellix speaks: its own texts for the common file
// errors, the C library's (which follows the process locale, not --language) for the rest.
QString SystemErrorText(int error);
