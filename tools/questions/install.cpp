// SPDX-License-Identifier: GPL-3.0-or-later
// install and uninstall: a player's table for one category, or several from
// one Open Trivia DB answer, in the user's question folder or a class folder.
#include "commands.h"

#include "checkreport.h"
#include "commandline.h"
#include "console.h"
#include "convert.h"
#include "csvformat.h"
#include "detectformat.h"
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

// A GIFT, Aiken or Moodle XML file's questions; each question left out
// goes to `leftOut` with its line and reason.
QuestionFile readQuizFile(const QString &path, QuestionFileFormat format, QStringList &leftOut)
{
    const ReadQuestions read = ReadQuizFile(path, format);
    for (const QString &note : read.notes)
        out() << path << ": " << note << '\n';
    for (const LeftOutRow &row : read.leftOut)
        leftOut.append(QStringLiteral("%1:%2: left out: %3").arg(path).arg(row.line).arg(row.reason));
    QuestionFile file;
    file.path = path;
    file.records = read.records;
    return file;
}

// A table, source, CSV, GIFT, Aiken or Moodle XML file, all for the one
// category named, told apart by what it holds. The questions of the file
// that are left out go to `leftOut`.
Batch readSingle(const InstallOptions &options, QStringList &leftOut)
{
    const QuestionFileFormat format = DetectQuestionFileFormatOf(options.source);
    Batch batch{options.category, {}};
    if (format == QuestionFileFormat::Gift || format == QuestionFileFormat::Aiken
        || format == QuestionFileFormat::MoodleXml) {
        batch.file = readQuizFile(options.source, format, leftOut);
    } else if (format == QuestionFileFormat::Csv) {
        batch.file.path = options.source;
        for (const QuestionRecord &record : ReadQuestionCsv(options.source))
            batch.file.records.append(CleanImportedRecord(record));
    } else if (format == QuestionFileFormat::Table || format == QuestionFileFormat::Source) {
        batch.file = ReadQuestionFile(options.source);
        if (!batch.file.readError.isEmpty())
            throw SourceError(batch.file.readError);
    } else {
        throw UsageError(QStringLiteral("%1: install takes a question table (.db), source (.txt), CSV file (.csv), "
                                        "Open Trivia DB answer (.json), or a GIFT, Aiken or Moodle XML file")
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
    // Questions a GIFT, Aiken or Moodle XML file holds and the game cannot
    // ask stop the install as problems do: the teacher mends the file.
    QStringList leftOutRows;
    const QList<Batch> batches = suffixOf(options.source) == QLatin1String("json")
                                     ? readTrivia(options, leftOut)
                                     : QList<Batch>{readSingle(options, leftOutRows)};
    for (const QString &line : leftOut + leftOutRows)
        out() << line << '\n';
    const bool checked = checkBatches(batches);
    if (!checked || !leftOutRows.isEmpty()) {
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
