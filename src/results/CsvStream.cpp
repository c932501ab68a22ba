/*
 * Splits CSV text into records while holding one block of the device and one record. Next() walks
 * the block, appending field bytes to m_text and noting in m_ends where each field stops; Field()
 * cuts its views from these two. When the block is used up, Refill() replaces it, while Ensure()
 * keeps the unread rest and reads more behind it. Both move or overwrite bytes, so pointers into
 * the block must not be used after either call.
 */
#include "results/CsvStream.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr qint64 kBlockSize = 256 * 1024;
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// The bytes that end an unquoted run of a field.
constexpr std::array<bool, 256> kSpecial = [] {
    std::array<bool, 256> special{};
    for (const unsigned char c : {'"', '\r', '\n'})
        special[c] = true;
    return special;
}();

} // namespace

CCsvStream::CCsvStream(QIODevice& device, RecordStart startsRecord, qsizetype lookahead,
                       char separator)
    : m_device(device), m_startsRecord(startsRecord), m_separator(separator),
      m_lookahead(lookahead) {}

// Overwrites the block, so it may be called only when m_pos has reached m_size. A read error
// counts as the end of the text. The byte order mark is looked for in the first block alone; a
// text of nothing but the mark yields false.
bool CCsvStream::Refill() {
    // One block, filled again and again: a new one each time would be mapped and unmapped.
    m_block.resize(kBlockSize);
    m_size = std::max<qint64>(0, m_device.read(m_block.data(), kBlockSize));
    m_pos = 0;
    if (!m_started) {
        m_started = true;
        if (QByteArrayView(m_block.data(), m_size).startsWith(kByteOrderMark))
            m_pos = 3;
    }
    return m_pos < m_size;
}

// Moves the unread bytes to the front to make room behind them. Less than count may be there
// afterwards, when the text ends or count exceeds kBlockSize.
void CCsvStream::Ensure(qsizetype count) {
    if (m_size - m_pos >= count)
        return;
    std::memmove(m_block.data(), m_block.data() + m_pos, static_cast<std::size_t>(m_size - m_pos));
    m_size -= m_pos;
    m_pos = 0;
    while (m_size < count) {
        const qint64 read = m_device.read(m_block.data() + m_size, kBlockSize - m_size);
        if (read <= 0)
            return;
        m_size += read;
    }
}

bool CCsvStream::RecordStartsHere() {
    Ensure(m_lookahead);
    return m_startsRecord(
        QByteArrayView(m_block.data() + m_pos, std::min(m_lookahead, m_size - m_pos)));
}

// Refills at a block's end, so that a pair such as CR LF or a doubled quote is recognised even
// when split between two blocks.
bool CCsvStream::NextIs(char c) {
    if (m_pos == m_size && !Refill())
        return false;
    return m_block[static_cast<std::size_t>(m_pos)] == c;
}

QByteArrayView CCsvStream::Field(int index) const {
    const auto i = static_cast<std::size_t>(index);
    Q_ASSERT(i < m_ends.size());
    // For the record a,bc the ends are 1 and 4, so field 1 begins at 2 and is 2 bytes long.
    const std::size_t begin = i == 0 ? 0 : m_ends[i - 1] + 1; // past the comma
    return QByteArrayView(m_text.data() + begin, static_cast<qsizetype>(m_ends[i] - begin));
}

bool CCsvStream::Next() {
    m_text.clear();
    m_ends.clear();
    m_line = m_nextLine;
    m_cutInQuotes = false;
    bool quoted = false;
    bool lineBegins = false; // within a quoted field, just past a line break
    for (;;) {
        // The line stays unread and opens the next record; the cut field keeps the line break
        // before it.
        if (quoted && lineBegins && RecordStartsHere()) {
            m_cutInQuotes = true;
            m_ends.push_back(m_text.size());
            return true;
        }
        lineBegins = false;
        if (m_pos == m_size && !Refill()) {
            // A last line without a line break still counts as a record, even if it is only an
            // opening quote; after a final line break there is none.
            const bool any = !m_text.empty() || !m_ends.empty() || quoted;
            if (any)
                m_ends.push_back(m_text.size());
            m_cutInQuotes = quoted;
            return any;
        }
        const char* const data = m_block.data();
        const char* const begin = data + m_pos;
        const char* const end = data + m_size;
        if (quoted) {
            const auto* quote = static_cast<const char*>(std::memchr(begin, '"', end - begin));
            const char* stop = quote ? quote : end;
            if (m_startsRecord) {
                // Line by line, to see whether the next one begins a record.
                if (const auto* lineEnd =
                        static_cast<const char*>(std::memchr(begin, '\n', stop - begin))) {
                    stop = lineEnd + 1;
                    // The quote lies beyond this line, so it is left for a later pass to find
                    // again.
                    quote = nullptr;
                    lineBegins = true;
                }
            }
            m_nextLine += static_cast<int>(std::count(begin, stop, '\n'));
            m_text.append(begin, stop);
            m_pos = stop - data;
            if (!quote)
                continue;
            ++m_pos;
            // A second quote right after the first stands for one quote character; anything else
            // means the quoted part is over.
            if (NextIs('"')) {
                m_text += '"';
                ++m_pos;
            } else {
                quoted = false;
            }
            continue;
        }
        // A run of fields up to a quote or a line's end is copied at once, commas and all.
        const char* stop = begin;
        for (; stop != end && !kSpecial[static_cast<unsigned char>(*stop)]; ++stop) {
            // The run is not yet in m_text, so the end is the present size plus the distance into
            // the run. Separators inside quotes never come through here and stay part of their
            // field.
            if (*stop == m_separator)
                m_ends.push_back(m_text.size() + static_cast<std::size_t>(stop - begin));
        }
        m_text.append(begin, stop);
        m_pos = stop - data;
        if (stop == end)
            continue;
        ++m_pos;
        switch (*stop) {
        case '"':
            quoted = true;
            break;
        case '\r':
            // A carriage return without a line feed after it is ordinary text and is kept.
            if (!NextIs('\n')) {
                m_text += '\r';
                break;
            }
            ++m_pos;
            [[fallthrough]];
        default: // a line feed
            ++m_nextLine;
            // Closes the last field, so an empty line comes back as one empty field.
            m_ends.push_back(m_text.size());
            return true;
        }
    }
}
