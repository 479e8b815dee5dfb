// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a question table (.db), read the way the game reads
// it: open, count, go to every record and read every field. Each step
// either works or raises StoreError; a record within the count is always
// found; a field is a text or, when NULL, an error, never both. The question
// tool's reader then agrees with the game on every record it could read,
// unless it found the file damaged.

#include "fuzzsupport.h"

#include "questiontable.h"
#include "tablereader.h"

#include <optional>

namespace {

// The most records walked: a few kilobytes hold no more, and a table with
// gaps is walked from its start for each record.
constexpr int MostRecords = 500;

// The records as the game reads them, or nothing when the game stops with an
// error somewhere; `nullField` tells whether a NULL field was met.
std::optional<QList<QuestionRecord>> readAsTheGame(const QString &name, bool &nullField)
{
    QuestionTable table(FuzzFolder());
    table.setTableName(name);
    QList<QuestionRecord> records;
    try {
        table.open();
        FUZZ_CHECK(table.currentRecord() == 1 || table.recordCount() == 0, QString::number(table.currentRecord()));
        const int count = table.recordCount();
        FUZZ_CHECK(count >= 0, QString::number(count));
        for (int number = 1; number <= qMin(count, MostRecords); ++number) {
            table.goTo(number);
            FUZZ_CHECK(table.currentRecord() == number,
                       QStringLiteral("record %1 of %2 is not found").arg(number).arg(count));
            QuestionRecord record;
            record.question = table.questionText();
            FUZZ_CHECK(!record.question.isNull(), QStringLiteral("record %1 has no question").arg(number));
            for (int field = 1; field < 5; ++field) {
                try {
                    SetQuestionField(record, field, table.fieldText(field));
                    FUZZ_CHECK(!FieldsOf(record).at(field).isNull(), QString::number(field));
                } catch (const StoreError &) {
                    nullField = true;
                }
            }
            records.append(record);
        }
        table.goTo(count + 1); // no such record: the last one stays current
        FUZZ_CHECK(table.currentRecord() == qMin(count, MostRecords) || count == 0,
                   QString::number(table.currentRecord()));
    } catch (const StoreError &error) {
        FUZZ_CHECK(!error.message().isEmpty(), name);
        return std::nullopt;
    }
    return records;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    EmptyFuzzFolder();
    const QString name = FreshName(QStringLiteral("History"), QStringLiteral(".db"));
    const QString path = FuzzFolder().filePath(name);
    WriteBytes(path, Bytes(data, size));
    bool nullField = false;
    const std::optional<QList<QuestionRecord>> game = readAsTheGame(name, nullField);

    std::optional<QList<QuestionRecord>> tool;
    bool damaged = false;
    try {
        tool = ReadQuestionTable(path);
    } catch (const SourceError &error) {
        FUZZ_CHECK(error.message().startsWith(path + QStringLiteral(": ")), error.message());
        damaged = error.message().contains(QStringLiteral("the file is damaged"));
    }
    if (tool)
        CheckComplete(*tool, false);
    if (!game || game->size() >= MostRecords)
        return 0;
    // The tool reads the whole file through SQLite's check first, so it
    // refuses a damaged file even where the game happened to read each
    // record; otherwise it reads what the game reads, and a NULL field as an
    // empty text where the game raises an error.
    if (damaged)
        return 0;
    FUZZ_CHECK(tool.has_value(), QStringLiteral("the game read the table, the tool did not"));
    if (!nullField)
        FUZZ_CHECK(SameTexts(*game, *tool), Describe(*game) + QStringLiteral(" / ") + Describe(*tool));
    return 0;
}
