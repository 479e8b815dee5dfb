// SPDX-License-Identifier: GPL-3.0-or-later
#include "csvformat.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr QChar Quote = QLatin1Char('"');
constexpr QChar Comma = QLatin1Char(',');
// The separators spreadsheets write: commas, semicolons where the comma is
// the decimal sign, tabs in "Unicode text".
constexpr std::array<QChar, 3> Separators = {Comma, QLatin1Char(';'), QLatin1Char('\t')};
constexpr QChar CarriageReturn = QLatin1Char('\r');
constexpr QChar LineFeed = QLatin1Char('\n');
constexpr qsizetype FieldCount = 5;

// Splits CSV text into records of fields, one record at a time.
class CsvReader
{
public:
    CsvReader(const QString &text, const QString &fileName, QChar separator)
        : m_text(text)
        , m_fileName(fileName)
        , m_separator(separator)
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
            if (m_text.at(m_pos) == m_separator) {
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
        while (!atEnd() && m_text.at(m_pos) != m_separator && !isLineBreak(m_text.at(m_pos)))
            ++m_pos;
        return m_text.mid(start, m_pos - start);
    }

    QString readQuotedField()
    {
        // Empty rather than null: "" is an empty text, as an empty unquoted
        // field is.
        QString field = QStringLiteral("");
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
        if (!atEnd() && m_text.at(m_pos) != m_separator && !isLineBreak(m_text.at(m_pos)))
            fail(QStringLiteral("text follows the closing quote of a field; a quote inside a quoted field is "
                                "written twice (\"\")"));
        return field;
    }

    const QString &m_text;
    const QString m_fileName;
    const QChar m_separator;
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

// The separator the header line uses: of the ones spreadsheets write, the
// one found most often outside quotes before the first line break.
QChar separatorOf(const QString &text)
{
    std::array<int, Separators.size()> counts = {};
    bool quoted = false;
    for (const QChar c : text) {
        if (c == Quote)
            quoted = !quoted;
        else if (!quoted && (c == CarriageReturn || c == LineFeed))
            break;
        for (std::size_t index = 0; index < Separators.size(); ++index)
            counts.at(index) += !quoted && c == Separators.at(index) ? 1 : 0;
    }
    const auto most = std::max_element(counts.begin(), counts.end());
    return Separators.at(std::size_t(most - counts.begin()));
}

// The header's names as spreadsheets may write them: in any letter case and
// with spaces around them.
bool isHeader(const QStringList &fields)
{
    const QStringList names = QString::fromLatin1(QuestionCsvHeader).split(Comma);
    if (fields.size() != names.size())
        return false;
    for (qsizetype index = 0; index < names.size(); ++index) {
        if (fields.at(index).trimmed().compare(names.at(index), Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

qsizetype codeUnitSize(QStringConverter::Encoding encoding)
{
    switch (encoding) {
    case QStringConverter::Utf16:
    case QStringConverter::Utf16LE:
    case QStringConverter::Utf16BE:
        return 2;
    case QStringConverter::Utf32:
    case QStringConverter::Utf32LE:
    case QStringConverter::Utf32BE:
        return 4;
    default:
        return 1;
    }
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
    CsvReader reader(body, fileName, separatorOf(body));
    const QString header = QString::fromLatin1(QuestionCsvHeader);
    if (reader.atEnd() || !isHeader(reader.readRecord()))
        reader.fail(QStringLiteral("the first line must be the header %1 (separated by commas, semicolons or tabs)")
                        .arg(header));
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

QString DecodeSpreadsheetText(const QByteArray &bytes, const QString &fileName)
{
    // Only a byte order mark tells UTF-16 from UTF-8; without one the file
    // must be UTF-8, since a legacy 8-bit encoding cannot be told apart.
    const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes);
    const QStringConverter::Encoding encoding = marked.value_or(QStringConverter::Utf8);
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    // Qt's UTF-16 and UTF-32 decoders let a lone surrogate through and turn
    // a last character cut short into U+FFFD, neither as an error.
    if (decoder.hasError() || !text.isValidUtf16() || bytes.size() % codeUnitSize(encoding) != 0)
        throw SourceError(QStringLiteral("%1: the file is not valid %2 text; save it from the spreadsheet as "
                                         "\"CSV UTF-8\" (LibreOffice: \"Text CSV\" with the character set "
                                         "\"Unicode (UTF-8)\")")
                              .arg(fileName, QString::fromLatin1(QStringConverter::nameForEncoding(encoding))));
    return text;
}

QList<QuestionRecord> ReadQuestionCsv(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SourceError(QStringLiteral("%1: %2").arg(path, file.errorString()));
    return ParseQuestionCsv(DecodeSpreadsheetText(file.readAll(), path), path);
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
