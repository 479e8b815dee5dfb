// SPDX-License-Identifier: GPL-3.0-or-later
// askwright-questions: makes, checks, imports, exports and installs question
// tables for Askwright.

#include "allowlist.h"
#include "checkreport.h"
#include "commandline.h"
#include "commands.h"
#include "console.h"
#include "convert.h"
#include "filecheck.h"
#include "questionsource.h"
#include "tablewriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

int usage()
{
    err() << "usage: askwright-questions build SOURCE-FOLDER TABLE-FOLDER\n"
             "       askwright-questions check [--strict] [--language CODE] FILE...\n"
             "       askwright-questions import --from csv|opentdb INPUT --to OUTPUT\n"
             "                                  [--category NAME] [--map \"SOURCE NAME=CATEGORY\"]...\n"
             "       askwright-questions export TABLE.db OUTPUT.csv\n"
             "       askwright-questions install SOURCE [--category NAME] [--to DIR] [--map ...]...\n"
             "       askwright-questions uninstall --category NAME [--to DIR]\n"
             "       askwright-questions list [--game-dir DIR] [--questions DIR]\n"
             "  build      turns every question source (*.txt) of SOURCE-FOLDER into the\n"
             "             question table of the same name (*.db) in TABLE-FOLDER\n"
             "  check      checks question tables (*.db) and sources (*.txt) and lists every\n"
             "             problem, then every warning (answers given away, questions asked\n"
             "             again in any of the files); exit status 1 when there are problems,\n"
             "             or with --strict warnings; allowed-warnings.txt beside a file names\n"
             "             records whose warnings are kept: \"QUESTION | REASON\" a line;\n"
             "             --language CODE (en, de, fr or es; en unless given) is the language\n"
             "             of the questions, whose letter case, accents, small words and\n"
             "             endings the warnings ignore\n"
             "  import     makes a question table (OUTPUT.db) or source (OUTPUT.txt) from a\n"
             "             CSV file with the header Question,Answer,Wrong1,Wrong2,Wrong3 or\n"
             "             from an Open Trivia DB answer (JSON), or into a folder (OUTPUT/)\n"
             "             one table per category; --category keeps only the questions of one\n"
             "             category, --map files an Open Trivia DB category under one of\n"
             "             ours (Arts & Literature, Entertainment, Geography, History, Music,\n"
             "             Science, Sports), or leaves it out with nothing after the \"=\"\n"
             "  export     writes a question table as a CSV file with that header\n"
             "  install    checks SOURCE (a .db, .txt, .csv or Open Trivia DB .json file) and\n"
             "             makes it the table of category NAME in your question folder, or\n"
             "             in DIR; a .json file without --category fills every category\n"
             "             it has questions for\n"
             "  uninstall  removes your table of category NAME, so the game's own is used\n"
             "  list       shows the table the game uses for each category, its questions\n"
             "             and whether it passes the check\n";
    return Usage;
}

int build(const QStringList &arguments)
{
    if (arguments.size() != 2)
        return usage();
    const QString &sourceFolder = arguments.at(0);
    const QString &tableFolder = arguments.at(1);
    QFileInfoList files = QDir(sourceFolder).entryInfoList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    files.removeIf([](const QFileInfo &file) { return IsAllowListFile(file.fileName()); });
    if (files.isEmpty()) {
        err() << sourceFolder << ": no question sources (*.txt) found\n";
        return Problems;
    }
    if (!QDir().mkpath(tableFolder)) {
        err() << tableFolder << ": the folder cannot be made\n";
        return Problems;
    }
    for (const QFileInfo &file : files) {
        const QList<QuestionRecord> records = ReadQuestionSource(file.filePath());
        WriteQuestionTable(QDir(tableFolder).filePath(file.completeBaseName() + QStringLiteral(".db")), records);
    }
    return Success;
}

// The allow-list is read beside the sources it serves; named among them (as
// "*.txt" names it) it is no source.
int check(const QStringList &arguments)
{
    CheckOptions options = ParseCheckArguments(arguments);
    options.files.removeIf([](const QString &file) { return IsAllowListFile(file); });
    CheckCheckArguments(options.files);
    QList<QuestionFile> read;
    for (const QString &file : options.files)
        read.append(ReadQuestionFile(file));
    const CheckResult result = CheckQuestionFiles(read, MaxQuestionsPerCategory, options.language);
    for (const QString &line : CheckReportLines(result))
        out() << line << '\n';
    const bool failed = result.problemCount() > 0 || (options.strict && result.warningCount() > 0);
    return failed ? Problems : Success;
}

int importQuestions(const QStringList &arguments)
{
    const ImportOptions options = ParseImportArguments(arguments);
    const ImportSummary summary = ImportQuestions(options);
    for (const QString &line : SummaryLines(summary, options))
        out() << line << '\n';
    return Success;
}

int exportTable(const QStringList &arguments)
{
    CheckExportArguments(arguments);
    ExportQuestionTable(arguments.at(0), arguments.at(1));
    return Success;
}

using Command = int (*)(const QStringList &);

Command commandNamed(const QString &name)
{
    if (name == QLatin1String("build"))
        return build;
    if (name == QLatin1String("check"))
        return check;
    if (name == QLatin1String("import"))
        return importQuestions;
    if (name == QLatin1String("export"))
        return exportTable;
    if (name == QLatin1String("install"))
        return RunInstall;
    if (name == QLatin1String("uninstall"))
        return RunUninstall;
    if (name == QLatin1String("list"))
        return RunList;
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    const Command command = commandNamed(arguments.value(0));
    if (command == nullptr)
        return usage();
    try {
        return command(arguments.mid(1));
    } catch (const UsageError &error) {
        err() << "askwright-questions: " << error.message() << '\n';
        return usage();
    } catch (const SourceError &error) {
        err() << error.message() << '\n';
        return Problems;
    }
}
