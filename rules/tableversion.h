// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QuestionTable;

// One version of one question table: its file, size, time of the last
// change and record count. A table that was replaced or edited is another
// version: what was asked from the old one says nothing about it, and what
// was counted of the old one must be counted again.
struct TableVersion
{
    QString path; // canonical
    qint64 size = 0;
    qint64 modified = 0; // milliseconds since the epoch
    int recordCount = 0;

    // The file at `path` as it is now, its records not counted.
    static TableVersion ofFile(const QString &path);
    // The open table's file, its records counted.
    static TableVersion of(QuestionTable &openTable);
    bool operator==(const TableVersion &) const = default;
};
