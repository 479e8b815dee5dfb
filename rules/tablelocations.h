// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language.h"

#include <QDir>
#include <QList>
#include <QSet>
#include <QString>

// Where a category's table comes from.
enum class TableOrigin {
    Game, // the game's own folder (its working folder)
    User, // the user's question folder
    QuestionsOption, // the folder named on the command line
};

struct TableLocation
{
    QString path; // empty when no place holds the table
    TableOrigin origin = TableOrigin::Game;
};

// Where each category's table is found. Players may put tables of their own
// in the folder named on the command line or in their question folder; a
// table there replaces the game's own for that one category, the others
// still come from the game's folder. Names match without regard to case.
class TableLocations
{
public:
    explicit TableLocations(const QDir &gameFolder);

    // Adds a folder looked in before the game's own, after those added
    // before it.
    void addFolder(const QDir &folder, TableOrigin origin);

    // The game's own tables come from the language's folder beside the
    // game when it has the table, else the English one serves; English
    // until set.
    void setLanguage(const QString &language) { m_language = language; }
    const QString &language() const { return m_language; }

    // The first place that holds `tableName`, or the game's folder with an
    // empty path when none does.
    TableLocation locate(const QString &tableName) const;

    // Stops using the table at `path` (one that cannot be played), so the
    // next place in line serves its category.
    void refuse(const QString &path);

    const QDir &gameFolder() const { return m_gameFolder; }

    // The user's question folder: askwright/questions in the user's data
    // folder ($XDG_DATA_HOME, by default ~/.local/share).
    static QString userQuestionFolder();

private:
    struct Folder
    {
        QDir dir;
        TableOrigin origin;
    };
    QDir m_gameFolder;
    QString m_language = EnglishLanguage;
    QList<Folder> m_folders; // looked in first, in order
    QSet<QString> m_refused;
};
