// SPDX-License-Identifier: GPL-3.0-or-later
#include "tablewriter.h"

#include "sqlitedatabase.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

namespace {

[[noreturn]] void fail(const QString &path, const QString &reason)
{
    throw SourceError(QStringLiteral("%1: %2").arg(path, reason));
}

void execute(SqliteDatabase &db, const char *sql, const QString &path)
{
    if (!db.execute(sql))
        fail(path, db.lastError());
}

void insertRecords(SqliteDatabase &db, const QList<QuestionRecord> &records, const QString &path)
{
    SqliteStatement insert(db, "INSERT INTO questions (rowid, Question, Answer, Wrong1, Wrong2, Wrong3) "
                               "VALUES (?, ?, ?, ?, ?, ?)");
    if (!insert.prepared())
        fail(path, db.lastError());
    for (qsizetype row = 0; row < records.size(); ++row) {
        const QuestionRecord &record = records.at(row);
        insert.bind(1, qint64(row + 1));
        insert.bind(2, record.question);
        insert.bind(3, record.answer);
        for (int wrong = 0; wrong < 3; ++wrong)
            insert.bind(4 + wrong, record.wrong[wrong]);
        // An insert gives no rows: anything but done is a failure.
        if (insert.step() || insert.failed())
            fail(path, db.lastError());
        insert.reset();
    }
}

void writeDatabase(const QString &file, const QList<QuestionRecord> &records, const QString &path)
{
    SqliteDatabase db;
    const QString unopened = db.open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!unopened.isEmpty())
        fail(path, unopened);
    execute(db, "PRAGMA journal_mode = MEMORY", path);
    execute(db, "BEGIN", path);
    execute(db,
            "CREATE TABLE questions (Question TEXT NOT NULL, Answer TEXT NOT NULL, "
            "Wrong1 TEXT NOT NULL, Wrong2 TEXT NOT NULL, Wrong3 TEXT NOT NULL)",
            path);
    insertRecords(db, records, path);
    execute(db, "COMMIT", path);
}

} // namespace

void WriteQuestionTable(const QString &path, const QList<QuestionRecord> &records)
{
    const QFileInfo target(path);
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                             + QStringLiteral(".XXXXXX"));
    if (!temporary.open())
        throw SourceError(QStringLiteral("%1: %2").arg(path, temporary.errorString()));
    temporary.close();
    writeDatabase(temporary.fileName(), records, path);
    temporary.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // std::rename replaces an existing table in one step, unlike QFile::rename.
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData())
        != 0)
        throw SourceError(QStringLiteral("%1: the finished table could not be put in place").arg(path));
    temporary.setAutoRemove(false);
}
