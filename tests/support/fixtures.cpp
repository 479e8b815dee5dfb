// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures.h"

#include "tablewriter.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sqlite3.h>

QList<QuestionRecord> MarkedQuestions(int count, const QString &stem)
{
    QList<QuestionRecord> records;
    for (int n = 1; n <= count; ++n) {
        QuestionRecord record;
        record.question = QStringLiteral("%1 question %2").arg(stem).arg(n);
        record.answer = QStringLiteral("Right %1").arg(n);
        record.wrong = {QStringLiteral("Wrong A %1").arg(n), QStringLiteral("Wrong B %1").arg(n),
                        QStringLiteral("Wrong C %1").arg(n)};
        records.append(record);
    }
    return records;
}

void WriteTable(const QDir &folder, const QString &name, const QList<QuestionRecord> &records)
{
    WriteQuestionTable(folder.filePath(name), records);
}

void WriteSqlite(const QString &path, const QStringList &statements)
{
    sqlite3 *db = nullptr;
    QVERIFY(sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK);
    for (const QString &statement : statements)
        QVERIFY2(sqlite3_exec(db, statement.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK,
                 sqlite3_errmsg(db));
    sqlite3_close(db);
}

GameFolder::GameFolder(int questionsPerTable)
{
    const QStringList tables = {QStringLiteral("ArtsLiterature"), QStringLiteral("Entertainment"),
                                QStringLiteral("Geography"),      QStringLiteral("History"),
                                QStringLiteral("Music"),          QStringLiteral("Science"),
                                QStringLiteral("Sports")};
    for (const QString &table : tables)
        WriteTable(dir(), table + QStringLiteral(".db"), MarkedQuestions(questionsPerTable, table));
    const QDir data(QStringLiteral(ASKWRIGHT_DATA_DIR));
    const QStringList media = data.entryList({QStringLiteral("*.wav"), QStringLiteral("*.bmp"),
                                              QStringLiteral("*.hlp")},
                                             QDir::Files);
    for (const QString &file : media)
        QFile::copy(data.filePath(file), path(file));
}

void GameFolder::remove(const QString &name) const
{
    QFile::remove(path(name));
}
