#include "ResultsMerge.h"

#include <QFile>
#include <QFileInfo>

namespace {

QString AnswerKey(const SResultsRow& row) {
    return row.session + QChar(u'\x1f') + row.student + QChar(u'\x1f') +
           QString::number(row.answer);
}

} // namespace

void CResultsMerge::Share(QString& text) {
    const auto found = m_texts.constFind(text);
    if (found != m_texts.cend())
        text = *found;
    else
        m_texts.insert(text);
}

void CResultsMerge::Add(const QString& file, const SResultsContent& content) {
    if (!content.error.isEmpty()) {
        if (m_merged.error.isEmpty())
            m_merged.error = tr("%1 is not a results file of Quellix: %2").arg(file, content.error);
        return;
    }
    m_merged.files << file;
    for (const SSkippedLine& skipped : content.skipped)
        m_merged.leftOut << SLeftOutLine{file, skipped.line, skipped.reason};
    for (SResultsRow row : content.rows) {
        const QString key = AnswerKey(row);
        if (m_keys.contains(key))
            continue;
        m_keys.insert(key);
        for (QString* text : {&row.session, &row.student, &row.trialName, &row.question,
                              &row.correctAnswer, &row.chosenAnswer})
            Share(*text);
        m_merged.rows << row;
    }
}

void CResultsMerge::AddFile(const QString& path) {
    QFile file(path);
    const QString name = QFileInfo(path).fileName();
    if (!file.open(QIODevice::ReadOnly)) {
        if (m_merged.error.isEmpty())
            m_merged.error = tr("%1 cannot be read: %2").arg(path, file.errorString());
        return;
    }
    Add(name, CResultsReader::Read(file.readAll()));
}
