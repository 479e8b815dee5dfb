// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as the memory of asked questions: what it tells of a
// table is nothing or one mark per record, marking a question never fails
// to take, and afterwards the file is a memory that another game reads the
// mark from.

#include "fuzzsupport.h"

#include "askedmemory.h"

namespace {

// The tables the seed memories know, one with a gap in its marks and one
// the fuzzer may find under another size or time.
const std::array<TableVersion, 3> Tables = {
    TableVersion{QStringLiteral("/usr/share/askwright/History.db"), 8192, 1700000000000, 40},
    TableVersion{QStringLiteral("/home/ann/.local/share/askwright/questions/Music.db"), 4096, 1700000123000, 9},
    TableVersion{QStringLiteral("/usr/share/askwright/Sports.db"), 8192, 1700000456000, 35},
};

QString describe(const TableVersion &table)
{
    return QStringLiteral("%1 (%2 records)").arg(table.path).arg(table.recordCount);
}

void checkMarks(const QBitArray &marks, const TableVersion &table)
{
    FUZZ_CHECK(marks.isEmpty() || marks.size() == table.recordCount,
               QStringLiteral("%1 marks for %2").arg(marks.size()).arg(describe(table)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    EmptyFuzzFolder();
    const QString file = FuzzFolder().filePath(QStringLiteral("asked.db"));
    WriteBytes(file, Bytes(data, size));
    {
        AskedMemory memory(file);
        for (const TableVersion &table : Tables)
            checkMarks(memory.presented(table), table);
        const TableVersion &table = Tables.at(size % Tables.size());
        const int record = int(size % table.recordCount) + 1;
        memory.markPresented(table, record, false);
        const QBitArray marks = memory.presented(table);
        checkMarks(marks, table);
        FUZZ_CHECK(marks.size() == table.recordCount && marks.testBit(record - 1),
                   QStringLiteral("record %1 of %2 was not marked").arg(record).arg(describe(table)));
    }
    // Another game, later.
    AskedMemory memory(file);
    for (const TableVersion &table : Tables)
        checkMarks(memory.presented(table), table);
    const TableVersion &table = Tables.at(size % Tables.size());
    const int record = int(size % table.recordCount) + 1;
    const QBitArray marks = memory.presented(table);
    FUZZ_CHECK(marks.size() == table.recordCount && marks.testBit(record - 1),
               QStringLiteral("the next game does not see record %1 of %2 marked").arg(record).arg(describe(table)));
    return 0;
}
