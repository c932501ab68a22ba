/*
 * Looks an error number up in a small table of translatable texts and asks the C library for
 * numbers the table lacks.
 */
#include "SystemErrorText.h"

#include "Translate.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>

namespace {

struct SReason {
    int error;
    // The English source text; it is translated at each lookup, so it follows the language
    // installed at that moment.
    const char16_t* text;
};

// The English texts are the C library's, so that English messages read as before.
const SReason kReasons[] = {
    {ENOENT, QX_TRANSLATE_NOOP("SystemError", "No such file or directory")},
    {EACCES, QX_TRANSLATE_NOOP("SystemError", "Permission denied")},
    {ENOSPC, QX_TRANSLATE_NOOP("SystemError", "No space left on device")},
    {EROFS, QX_TRANSLATE_NOOP("SystemError", "Read-only file system")},
    {EISDIR, QX_TRANSLATE_NOOP("SystemError", "Is a directory")},
};

} // namespace

QString SystemErrorText(int error) {
    const auto reason = std::find_if(std::begin(kReasons), std::end(kReasons),
                                     [error](const SReason& r) { return r.error == error; });
    if (reason != std::end(kReasons))
        return Translate("SystemError", reason->text);
    // strerror answers in the locale's encoding and may reuse its buffer, so the text is decoded
    // into a QString at once.
    return QString::fromLocal8Bit(std::strerror(error));
}
