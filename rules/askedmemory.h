// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tableversion.h"

#include <QBitArray>
#include <QHash>
#include <QString>

#include <memory>

class MemoryFile;

// Remembers, across games and runs, which questions of each table the game
// has presented, so a new game takes questions not seen before. It lives in
// an SQLite file in the user's state folder, shared safely by games running
// at once. It never gets in the way of a game: a memory that cannot be read
// or written is simply not there (a broken file is replaced, with one line
// on standard error), and nothing here throws.
class AskedMemory
{
public:
    // `file` empty: a memory that remembers nothing.
    explicit AskedMemory(const QString &file);
    ~AskedMemory();
    AskedMemory(const AskedMemory &) = delete;
    AskedMemory &operator=(const AskedMemory &) = delete;

    // asked.db in askwright/ of the user's state folder ($XDG_STATE_HOME, by
    // default ~/.local/state).
    static QString defaultFile();

    // Bit n-1 is set when record n of this version was presented before.
    // Empty when nothing is known of it.
    QBitArray presented(const TableVersion &table);

    // Remembers that record `record` (from 1) was presented. `startOver`
    // first forgets what was presented of the table before.
    void markPresented(const TableVersion &table, int record, bool startOver);

    // Forgets everything. False when the memory file exists and cannot be
    // removed.
    bool forget();

    QString file() const { return m_file; }

private:
    MemoryFile *database();
    QBitArray readPresented(const TableVersion &table);
    void dropCacheIfChangedElsewhere();

    QString m_file;
    std::unique_ptr<MemoryFile> m_database;
    bool m_unusable = false;
    // What was read or written of each table, while no other game has
    // written to the memory since: a draw then needs no read of the file.
    struct Remembered
    {
        TableVersion version;
        QBitArray presented;
    };
    QHash<QString, Remembered> m_cache;
    qint64 m_cacheDataVersion = -1;
};
