// SPDX-License-Identifier: GPL-3.0-or-later
#include "tablefolder.h"

#include "categorynames.h"
#include "folderfiles.h"
#include "tablewriter.h"

#include <QFile>

QString PutCategoryTable(const QDir &folder, const QString &ourName, const QList<QuestionRecord> &records)
{
    if (!QDir().mkpath(folder.absolutePath()))
        throw SourceError(QStringLiteral("%1: the folder cannot be made").arg(folder.path()));
    const QString tableName = OurCategoryTableName(ourName);
    const QString path = folder.filePath(tableName);
    WriteQuestionTable(path, records);
    // Only now that the new table is in place do the old ones go.
    for (const QString &other : FilesNamedIgnoringCase(folder, tableName)) {
        if (other != path && !QFile::remove(other))
            throw SourceError(QStringLiteral("%1: the former table of %2 cannot be removed").arg(other, ourName));
    }
    return path;
}

QStringList RemoveCategoryTables(const QDir &folder, const QString &ourName)
{
    const QStringList tables = FilesNamedIgnoringCase(folder, OurCategoryTableName(ourName));
    for (const QString &table : tables) {
        if (!QFile::remove(table))
            throw SourceError(QStringLiteral("%1: the table cannot be removed").arg(table));
    }
    return tables;
}
