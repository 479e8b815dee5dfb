// SPDX-License-Identifier: GPL-3.0-or-later
// install and uninstall: a player's table for one category, or several from
// one Open Trivia DB answer, in the user's question folder or a class folder.
#include "commands.h"

#include "checkreport.h"
#include "commandline.h"
#include "console.h"
#include "convert.h"
#include "csvformat.h"
#include "filecheck.h"
#include "gamesession.h"
#include "tablefolder.h"
#include "tablelocations.h"

#include <QFileInfo>

namespace {

// The questions meant for one category.
struct Batch
{
    QString category; // our name
    QuestionFile file;
};

QString suffixOf(const QString &path)
{
    return QFileInfo(path).suffix().toLower();
}

// A table, source or CSV file, all for the one category named.
Batch readSingle(const InstallOptions &options)
{
    const QString suffix = suffixOf(options.source);
    Batch batch{options.category, {}};
    if (suffix == QLatin1String("csv")) {
        batch.file.path = options.source;
        for (const QuestionRecord &record : ReadQuestionCsv(options.source))
            batch.file.records.append(CleanImportedRecord(record));
    } else if (suffix == QLatin1String("db") || suffix == QLatin1String("txt")) {
        batch.file = ReadQuestionFile(options.source);
        if (!batch.file.readError.isEmpty())
            throw SourceError(batch.file.readError);
    } else {
        throw UsageError(QStringLiteral("%1: install takes a question table (.db), source (.txt), CSV file (.csv) or "
                                        "Open Trivia DB answer (.json)")
                             .arg(options.source));
    }
    return batch;
}

// An Open Trivia DB answer, one batch for each category it fills.
QList<Batch> readTrivia(const InstallOptions &options, QStringList &leftOut)
{
    const TriviaSelection selection = SelectTriviaQuestions(options.source, options.mapping, options.category);
    leftOut = LeftOutLines(selection.summary, options.source, options.category);
    QList<Batch> batches;
    for (auto it = selection.byCategory.cbegin(); it != selection.byCategory.cend(); ++it) {
        QuestionFile file;
        file.path = QStringLiteral("%1 [%2]").arg(options.source, it.key());
        file.numbering = RecordNumbering::TableRecords;
        file.records = it.value();
        batches.append({it.key(), file});
    }
    if (batches.isEmpty())
        throw SourceError(QStringLiteral("%1: no questions to install").arg(options.source));
    return batches;
}

// A class's table need not hold enough for the longest game.
QString shortTableWarning(const Batch &batch)
{
    const int count = int(batch.file.records.size());
    return QStringLiteral("%1: warning: %2 questions are enough for games of up to %2 questions per category; a "
                          "game can ask up to %3")
        .arg(batch.file.path)
        .arg(count)
        .arg(MaxQuestionsPerCategory);
}

// Checks every batch; true when they may be installed.
bool checkBatches(const QList<Batch> &batches)
{
    QList<QuestionFile> files;
    for (const Batch &batch : batches)
        files.append(batch.file);
    CheckResult result = CheckQuestionFiles(files, MinQuestionsPerCategory);
    for (int index = 0; index < batches.size(); ++index) {
        const qsizetype count = batches.at(index).file.records.size();
        if (count >= MinQuestionsPerCategory && count < MaxQuestionsPerCategory)
            result.files[index].warnings.prepend(shortTableWarning(batches.at(index)));
    }
    for (const QString &line : CheckReportLines(result))
        out() << line << '\n';
    return result.problemCount() == 0;
}

bool isUserFolder(const QString &folder)
{
    return QDir(folder) == QDir(TableLocations::userQuestionFolder());
}

} // namespace

int RunInstall(const QStringList &arguments)
{
    const InstallOptions options = ParseInstallArguments(arguments);
    QStringList leftOut;
    const QList<Batch> batches = suffixOf(options.source) == QLatin1String("json") ? readTrivia(options, leftOut)
                                                                                    : QList<Batch>{readSingle(options)};
    for (const QString &line : leftOut)
        out() << line << '\n';
    if (!checkBatches(batches)) {
        err() << options.source << ": nothing installed; mend the problems above first\n";
        return Problems;
    }
    for (const Batch &batch : batches) {
        const QString path = PutCategoryTable(QDir(options.folder), batch.category, batch.file.records);
        out() << batch.category << ": " << QuestionCount(int(batch.file.records.size())) << " installed as " << path
              << '\n';
    }
    if (isUserFolder(options.folder))
        out() << "The game uses them from its next start.\n";
    else
        out() << "The game uses them when started with: askwright --questions " << options.folder << '\n';
    return Success;
}

int RunUninstall(const QStringList &arguments)
{
    const UninstallOptions options = ParseUninstallArguments(arguments);
    const QStringList removed = RemoveCategoryTables(QDir(options.folder), options.category);
    if (removed.isEmpty()) {
        err() << options.category << ": there is no table of yours to remove in " << options.folder << '\n';
        return Problems;
    }
    for (const QString &path : removed)
        out() << options.category << ": removed " << path << '\n';
    if (isUserFolder(options.folder))
        out() << "From its next start the game asks its own " << options.category << " questions again.\n";
    return Success;
}
