// SPDX-License-Identifier: GPL-3.0-or-later
// Records of any texts, written as a question table, exported as CSV and
// imported again: every text comes back as it was, except that a line break
// inside a text comes back as LF, as the CSV reader promises.

#include "fuzzsupport.h"

#include "convert.h"
#include "csvformat.h"
#include "tablewriter.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    EmptyFuzzFolder();
    FuzzedDataProvider provider(data, size);
    const QList<QuestionRecord> records = FuzzedRecords(provider, 6);
    const QString table = FuzzFolder().filePath(FreshName(QStringLiteral("History"), QStringLiteral(".db")));
    const QString csv = FuzzFolder().filePath(QStringLiteral("History.csv"));
    WriteQuestionTable(table, records);
    ExportQuestionTable(table, csv);
    const QList<QuestionRecord> again = ReadQuestionCsv(csv);
    CheckComplete(again, true);
    FUZZ_CHECK(SameTexts(records, again, true), Describe(records) + QStringLiteral(" came back as ") + Describe(again));
    return 0;
}
