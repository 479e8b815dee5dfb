// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a spreadsheet's CSV file: the reader returns complete
// records or throws SourceError, and what it returned, exported and read
// again, comes back unchanged.

#include "fuzzsupport.h"

#include "csvformat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    EmptyFuzzFolder();
    const QString path = FuzzFolder().filePath(QStringLiteral("questions.csv"));
    WriteBytes(path, Bytes(data, size));
    QList<QuestionRecord> records;
    try {
        records = ReadQuestionCsv(path);
    } catch (const SourceError &error) {
        FUZZ_CHECK(error.message().startsWith(path + QLatin1Char(':')), error.message());
        return 0;
    }
    CheckComplete(records, true);
    for (const QuestionRecord &record : records) {
        FUZZ_CHECK(record.line >= 2, Describe({record})); // the header comes first
        // Line breaks inside quoted fields read as LF, whatever the file used.
        for (const QString &field : FieldsOf(record))
            FUZZ_CHECK(!field.contains(QLatin1Char('\r')), Describe({record}));
    }
    const QString copy = FuzzFolder().filePath(QStringLiteral("copy.csv"));
    WriteQuestionCsv(copy, records);
    const QList<QuestionRecord> again = ReadQuestionCsv(copy);
    FUZZ_CHECK(SameTexts(records, again), Describe(records) + QStringLiteral(" read back as ") + Describe(again));
    return 0;
}
