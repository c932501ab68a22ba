#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>

#include <cstddef>
#include <string>
#include <vector>

// Reads UTF-8 CSV text as RFC 4180 defines it, and as leniently as files that passed through
// other tools need: a byte-order mark is skipped, records end with CR LF or LF alone, and quoted
// fields may hold commas, doubled quotes and line breaks. A quote left open runs to the end. A
// record cut short or run into another comes back as a record of the wrong length.
// It reads the device block by block and holds one record at a time, so that a file of any size
// takes little memory.
class CCsvStream {
public:
    // Tells by a line's first bytes, lookahead of them or fewer at the end, that a record begins
    // there.
    using RecordStart = bool (*)(QByteArrayView line);

    // With startsRecord, a line that begins a record ends a quoted field left open before it:
    // a record cut off inside quotes does not swallow the records after it. separator: a comma,
    // or the semicolon of a spreadsheet set to a decimal comma.
    explicit CCsvStream(QIODevice& device, RecordStart startsRecord = nullptr,
                        qsizetype lookahead = 0, char separator = ',');

    // Moves to the next record; false at the end of the text.
    bool Next();
    // The line the record starts on, counting from 1.
    int Line() const { return m_line; }
    int FieldCount() const { return static_cast<int>(m_ends.size()); }
    // A field's bytes with its quotes taken off; valid until the next record.
    QByteArrayView Field(int index) const;
    // The record's fields, with the separators between them and their quotes taken off.
    QByteArrayView Text() const {
        return QByteArrayView(m_text.data(), static_cast<qsizetype>(m_text.size()));
    }
    char Separator() const { return m_separator; }
    // The record ended inside a quoted field: at the end of the text, or before a line that
    // begins a record.
    bool CutInQuotes() const { return m_cutInQuotes; }

private:
    bool Refill();
    // At least count bytes from the position on, unless the text ends before.
    void Ensure(qsizetype count);
    bool NextIs(char c);
    bool RecordStartsHere();

    QIODevice& m_device;
    RecordStart m_startsRecord;
    char m_separator;
    qsizetype m_lookahead;
    std::vector<char> m_block;
    qsizetype m_size = 0;
    qsizetype m_pos = 0;
    bool m_started = false;
    int m_line = 0;
    int m_nextLine = 1;
    bool m_cutInQuotes = false;
    std::string m_text; // the record's fields, with the commas between them
    std::vector<std::size_t> m_ends;
};
