// SPDX-License-Identifier: GPL-3.0-or-later
#include "sqlitedatabase.h"

#include <QFile>

QString SqliteDatabase::open(const QString &file, int flags)
{
    sqlite3_close(m_db);
    m_db = nullptr;
    const int result = sqlite3_open_v2(QFile::encodeName(file).constData(), &m_db, flags, nullptr);
    if (result == SQLITE_OK)
        return {};
    // Without memory for a connection SQLite has none to ask for the reason.
    return m_db ? lastError() : QString::fromUtf8(sqlite3_errstr(result));
}

bool SqliteDatabase::execute(const char *sql)
{
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}
