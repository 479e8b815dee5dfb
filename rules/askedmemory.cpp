// SPDX-License-Identifier: GPL-3.0-or-later
#include "askedmemory.h"

#include "sqlitedatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

namespace {

// "ASKW": marks the file as ours, so a foreign database is not mistaken for
// a memory and written into.
constexpr int ApplicationId = 0x41534B57;
// Another game may be writing at the same moment; wait for it rather than fail.
constexpr int BusyTimeoutMs = 5000;

const char *const CreateTable = "CREATE TABLE IF NOT EXISTS asked ("
                                " path TEXT PRIMARY KEY,"
                                " size INTEGER NOT NULL,"
                                " modified INTEGER NOT NULL,"
                                " records INTEGER NOT NULL,"
                                " presented BLOB NOT NULL)";

void warn(const QString &line)
{
    std::fprintf(stderr, "askwright: %s\n", qPrintable(line));
}

} // namespace

// The memory's SQLite file, open.
class MemoryFile : public SqliteDatabase
{
public:
    // Opens the file, making it a memory when it is new. An empty string
    // when all is well, else why the file is no memory of ours.
    QString openMemory(const QString &file);

private:
    QString prepareSchema();
};

QString MemoryFile::openMemory(const QString &file)
{
    const QString unopened = open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!unopened.isEmpty())
        return unopened;
    sqlite3_busy_timeout(get(), BusyTimeoutMs);
    // Checked and set up in one transaction, so two games starting together
    // agree on what the file is.
    if (!execute("BEGIN IMMEDIATE"))
        return lastError();
    const QString fault = prepareSchema();
    if (!fault.isEmpty() || !execute("COMMIT")) {
        const QString reason = fault.isEmpty() ? lastError() : fault;
        execute("ROLLBACK");
        return reason;
    }
    return {};
}

QString MemoryFile::prepareSchema()
{
    SqliteStatement id(*this, "PRAGMA application_id");
    SqliteStatement tables(*this, "SELECT count(*) FROM sqlite_master");
    if (!id.prepared() || !id.step() || !tables.prepared() || !tables.step())
        return lastError();
    const bool fresh = id.integer(0) == 0 && tables.integer(0) == 0;
    if (!fresh && id.integer(0) != ApplicationId)
        return QStringLiteral("it belongs to another program");
    if (fresh && !execute(QStringLiteral("PRAGMA application_id = %1").arg(ApplicationId).toUtf8().constData()))
        return lastError();
    if (!execute(CreateTable))
        return lastError();
    SqliteStatement columns(*this, "SELECT path, size, modified, records, presented FROM asked LIMIT 0");
    if (!columns.prepared())
        return lastError();
    // A file damaged past its schema opens as well as a sound one, yet every
    // later read and write of it fails: it must be found now to be replaced.
    // The memory holds a row per table, so checking it all, its index of
    // paths included (which the quick check leaves out), costs little.
    SqliteStatement check(*this, "PRAGMA integrity_check(1)");
    if (!check.prepared() || !check.step())
        return lastError();
    return check.text(0) == QLatin1String("ok") ? QString() : check.text(0);
}

namespace {

// Puts a new, empty memory in place of `file` in one step (write aside, then
// rename), so a game reading it meanwhile never sees half a file.
bool replaceWithEmptyMemory(const QString &file)
{
    QTemporaryFile temporary(file + QStringLiteral(".XXXXXX"));
    if (!temporary.open())
        return false;
    temporary.close();
    {
        MemoryFile fresh;
        if (!fresh.openMemory(temporary.fileName()).isEmpty())
            return false;
    }
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(file).constData()) != 0)
        return false;
    temporary.setAutoRemove(false);
    return true;
}

} // namespace

AskedMemory::AskedMemory(const QString &file)
    : m_file(file)
    , m_unusable(file.isEmpty())
{
}

AskedMemory::~AskedMemory() = default;

QString AskedMemory::defaultFile()
{
    // Qt 6.4 has no standard location for state, so the XDG rule is here:
    // an absolute $XDG_STATE_HOME, else ~/.local/state.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/askwright/asked.db");
}

// The open memory, opened on first use (never at start-up), or null when
// there is none to be had.
MemoryFile *AskedMemory::database()
{
    if (m_database || m_unusable)
        return m_database.get();
    m_unusable = true; // until it opens
    if (!QDir().mkpath(QFileInfo(m_file).path()))
        return nullptr;
    auto database = std::make_unique<MemoryFile>();
    const QString fault = database->openMemory(m_file);
    if (!fault.isEmpty()) {
        database.reset();
        if (!QFileInfo(m_file).isWritable() && QFileInfo::exists(m_file))
            return nullptr; // someone else's file: leave it alone
        warn(QStringLiteral("the memory of asked questions %1 cannot be read (%2); it starts anew.").arg(m_file, fault));
        if (!replaceWithEmptyMemory(m_file))
            return nullptr;
        database = std::make_unique<MemoryFile>();
        if (!database->openMemory(m_file).isEmpty())
            return nullptr;
    }
    m_database = std::move(database);
    m_unusable = false;
    return m_database.get();
}

// SQLite's count of changes made by other connections: when it moves,
// another game wrote to the memory, and what this one kept is stale.
void AskedMemory::dropCacheIfChangedElsewhere()
{
    SqliteStatement version(*m_database, "PRAGMA data_version");
    const qint64 dataVersion = version.prepared() && version.step() ? version.integer(0) : -1;
    if (dataVersion != m_cacheDataVersion || dataVersion < 0)
        m_cache.clear();
    m_cacheDataVersion = dataVersion;
}

QBitArray AskedMemory::readPresented(const TableVersion &table)
{
    SqliteStatement row(*m_database, "SELECT size, modified, records, presented FROM asked WHERE path = ?");
    if (!row.prepared())
        return {};
    row.bind(1, table.path);
    if (!row.step())
        return {};
    const TableVersion remembered{table.path, row.integer(0), row.integer(1), int(row.integer(2))};
    const QByteArray bits = row.blob(3);
    if (!(remembered == table) || bits.size() != (table.recordCount + 7) / 8)
        return {};
    return QBitArray::fromBits(bits.constData(), table.recordCount);
}

QBitArray AskedMemory::presented(const TableVersion &table)
{
    if (database() == nullptr)
        return {};
    dropCacheIfChangedElsewhere();
    const auto cached = m_cache.constFind(table.path);
    if (cached != m_cache.constEnd() && cached->version == table)
        return cached->presented;
    const QBitArray bits = readPresented(table);
    m_cache.insert(table.path, {table, bits});
    return bits;
}

void AskedMemory::markPresented(const TableVersion &table, int record, bool startOver)
{
    MemoryFile *memory = database();
    if (memory == nullptr || record < 1 || record > table.recordCount)
        return;
    // Read, change and write back in one transaction: another game may be
    // marking questions of the same table.
    if (!memory->execute("BEGIN IMMEDIATE"))
        return;
    QBitArray bits = startOver ? QBitArray() : presented(table);
    if (bits.isEmpty())
        bits = QBitArray(table.recordCount);
    bits.setBit(record - 1);
    SqliteStatement write(*memory, "INSERT OR REPLACE INTO asked (path, size, modified, records, presented)"
                                      " VALUES (?, ?, ?, ?, ?)");
    if (write.prepared()) {
        write.bind(1, table.path);
        write.bind(2, table.size);
        write.bind(3, table.modified);
        write.bind(4, qint64(table.recordCount));
        write.bind(5, QByteArray(bits.bits(), (table.recordCount + 7) / 8));
        write.step();
    }
    if (!write.prepared() || write.failed() || !memory->execute("COMMIT")) {
        memory->execute("ROLLBACK");
        m_cache.clear();
        return;
    }
    m_cache.insert(table.path, {table, bits});
}

bool AskedMemory::forget()
{
    m_database.reset();
    m_cache.clear();
    for (const QString &suffix : {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        const QString path = m_file + suffix;
        if (QFileInfo::exists(path) && !QFile::remove(path))
            return false;
    }
    return true;
}
