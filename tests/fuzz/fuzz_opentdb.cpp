// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as an Open Trivia DB answer: the reader returns complete
// questions, one for every multiple-choice result with three wrong answers
// and a count of the others, or throws SourceError. The same bytes, read as
// text, go through the decoding of HTML character references, which must
// give back any text whose "&"s were written as "&amp;" and any text
// written as numeric references.

#include "fuzzsupport.h"

#include "htmlentities.h"
#include "opentdb.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

void checkAnswer(const QByteArray &json)
{
    const QString fileName = QStringLiteral("answer.json");
    TriviaAnswer answer;
    try {
        answer = ParseOpenTriviaAnswer(json, fileName);
    } catch (const SourceError &error) {
        FUZZ_CHECK(error.message().startsWith(fileName + QLatin1Char(':')), error.message());
        return;
    }
    QList<QuestionRecord> records;
    for (const TriviaItem &item : answer.items)
        records.append(item.record);
    CheckComplete(records, false);
    // Qt's own reading of the JSON is the measure of how many results there were.
    const QJsonArray results = QJsonDocument::fromJson(json).object().value(QLatin1String("results")).toArray();
    FUZZ_CHECK(answer.items.size() + answer.skipped == results.size(),
               QStringLiteral("%1 questions and %2 left out of %3 results")
                   .arg(answer.items.size())
                   .arg(answer.skipped)
                   .arg(results.size()));
    FUZZ_CHECK(answer.skipped >= 0, QString::number(answer.skipped));
}

QString escapedAmpersands(const QString &text)
{
    return QString(text).replace(QLatin1Char('&'), QStringLiteral("&amp;"));
}

// Every character as a numeric reference, decimal and hexadecimal in turn.
QString numericReferences(const QString &text)
{
    QString written;
    bool hex = false;
    for (const char32_t character : text.toUcs4()) {
        written += hex ? QStringLiteral("&#x%1;").arg(quint32(character), 0, 16)
                       : QStringLiteral("&#%1;").arg(quint32(character));
        hex = !hex;
    }
    return written;
}

void checkEntities(const QString &text)
{
    const QString decoded = DecodeHtmlEntities(text);
    if (!text.contains(QLatin1Char('&')))
        FUZZ_CHECK(decoded == text, decoded);
    FUZZ_CHECK(DecodeHtmlEntities(escapedAmpersands(text)) == text, escapedAmpersands(text));
    // U+0000 is no character a reference may name: it decodes to U+FFFD.
    if (!text.contains(QChar(0)))
        FUZZ_CHECK(DecodeHtmlEntities(numericReferences(text)) == text, numericReferences(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = Bytes(data, size);
    checkAnswer(bytes);
    checkEntities(QString::fromUtf8(bytes));
    return 0;
}
