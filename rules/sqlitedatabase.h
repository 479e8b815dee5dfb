// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

// One SQLite database file, open from open() until its owner goes: the
// question tables, the memory of asked questions and the tables the question
// tool writes all go through it.
class SqliteDatabase
{
public:
    SqliteDatabase() = default;
    ~SqliteDatabase() { sqlite3_close(m_db); }
    SqliteDatabase(const SqliteDatabase &) = delete;
    SqliteDatabase &operator=(const SqliteDatabase &) = delete;

    // Opens `file` with SQLite's open flags (SQLITE_OPEN_READONLY, ...): an
    // empty string when it opened, else SQLite's reason.
    QString open(const QString &file, int flags);
    sqlite3 *get() const { return m_db; }
    // Runs statements that return no rows; false on an error (see lastError()).
    bool execute(const char *sql);
    QString lastError() const { return QString::fromUtf8(sqlite3_errmsg(m_db)); }

private:
    sqlite3 *m_db = nullptr;
};

// Owns one prepared SQLite statement, so every path out of a function
// finalizes it.
class SqliteStatement
{
public:
    SqliteStatement(const SqliteDatabase &db, const char *sql)
    {
        m_result = sqlite3_prepare_v2(db.get(), sql, -1, &m_statement, nullptr);
        m_prepared = m_result == SQLITE_OK;
    }
    ~SqliteStatement() { sqlite3_finalize(m_statement); }
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    bool prepared() const { return m_prepared; }
    sqlite3_stmt *get() const { return m_statement; }
    // Moves to the next row; false at the end and on an error (see failed()).
    bool step()
    {
        m_result = sqlite3_step(m_statement);
        return m_result == SQLITE_ROW;
    }
    bool failed() const { return m_result != SQLITE_OK && m_result != SQLITE_ROW && m_result != SQLITE_DONE; }
    // Back to before the first row, the parameters kept, to run it again.
    void reset() { sqlite3_reset(m_statement); }
    qint64 integer(int column) const { return sqlite3_column_int64(m_statement, column); }
    QString text(int column) const
    {
        const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
        return QString::fromUtf8(data, sqlite3_column_bytes(m_statement, column));
    }
    QByteArray blob(int column) const
    {
        const auto *data = static_cast<const char *>(sqlite3_column_blob(m_statement, column));
        return QByteArray(data, sqlite3_column_bytes(m_statement, column));
    }

    // Parameters count from 1, as in SQLite.
    void bind(int parameter, qint64 value) { sqlite3_bind_int64(m_statement, parameter, value); }
    void bind(int parameter, const QString &value)
    {
        const QByteArray utf8 = value.toUtf8();
        sqlite3_bind_text(m_statement, parameter, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    void bind(int parameter, const QByteArray &value)
    {
        sqlite3_bind_blob(m_statement, parameter, value.constData(), int(value.size()), SQLITE_TRANSIENT);
    }

private:
    sqlite3_stmt *m_statement = nullptr;
    int m_result = SQLITE_ERROR;
    bool m_prepared = false;
};
