# The project's lists, the one place they are kept: the build, the code (through
# common/BuildInfo.h), the tests and the scripts (through tools/print-list.cmake) read them here.

# The languages besides English, the source language: src/res/translations/quellix_<code>.ts,
# src/res/quellix_<code>.html and the instruction pictures each.
set(QUELLIX_LANGUAGES de es fr)
# The sizes of the application icon's bitmaps, src/res/icons/quellix-<size>.png each.
set(QUELLIX_ICON_SIZES 16 24 32 48 64 128 256)
