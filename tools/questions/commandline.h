// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "askwrighterror.h"
#include "languagewords.h"

#include <QHash>
#include <QString>
#include <QStringList>

// A command line the tool cannot follow, with a message that says why.
class UsageError : public AskwrightError
{
public:
    using AskwrightError::AskwrightError;
};

// The formats `import` reads; Detected when --from is not given and the
// file's content tells.
enum class ImportFormat { Csv, OpenTrivia, Gift, Aiken, MoodleXml, Detected };

// What `import` is asked to do.
struct ImportOptions
{
    ImportFormat format = ImportFormat::Csv;
    QString input;
    QString output; // a question table (.db) or source (.txt), or a folder
    bool toFolder = false; // one table per category in the folder `output`
    QString category; // our category to keep, empty for all
    QHash<QString, QString> mapping; // Open Trivia DB category -> ours, empty to leave it out
};

// Reads the arguments that follow "import":
//   [--from csv|opentdb|gift|aiken|moodle] INPUT --to OUTPUT [--category NAME] [--map SRC=DEST]...
// in any order, --map once for each category. OUTPUT is a folder when it
// ends in "/" or is one. Throws UsageError.
ImportOptions ParseImportArguments(const QStringList &arguments);

// Throws UsageError when `options` ask for what only an Open Trivia DB
// answer has (categories to choose, a table per category) from a file of
// `format`, which holds one category's questions.
void CheckSingleCategoryImport(const ImportOptions &options, ImportFormat format);

// What `install` is asked to do.
struct InstallOptions
{
    QString source; // a table (.db), source (.txt), CSV file or Open Trivia DB answer (.json)
    QString category; // our name; empty for an answer filed under every category it maps to
    QString folder; // where the tables go
    QHash<QString, QString> mapping; // as for ImportOptions
};

// Reads the arguments that follow "install":
//   SOURCE [--category NAME] [--to DIR] [--map SRC=DEST]...
// DIR is the user's question folder unless given. Throws UsageError.
InstallOptions ParseInstallArguments(const QStringList &arguments);

// What `uninstall` is asked to do: --category NAME [--to DIR].
struct UninstallOptions
{
    QString category;
    QString folder;
};
UninstallOptions ParseUninstallArguments(const QStringList &arguments);

// What `list` is asked to do: [--game-dir DIR] [--questions DIR].
struct ListOptions
{
    QString gameFolder; // empty to look for it beside the tool
    QString questionsFolder; // a folder the game is started with, or empty
};
ListOptions ParseListArguments(const QStringList &arguments);

// Our category named `name` (see OurCategoryName); throws UsageError naming
// `option` and the seven categories for any other name.
QString CategoryArgument(const QString &name, const QString &option);

// What `check` is asked to do.
struct CheckOptions
{
    bool strict = false; // warnings fail the check too
    CheckLanguage language = CheckLanguage::English; // the language the questions are written in
    QStringList files;
};

// Reads the arguments that follow "check": [--strict] [--language CODE]
// FILE... in any order, CODE one of en, de, fr and es. Throws UsageError.
CheckOptions ParseCheckArguments(const QStringList &arguments);

// Throws UsageError unless every argument names a question table (.db) or
// source (.txt), and there is at least one.
void CheckCheckArguments(const QStringList &files);

// Throws UsageError unless `arguments` are a question table (.db) and a CSV
// file (.csv).
void CheckExportArguments(const QStringList &arguments);
