// SPDX-License-Identifier: GPL-3.0-or-later
// list: which table the game will use for each category, as the game itself
// looks for them, and whether each passes the check.
#include "commands.h"

#include "categorynames.h"
#include "commandline.h"
#include "console.h"
#include "filecheck.h"
#include "folderfiles.h"
#include "questionsource.h"
#include "tablecheck.h"
#include "tablelocations.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

bool holdsTables(const QDir &folder)
{
    const QStringList names = OurCategoryNames();
    return std::any_of(names.cbegin(), names.cend(), [&folder](const QString &name) {
        return !FindFileIgnoringCase(folder, OurCategoryTableName(name)).isEmpty();
    });
}

// The game's own folder: the one named, else where an installation keeps the
// tables beside the tool (PREFIX/bin and PREFIX/share/askwright), else the
// build's ready-to-run folder (BUILD/tools/questions and BUILD/game).
QString gameFolder(const ListOptions &options)
{
    if (!options.gameFolder.isEmpty())
        return QDir(options.gameFolder).absolutePath();
    const QDir tool(QCoreApplication::applicationDirPath());
    for (const QString &candidate : {QStringLiteral("../share/askwright"), QStringLiteral("../../game")}) {
        if (holdsTables(QDir(tool.filePath(candidate))))
            return QDir::cleanPath(tool.filePath(candidate));
    }
    throw SourceError(QStringLiteral("the game's own tables are neither in %1 nor in %2; name their folder with "
                                     "--game-dir DIR")
                          .arg(QDir::cleanPath(tool.filePath(QStringLiteral("../share/askwright"))),
                               QDir::cleanPath(tool.filePath(QStringLiteral("../../game")))));
}

QString originName(TableOrigin origin)
{
    switch (origin) {
    case TableOrigin::User:
        return QStringLiteral("yours");
    case TableOrigin::QuestionsOption:
        return QStringLiteral("--questions");
    case TableOrigin::Game:
        break;
    }
    return QStringLiteral("game's own");
}

// One category's line: name, whose table, how many questions, whether it
// passes the check, and the table's path.
QString categoryLine(const QString &category, const TableLocation &location)
{
    const QString name = category.leftJustified(19);
    if (location.path.isEmpty())
        return name + QStringLiteral("no table");
    const FileCheck check = CheckQuestionFile(location.path);
    const int problems = int(check.problems.size());
    return name + originName(location.origin).leftJustified(13)
           + CountOf(check.recordCount, QStringLiteral("question"), QStringLiteral("questions")).rightJustified(15)
           + QStringLiteral("  ")
           + (problems == 0 ? QStringLiteral("ok") : CountOf(problems, QStringLiteral("problem"),
                                                              QStringLiteral("problems")))
                 .leftJustified(12)
           + location.path;
}

} // namespace

int RunList(const QStringList &arguments)
{
    const ListOptions options = ParseListArguments(arguments);
    TableLocations locations{QDir(gameFolder(options))};
    if (!options.questionsFolder.isEmpty())
        locations.addFolder(QDir(options.questionsFolder), TableOrigin::QuestionsOption);
    locations.addFolder(QDir(TableLocations::userQuestionFolder()), TableOrigin::User);
    // The game passes over tables it cannot play; so does the list.
    const QList<RefusedTable> refused = RefuseUnplayableTables(locations);
    for (const QString &category : OurCategoryNames())
        out() << categoryLine(category, locations.locate(OurCategoryTableName(category))) << '\n';
    for (const RefusedTable &table : refused)
        out() << table.path << ": not used: " << table.reason << '\n';
    return Success;
}
