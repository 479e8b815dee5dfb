// SPDX-License-Identifier: GPL-3.0-or-later
#include "tablereader.h"

#include "questiontable.h"

#include <QFileInfo>

namespace {

// The game refuses a NULL field with a StoreError; the tool reads it as the
// empty text so that the check can name it among the other faults.
template <typename Read>
QString textOrEmpty(Read read)
{
    try {
        return read();
    } catch (const StoreError &) {
        return QStringLiteral("");
    }
}

QuestionRecord currentRecord(const QuestionTable &table)
{
    QuestionRecord record;
    record.question = textOrEmpty([&table] { return table.questionText(); });
    for (int field = 1; field < 5; ++field)
        SetQuestionField(record, field, textOrEmpty([&table, field] { return table.fieldText(field); }));
    return record;
}

} // namespace

QList<QuestionRecord> ReadQuestionTable(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        throw SourceError(QStringLiteral("%1: no such file").arg(path));
    QuestionTable table(file.absoluteDir());
    table.setTableName(file.fileName());
    QList<QuestionRecord> records;
    try {
        table.open();
        table.checkIntegrity();
        const int count = table.recordCount();
        for (int number = 1; number <= count; ++number) {
            table.goTo(number);
            if (table.currentRecord() != number)
                throw SourceError(QStringLiteral("%1: record %2 cannot be read").arg(path, QString::number(number)));
            records.append(currentRecord(table));
        }
    } catch (const StoreError &error) {
        throw SourceError(QStringLiteral("%1: %2").arg(path, error.message()));
    }
    return records;
}
