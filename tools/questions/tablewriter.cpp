// SPDX-License-Identifier: GPL-3.0-or-later
#include "tablewriter.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <sqlite3.h>

#include <cstdio>
#include <memory>

namespace {

struct DatabaseCloser
{
    void operator()(sqlite3 *db) const { sqlite3_close(db); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

struct StatementFinalizer
{
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

[[noreturn]] void fail(const QString &path, sqlite3 *db)
{
    throw SourceError(QStringLiteral("%1: %2").arg(path, QString::fromUtf8(sqlite3_errmsg(db))));
}

void execute(sqlite3 *db, const char *sql, const QString &path)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(path, db);
}

void bindText(sqlite3_stmt *statement, int index, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void insertRecords(sqlite3 *db, const QList<QuestionRecord> &records, const QString &path)
{
    sqlite3_stmt *raw = nullptr;
    if (sqlite3_prepare_v2(db, "INSERT INTO questions (rowid, Question, Answer, Wrong1, Wrong2, Wrong3) "
                               "VALUES (?, ?, ?, ?, ?, ?)",
                           -1, &raw, nullptr)
        != SQLITE_OK)
        fail(path, db);
    const Statement insert(raw);
    for (qsizetype row = 0; row < records.size(); ++row) {
        const QuestionRecord &record = records.at(row);
        sqlite3_bind_int64(insert.get(), 1, row + 1);
        bindText(insert.get(), 2, record.question);
        bindText(insert.get(), 3, record.answer);
        for (int wrong = 0; wrong < 3; ++wrong)
            bindText(insert.get(), 4 + wrong, record.wrong[wrong]);
        if (sqlite3_step(insert.get()) != SQLITE_DONE)
            fail(path, db);
        sqlite3_reset(insert.get());
    }
}

void writeDatabase(const QString &file, const QList<QuestionRecord> &records, const QString &path)
{
    sqlite3 *raw = nullptr;
    const int opened = sqlite3_open_v2(QFile::encodeName(file).constData(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    const Database db(raw);
    if (opened != SQLITE_OK)
        fail(path, db.get());
    execute(db.get(), "PRAGMA journal_mode = MEMORY", path);
    execute(db.get(), "BEGIN", path);
    execute(db.get(),
            "CREATE TABLE questions (Question TEXT NOT NULL, Answer TEXT NOT NULL, "
            "Wrong1 TEXT NOT NULL, Wrong2 TEXT NOT NULL, Wrong3 TEXT NOT NULL)",
            path);
    insertRecords(db.get(), records, path);
    execute(db.get(), "COMMIT", path);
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
