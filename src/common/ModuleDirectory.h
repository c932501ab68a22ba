#pragma once

#include <QString>

// The running executable's directory, ending with '/'.
QString GetModuleDirectory();
