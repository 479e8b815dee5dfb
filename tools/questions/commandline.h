// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <stdexcept>

// A command line the tool cannot follow, with a message that says why.
class UsageError : public std::runtime_error
{
public:
    explicit UsageError(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
    QString message() const { return QString::fromStdString(what()); }
};

enum class ImportFormat { Csv, OpenTrivia };

// What `import` is asked to do.
struct ImportOptions
{
    ImportFormat format = ImportFormat::Csv;
    QString input;
    QString output; // a question table (.db) or source (.txt)
    QString category; // our category to keep, empty for all
    QHash<QString, QString> mapping; // Open Trivia DB category -> ours, empty to leave it out
};

// Reads the arguments that follow "import":
//   --from csv|opentdb INPUT --to OUTPUT [--category NAME] [--map SRC=DEST]...
// in any order, --map once for each category. Throws UsageError.
ImportOptions ParseImportArguments(const QStringList &arguments);

// Throws UsageError unless every argument names a question table (.db) or
// source (.txt), and there is at least one.
void CheckCheckArguments(const QStringList &files);

// Throws UsageError unless `arguments` are a question table (.db) and a CSV
// file (.csv).
void CheckExportArguments(const QStringList &arguments);
