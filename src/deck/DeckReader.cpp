#include "deck/DeckReader.h"

#include "deck/AnswerButtons.h"
#include "results/CsvReader.h"
#include "trials/QuestionKinds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>

namespace {

// These values index both a record's fields and kColumns, so the two must keep the same order;
// kColumnCount stays last to give their number.
enum EDeckColumn { kName, kStructure, kQuestion, kAtoms, kAnswer, kColumnCount };

const std::array<const char*, kColumnCount> kColumns{
    {"name", "structure", "question", "atoms", "answer"}};

// Atoms a question asks about: one atom, or an angle's end, vertex and end.
int AtomCount(int kind) {
    return kind == kAngleQuestion ? 3 : 1;
}

bool IsMoleculeFile(const QString& structure) {
    return structure.endsWith(QLatin1String(".mol"), Qt::CaseInsensitive) ||
           structure.endsWith(QLatin1String(".sdf"), Qt::CaseInsensitive);
}

// Fills row from fields; the complaint about the first bad field, or empty.
QString ParseRow(const QStringList& fields, const QString& folder, SDeckRow& row) {
    // Must come first: the fields are read by fixed index below.
    if (fields.size() != kColumnCount)
        return QStringLiteral("it has %1 fields, a row needs %2 (%3)")
            .arg(fields.size())
            .arg(kColumnCount)
            .arg(DeckHeader());
    // Stored before any check on the contents, so that an error found further on can still name
    // the row.
    row.name = fields.at(kName).trimmed();
    row.structure = fields.at(kStructure).trimmed();
    if (row.name.isEmpty())
        return QStringLiteral("the name is empty");
    if (row.structure.isEmpty())
        return QStringLiteral("the structure is empty");
    // An absolute path in the deck is kept as it is; a relative one is joined to folder. Setting
    // moleculeFile also switches AtomIds from map numbers to file positions.
    if (IsMoleculeFile(row.structure))
        row.moleculeFile = QDir(folder).absoluteFilePath(row.structure);

    const QString question = fields.at(kQuestion).trimmed();
    row.kind = FindQuestionKind(question);
    if (row.kind < 0)
        return QStringLiteral("unknown question '%1' (angle, bonded_atoms or hybridization)")
            .arg(question);

    // Runs of white space count as one separator: " 2  1 3 " gives 2, 1 and 3.
    const QStringList atoms =
        fields.at(kAtoms).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& atom : atoms) {
        bool ok = false;
        const int id = atom.toInt(&ok);
        if (!ok || id < 1)
            return QStringLiteral("'%1' is not an atom number").arg(atom);
        if (row.atoms.contains(id))
            return QStringLiteral("atom %1 is named twice").arg(id);
        row.atoms << id;
    }
    if (row.atoms.size() != AtomCount(row.kind))
        return row.kind == kAngleQuestion
                   ? QStringLiteral("an angle needs three atoms (end, vertex, end), not %1")
                         .arg(row.atoms.size())
                   : QStringLiteral("%1 asks about one atom, not %2")
                         .arg(question)
                         .arg(row.atoms.size());

    const QString key = fields.at(kAnswer).trimmed();
    // An empty key is allowed and leaves the answer empty; a key that ButtonLabel turns into
    // nothing is refused.
    if (!key.isEmpty()) {
        row.answer = ButtonLabel(row.kind, key);
        if (row.answer.isEmpty())
            return QStringLiteral("the answer '%1' is not a button (%2)")
                .arg(key, ButtonList(row.kind));
    }
    return {};
}

// A line of bare commas is not blank: it has five fields and is reported for its empty name.
bool IsBlank(const QStringList& fields) {
    return fields.size() == 1 && fields.first().trimmed().isEmpty();
}

} // namespace

QString DeckHeader() {
    QStringList names;
    for (const char* name : kColumns)
        names << QLatin1String(name);
    return names.join(QLatin1Char(','));
}

SDeckFile ReadDeck(const QByteArray& bytes, const QString& folder) {
    SDeckFile deck;
    QList<SCsvRecord> records = ReadCsvRecords(bytes);
    // Only white space around the whole header is forgiven; a space after a comma, another order
    // or other capitals make it fail.
    if (records.isEmpty() ||
        records.first().fields.join(QLatin1Char(',')).trimmed() != DeckHeader()) {
        deck.errors << SDeckError{
            0, {}, QStringLiteral("the first line must be the header %1").arg(DeckHeader())};
        return deck;
    }
    records.removeFirst();
    for (const SCsvRecord& record : records) {
        if (IsBlank(record.fields))
            continue;
        SDeckRow row;
        row.line = record.line;
        const QString error = ParseRow(record.fields, folder, row);
        if (error.isEmpty())
            deck.rows << row;
        else
            deck.errors << SDeckError{record.line, row.name, error};
    }
    // Bad rows count as content, so this is said only when nothing but the header and blank lines
    // was found.
    if (deck.rows.isEmpty() && deck.errors.isEmpty())
        deck.errors << SDeckError{0, {}, QStringLiteral("the deck has no rows")};
    return deck;
}

SDeckFile ReadDeckFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        SDeckFile deck;
        deck.errors << SDeckError{
            0, {}, QStringLiteral("cannot read it: %1").arg(file.errorString())};
        return deck;
    }
    // The deck's own folder is the base for molecule files, whatever the working directory is.
    return ReadDeck(file.readAll(), QFileInfo(path).absolutePath());
}
