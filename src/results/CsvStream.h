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
    explicit CCsvStream(QIODevice& device);

    // Moves to the next record; false at the end of the text.
    bool Next();
    // The line the record starts on, counting from 1.
    int Line() const { return m_line; }
    int FieldCount() const { return static_cast<int>(m_ends.size()); }
    // A field's bytes with its quotes taken off; valid until the next record.
    QByteArrayView Field(int index) const;

private:
    bool Refill();
    bool NextIs(char c);

    QIODevice& m_device;
    std::vector<char> m_block;
    qsizetype m_size = 0;
    qsizetype m_pos = 0;
    bool m_started = false;
    int m_line = 0;
    int m_nextLine = 1;
    std::string m_text; // the record's fields, with the commas between them
    std::vector<std::size_t> m_ends;
};
