// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a question source (.txt): the reader returns complete
// records or throws SourceError, and what it returned is written back and
// read again unchanged.

#include "fuzzsupport.h"

#include "questionsource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    EmptyFuzzFolder();
    const QString path = FuzzFolder().filePath(QStringLiteral("History.txt"));
    WriteBytes(path, Bytes(data, size));
    QList<QuestionRecord> records;
    try {
        records = ReadQuestionSource(path);
    } catch (const SourceError &error) {
        FUZZ_CHECK(error.message().startsWith(path + QLatin1Char(':')), error.message());
        return 0;
    }
    CheckComplete(records, true);
    for (const QuestionRecord &record : records) {
        FUZZ_CHECK(record.line == record.fieldLines.at(0), Describe({record}));
        for (std::size_t field = 1; field < record.fieldLines.size(); ++field)
            FUZZ_CHECK(record.fieldLines.at(field) > record.fieldLines.at(field - 1), Describe({record}));
    }
    // A source is read line by line, so no text it gave holds a line feed;
    // a carriage return inside a line it may hold, and only that the writer
    // refuses.
    const QString copy = FuzzFolder().filePath(QStringLiteral("Copy.txt"));
    try {
        WriteQuestionSource(copy, records);
    } catch (const SourceError &error) {
        bool carriageReturn = false;
        for (const QuestionRecord &record : records) {
            for (const QString &field : FieldsOf(record)) {
                FUZZ_CHECK(!field.contains(QLatin1Char('\n')), Describe({record}));
                carriageReturn = carriageReturn || field.contains(QLatin1Char('\r'));
            }
        }
        FUZZ_CHECK(carriageReturn, error.message());
        return 0;
    }
    const QList<QuestionRecord> again = ReadQuestionSource(copy);
    FUZZ_CHECK(SameTexts(records, again), Describe(records) + QStringLiteral(" read back as ") + Describe(again));
    return 0;
}
