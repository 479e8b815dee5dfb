// SPDX-License-Identifier: GPL-3.0-or-later
// Records of any texts, written as a question source and read again: every
// text comes back as it was, or the writer refuses a text with a line break,
// which one line of a source cannot hold.

#include "fuzzsupport.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

bool holdsLineBreak(const QList<QuestionRecord> &records)
{
    for (const QuestionRecord &record : records) {
        for (const QString &field : FieldsOf(record)) {
            if (field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r')))
                return true;
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    EmptyFuzzFolder();
    FuzzedDataProvider provider(data, size);
    const QList<QuestionRecord> records = FuzzedRecords(provider, 6);
    const QString path = FuzzFolder().filePath(QStringLiteral("History.txt"));
    try {
        WriteQuestionSource(path, records);
    } catch (const SourceError &error) {
        FUZZ_CHECK(holdsLineBreak(records), error.message());
        return 0;
    }
    FUZZ_CHECK(!holdsLineBreak(records), QStringLiteral("written: ") + Describe(records));
    const QList<QuestionRecord> again = ReadQuestionSource(path);
    CheckComplete(again, true);
    FUZZ_CHECK(SameTexts(records, again), Describe(records) + QStringLiteral(" came back as ") + Describe(again));
    return 0;
}
