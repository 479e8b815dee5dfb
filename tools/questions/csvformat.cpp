// SPDX-License-Identifier: GPL-3.0-or-later
#include "csvformat.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>

namespace {

constexpr QChar Quote = QLatin1Char('"');
constexpr QChar Comma = QLatin1Char(',');
constexpr QChar CarriageReturn = QLatin1Char('\r');
constexpr QChar LineFeed = QLatin1Char('\n');
constexpr qsizetype FieldCount = 5;

// Splits CSV text into records of fields, one record at a time.
class CsvReader
{
public:
    CsvReader(const QString &text, const QString &fileName)
        : m_text(text)
        , m_fileName(fileName)
    {
    }

    bool atEnd() const { return m_pos >= m_text.size(); }
    // The line where the record that readRecord() returns next starts.
    int line() const { return m_line; }

    QStringList readRecord()
    {
        m_recordLine = m_line;
        QStringList fields;
        while (true) {
            fields.append(readField());
            if (atEnd())
                return fields;
            if (m_text.at(m_pos) == Comma) {
                ++m_pos;
                continue;
            }
            skipLineBreak();
            return fields;
        }
    }

    // Skips empty lines; false when the text is used up.
    bool skipEmptyLines()
    {
        while (!atEnd() && isLineBreak(m_text.at(m_pos)))
            skipLineBreak();
        return !atEnd();
    }

    [[noreturn]] void fail(const QString &what) const
    {
        throw SourceError(QStringLiteral("%1:%2: %3").arg(m_fileName, QString::number(m_recordLine), what));
    }

private:
    static bool isLineBreak(QChar c) { return c == CarriageReturn || c == LineFeed; }

    // Steps over one CRLF, LF or lone CR.
    void skipLineBreak()
    {
        if (m_text.at(m_pos) == CarriageReturn && m_pos + 1 < m_text.size() && m_text.at(m_pos + 1) == LineFeed)
            ++m_pos;
        ++m_pos;
        ++m_line;
    }

    QString readField()
    {
        if (!atEnd() && m_text.at(m_pos) == Quote)
            return readQuotedField();
        const qsizetype start = m_pos;
        while (!atEnd() && m_text.at(m_pos) != Comma && !isLineBreak(m_text.at(m_pos)))
            ++m_pos;
        return m_text.mid(start, m_pos - start);
    }

    QString readQuotedField()
    {
        QString field;
        ++m_pos; // the opening quote
        while (true) {
            if (atEnd())
                fail(QStringLiteral("a quoted field is never closed (a closing \" is missing)"));
            const QChar c = m_text.at(m_pos);
            if (c == Quote) {
                if (m_pos + 1 < m_text.size() && m_text.at(m_pos + 1) == Quote) {
                    field += Quote;
                    m_pos += 2;
                    continue;
                }
                ++m_pos;
                break;
            }
            if (isLineBreak(c)) {
                skipLineBreak();
                field += LineFeed;
                continue;
            }
            field += c;
            ++m_pos;
        }
        if (!atEnd() && m_text.at(m_pos) != Comma && !isLineBreak(m_text.at(m_pos)))
            fail(QStringLiteral("text follows the closing quote of a field; a quote inside a quoted field is "
                                "written twice (\"\")"));
        return field;
    }

    const QString &m_text;
    const QString m_fileName;
    qsizetype m_pos = 0;
    int m_line = 1;
    int m_recordLine = 1;
};

QuestionRecord recordOf(const QStringList &fields, int line)
{
    QuestionRecord record;
    record.question = fields.at(0);
    record.answer = fields.at(1);
    for (int wrong = 0; wrong < 3; ++wrong)
        record.wrong[wrong] = fields.at(2 + wrong);
    record.line = line;
    return record;
}

QString csvField(const QString &text)
{
    const bool needsQuotes = text.contains(Comma) || text.contains(Quote) || text.contains(CarriageReturn)
                             || text.contains(LineFeed) || text != text.trimmed();
    if (!needsQuotes)
        return text;
    QString quoted = text;
    quoted.replace(Quote, QStringLiteral("\"\""));
    return Quote + quoted + Quote;
}

} // namespace

QList<QuestionRecord> ParseQuestionCsv(const QString &text, const QString &fileName)
{
    QString body = text;
    if (body.startsWith(QChar(0xFEFF)))
        body.remove(0, 1);
    CsvReader reader(body, fileName);
    const QString header = QString::fromLatin1(QuestionCsvHeader);
    if (reader.atEnd() || reader.readRecord().join(Comma) != header)
        reader.fail(QStringLiteral("the first line must be the header %1").arg(header));
    QList<QuestionRecord> records;
    while (reader.skipEmptyLines()) {
        const int line = reader.line();
        const QStringList fields = reader.readRecord();
        if (fields.size() != FieldCount)
            reader.fail(QStringLiteral("the record has %1 fields; it needs %2 (%3)")
                            .arg(fields.size())
                            .arg(FieldCount)
                            .arg(header));
        records.append(recordOf(fields, line));
    }
    return records;
}

QList<QuestionRecord> ReadQuestionCsv(const QString &path)
{
    return ParseQuestionCsv(ReadUtf8File(path), path);
}

QString FormatQuestionCsv(const QList<QuestionRecord> &records)
{
    const QString lineEnd = QStringLiteral("\r\n");
    QString text = QString::fromLatin1(QuestionCsvHeader) + lineEnd;
    for (const QuestionRecord &record : records) {
        const QStringList fields = {csvField(record.question), csvField(record.answer), csvField(record.wrong[0]),
                                    csvField(record.wrong[1]), csvField(record.wrong[2])};
        text += fields.join(Comma) + lineEnd;
    }
    return text;
}

void WriteQuestionCsv(const QString &path, const QList<QuestionRecord> &records)
{
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + FormatQuestionCsv(records).toUtf8();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw SourceError(QStringLiteral("%1: %2").arg(path, file.errorString()));
}
