// SPDX-License-Identifier: GPL-3.0-or-later
#include "detectformat.h"

#include "aikenformat.h"
#include "csvformat.h"
#include "giftformat.h"
#include "moodlexmlformat.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringConverter>
#include <QStringDecoder>

namespace {

// Enough of a file to tell its format.
constexpr qsizetype SniffSize = 64 * 1024;

// The text as far as it can be decoded: by its byte order mark, else UTF-8
// with bad bytes replaced (a legacy 8-bit file still shows its pattern).
QString sniffedText(const QByteArray &bytes)
{
    const QByteArray head = bytes.left(SniffSize);
    QStringDecoder decoder(QStringConverter::encodingForData(head).value_or(QStringConverter::Utf8));
    QString text = decoder.decode(head);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

bool matchesLine(const QString &text, const QString &pattern)
{
    const QRegularExpression expression(pattern, QRegularExpression::MultilineOption
                                                     | QRegularExpression::CaseInsensitiveOption);
    return expression.match(text).hasMatch();
}

bool looksLikeSource(const QString &text)
{
    return matchesLine(text, QStringLiteral("^Q:[ \\t]")) && matchesLine(text, QStringLiteral("^W:[ \\t]"));
}

bool looksLikeAiken(const QString &text)
{
    return matchesLine(text, QStringLiteral("^[ \\t]*ANSWER[ \\t]*:[ \\t]*[A-Z][ \\t]*\\r?$"))
           && matchesLine(text, QStringLiteral("^[ \\t]*[A-Z][.)][ \\t]+\\S"));
}

bool looksLikeGift(const QString &text)
{
    return matchesLine(text, QStringLiteral("^[ \\t]*\\$CATEGORY:"))
           || matchesLine(text, QStringLiteral("^[ \\t]*::[^:\\r\\n]*::"))
           || QRegularExpression(QStringLiteral("(^|[^\\\\])\\{[^{}]*(^|\\s)[=~][^{}]*\\}")).match(text).hasMatch()
           || QRegularExpression(QStringLiteral("\\{\\s*(T|F|TRUE|FALSE)\\s*\\}")).match(text).hasMatch();
}

// A first line of five or more fields, as a spreadsheet's header row is.
bool looksLikeCsv(const QString &text)
{
    const QString first = text.section(QRegularExpression(QStringLiteral("[\\r\\n]")), 0, 0);
    return first.count(QLatin1Char(',')) >= 4 || first.count(QLatin1Char(';')) >= 4
           || first.count(QLatin1Char('\t')) >= 4;
}

QuestionFileFormat byExtension(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("db"))
        return QuestionFileFormat::Table;
    if (suffix == QLatin1String("csv") || suffix == QLatin1String("tsv"))
        return QuestionFileFormat::Csv;
    if (suffix == QLatin1String("json"))
        return QuestionFileFormat::OpenTrivia;
    if (suffix == QLatin1String("gift"))
        return QuestionFileFormat::Gift;
    if (suffix == QLatin1String("xml"))
        return QuestionFileFormat::MoodleXml;
    if (suffix == QLatin1String("txt"))
        return QuestionFileFormat::Source;
    return QuestionFileFormat::Unknown;
}

} // namespace

QuestionFileFormat DetectQuestionFileFormat(const QByteArray &bytes, const QString &fileName)
{
    if (bytes.startsWith(QByteArrayView("SQLite format 3\0", 16)))
        return QuestionFileFormat::Table;
    const QString text = sniffedText(bytes);
    const QString start = text.trimmed().left(200);
    if (start.startsWith(QLatin1Char('<')))
        return text.contains(QLatin1String("<quiz")) ? QuestionFileFormat::MoodleXml : byExtension(fileName);
    if (start.startsWith(QLatin1Char('{')) && text.contains(QLatin1String("\"results\"")))
        return QuestionFileFormat::OpenTrivia;
    // A spreadsheet's header row decides before the patterns below, which a
    // question in a cell could happen to hold.
    const QString firstLine = start.section(QRegularExpression(QStringLiteral("[\\r\\n]")), 0, 0);
    if (looksLikeCsv(text) && firstLine.contains(QLatin1String("question"), Qt::CaseInsensitive))
        return QuestionFileFormat::Csv;
    if (looksLikeSource(text))
        return QuestionFileFormat::Source;
    if (looksLikeAiken(text))
        return QuestionFileFormat::Aiken;
    if (looksLikeGift(text))
        return QuestionFileFormat::Gift;
    if (looksLikeCsv(text))
        return QuestionFileFormat::Csv;
    return byExtension(fileName);
}

QuestionFileFormat DetectQuestionFileFormatOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SourceError(QStringLiteral("%1: %2").arg(path, file.errorString()));
    return DetectQuestionFileFormat(file.read(SniffSize), path);
}

QString QuestionFileFormatName(QuestionFileFormat format)
{
    switch (format) {
    case QuestionFileFormat::Table:
        return QStringLiteral("question table");
    case QuestionFileFormat::Source:
        return QStringLiteral("question source");
    case QuestionFileFormat::Csv:
        return QStringLiteral("CSV");
    case QuestionFileFormat::OpenTrivia:
        return QStringLiteral("Open Trivia DB");
    case QuestionFileFormat::Gift:
        return QStringLiteral("GIFT");
    case QuestionFileFormat::Aiken:
        return QStringLiteral("Aiken");
    case QuestionFileFormat::MoodleXml:
        return QStringLiteral("Moodle XML");
    case QuestionFileFormat::Unknown:
        break;
    }
    return QStringLiteral("unknown");
}

ReadQuestions ReadQuizFile(const QString &path, QuestionFileFormat format)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SourceError(QStringLiteral("%1: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (format == QuestionFileFormat::MoodleXml)
        return ParseMoodleXmlQuestions(bytes, path);
    const QString text = DecodeSpreadsheetText(bytes, path);
    if (format == QuestionFileFormat::Aiken)
        return ParseAikenQuestions(text);
    if (format == QuestionFileFormat::Gift)
        return ParseGiftQuestions(text);
    throw SourceError(QStringLiteral("%1: not a GIFT, Aiken or Moodle XML file").arg(path));
}
