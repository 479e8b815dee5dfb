// SPDX-License-Identifier: GPL-3.0-or-later
#include "questionsource.h"

#include <QFile>
#include <QSaveFile>
#include <QStringConverter>
#include <QStringDecoder>

namespace {

const std::array<QLatin1StringView, 5> Tags = {QLatin1StringView("Q: "), QLatin1StringView("A: "),
                                               QLatin1StringView("W: "), QLatin1StringView("W: "),
                                               QLatin1StringView("W: ")};

[[noreturn]] void failAt(const QString &fileName, int line, const QString &what)
{
    throw SourceError(QStringLiteral("%1:%2: %3").arg(fileName, QString::number(line), what));
}

} // namespace

QList<QuestionRecord> ParseQuestionSource(const QString &text, const QString &fileName)
{
    QList<QuestionRecord> records;
    QuestionRecord record;
    int field = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int index = 0; index < lines.size(); ++index) {
        QString line = lines.at(index);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const int lineNumber = index + 1;
        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (line.trimmed().isEmpty()) {
            if (field != 0)
                failAt(fileName, lineNumber, QStringLiteral("the record that starts on line %1 has %2 of its 5 lines")
                                                 .arg(record.line)
                                                 .arg(field));
            continue;
        }
        const QLatin1StringView tag = Tags.at(field);
        if (!line.startsWith(tag))
            failAt(fileName, lineNumber, QStringLiteral("expected a line starting with \"%1\"").arg(tag.trimmed()));
        if (field == 0) {
            record = QuestionRecord();
            record.line = lineNumber;
        }
        SetQuestionField(record, field, line.mid(tag.size()));
        record.fieldLines.at(field) = lineNumber;
        if (++field == 5) {
            records.append(record);
            field = 0;
        }
    }
    if (field != 0)
        failAt(fileName, lines.size(), QStringLiteral("the last record is incomplete"));
    return records;
}

void SetQuestionField(QuestionRecord &record, int field, const QString &text)
{
    if (field == 0)
        record.question = text;
    else if (field == 1)
        record.answer = text;
    else
        record.wrong[field - 2] = text;
}

QString ReadUtf8File(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SourceError(QStringLiteral("%1: %2").arg(path, file.errorString()));
    QStringDecoder decoder(QStringConverter::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(file.readAll());
    if (decoder.hasError())
        throw SourceError(QStringLiteral("%1: the file is not valid UTF-8 text").arg(path));
    return text;
}

QList<QuestionRecord> ReadQuestionSource(const QString &path)
{
    return ParseQuestionSource(ReadUtf8File(path), path);
}

QString FormatQuestionSource(const QList<QuestionRecord> &records, const QString &fileName)
{
    QString text;
    for (const QuestionRecord &record : records) {
        const std::array<QString, 5> fields = {record.question, record.answer, record.wrong[0], record.wrong[1],
                                               record.wrong[2]};
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        for (std::size_t field = 0; field < fields.size(); ++field) {
            if (fields.at(field).contains(QLatin1Char('\n')) || fields.at(field).contains(QLatin1Char('\r')))
                throw SourceError(QStringLiteral("%1: the question \"%2\" holds a line break, which a question "
                                                 "source cannot hold")
                                      .arg(fileName, record.question.simplified()));
            text += Tags.at(field);
            text += fields.at(field);
            text += QLatin1Char('\n');
        }
    }
    return text;
}

void WriteQuestionSource(const QString &path, const QList<QuestionRecord> &records)
{
    const QByteArray text = FormatQuestionSource(records, path).toUtf8();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        throw SourceError(QStringLiteral("%1: %2").arg(path, file.errorString()));
}
