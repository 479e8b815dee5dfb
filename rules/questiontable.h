// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "askwrighterror.h"
#include "tablelocations.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

class SqliteDatabase;

// An error of the question store, with a message fit to show to the player.
class StoreError : public AskwrightError
{
public:
    using AskwrightError::AskwrightError;
};

// Read-only access to one category's question table: an SQLite file holding
// a table `questions` whose columns are Question, Answer, Wrong1, Wrong2,
// Wrong3 (more may follow). Records count from 1 in rowid order, and field
// positions count from 0, so position 1 is the correct answer and 2..4 the
// wrong ones. Every failure raises StoreError.
class QuestionTable
{
    Q_DECLARE_TR_FUNCTIONS(QuestionTable)

public:
    // Looks for tables in `folder` only.
    explicit QuestionTable(const QDir &folder = QDir::current());
    // Looks for each table where `locations` finds it.
    explicit QuestionTable(const TableLocations &locations);
    ~QuestionTable();
    QuestionTable(const QuestionTable &) = delete;
    QuestionTable &operator=(const QuestionTable &) = delete;

    // Where the table is looked for.
    const TableLocations &locations() const { return m_locations; }
    TableLocations &locations() { return m_locations; }

    void setTableName(const QString &name);
    QString tableName() const { return m_tableName; }
    // The file of the open table.
    QString filePath() const { return m_path; }
    // Where the open table was found: the game's own or a player's.
    TableOrigin origin() const { return m_origin; }

    // Opens the named table, found in the folder without regard to case. A
    // missing file is an error and is never created. Record 1 is current.
    void open();
    void close();
    bool isOpen() const;
    // Reads the whole open file through SQLite's quick check and raises
    // StoreError with its first finding when the file is damaged. A damaged
    // file may still open and count, and then give a record one time and
    // "malformed" the next; a table from outside is checked before it is
    // trusted.
    void checkIntegrity();

    int recordCount();
    // Makes record n (from 1) current; when there is no record n the
    // current record stays. A record within the count that cannot be found
    // (a damaged file) raises StoreError.
    void goTo(int recordNumber);
    void first() { goTo(1); }
    int currentRecord() const { return m_currentRecord; }

    // The text of the field at `position` of the current record.
    QString fieldText(int position) const;
    // The field named "Question" of the current record; NULL raises
    // StoreError as in fieldText().
    QString questionText() const;

private:
    // What the record count and record positioning need to know of a table
    // file: how many records it holds and whether its rowids run 1..count
    // without gaps, in which case record n is simply rowid n.
    struct Facts
    {
        int recordCount = 0;
        bool gapless = false;
    };

    const Facts &facts();
    bool loadRecord(int recordNumber);
    void validateSchema();
    [[noreturn]] void fail(const QString &what) const;

    TableLocations m_locations;
    QString m_tableName;
    QString m_path;
    TableOrigin m_origin = TableOrigin::Game;
    std::unique_ptr<SqliteDatabase> m_connection;
    int m_fieldCount = 0;
    int m_questionField = -1;
    int m_currentRecord = 0;
    QStringList m_fields;
    QList<bool> m_fieldIsNull;
    // Counting walks the whole table, so the facts are kept per file and
    // version (path, size, time of the last change) while this object lives;
    // the game's QuestionStore keeps one table for the whole run. The game
    // never writes a table, and a table edited meanwhile is counted again.
    QHash<QString, Facts> m_knownFiles;
};
