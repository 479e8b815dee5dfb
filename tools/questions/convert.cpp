// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert.h"

#include "console.h"
#include "csvformat.h"
#include "detectformat.h"
#include "opentdb.h"
#include "tablefolder.h"
#include "tablereader.h"
#include "tablewriter.h"

#include <QFileInfo>
#include <QRegularExpression>

QString QuestionCount(int count)
{
    return CountOf(count, QStringLiteral("question"), QStringLiteral("questions"));
}

QString CleanImportedText(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\\s*[\\r\\n]\\s*"));
    return QString(text).replace(lineBreak, QStringLiteral(" ")).trimmed();
}

QuestionRecord CleanImportedRecord(QuestionRecord record)
{
    record.question = CleanImportedText(record.question);
    record.answer = CleanImportedText(record.answer);
    for (QString &wrong : record.wrong)
        wrong = CleanImportedText(wrong);
    return record;
}

TriviaSelection SelectTriviaQuestions(const QString &input, const QHash<QString, QString> &mapping,
                                      const QString &category)
{
    const TriviaAnswer answer = ReadOpenTriviaAnswer(input);
    TriviaSelection selection;
    selection.summary.notMultipleChoice = answer.skipped;
    for (const TriviaItem &item : answer.items) {
        const QString ours = MapTriviaCategory(item.category, mapping);
        if (ours.isEmpty()) {
            ++selection.summary.unmapped[item.category];
        } else if (!category.isEmpty() && ours != category) {
            ++selection.summary.otherCategory;
        } else {
            selection.byCategory[ours].append(CleanImportedRecord(item.record));
            selection.all.append(selection.byCategory[ours].constLast());
        }
    }
    if (selection.byCategory.isEmpty() && answer.responseCode != 0)
        throw SourceError(QStringLiteral("%1: no questions to import; the Open Trivia DB answered with response "
                                         "code %2 (1: not enough questions for the query, 5: too many requests)")
                              .arg(input, QString::number(answer.responseCode)));
    return selection;
}

namespace {

// The format of `input` as its content tells.
ImportFormat detectedFormat(const QString &input)
{
    switch (DetectQuestionFileFormatOf(input)) {
    case QuestionFileFormat::Csv:
        return ImportFormat::Csv;
    case QuestionFileFormat::OpenTrivia:
        return ImportFormat::OpenTrivia;
    case QuestionFileFormat::Gift:
        return ImportFormat::Gift;
    case QuestionFileFormat::Aiken:
        return ImportFormat::Aiken;
    case QuestionFileFormat::MoodleXml:
        return ImportFormat::MoodleXml;
    default:
        throw SourceError(QStringLiteral("%1: not a file import reads (CSV, Open Trivia DB, GIFT, Aiken or Moodle "
                                         "XML); a question table or source is installed as it is")
                              .arg(input));
    }
}

QuestionFileFormat quizFormat(ImportFormat format)
{
    return format == ImportFormat::Gift    ? QuestionFileFormat::Gift
           : format == ImportFormat::Aiken ? QuestionFileFormat::Aiken
                                           : QuestionFileFormat::MoodleXml;
}

// The questions of a GIFT, Aiken or Moodle XML file left out, a line each,
// to come before the message that none is left.
QString leftOutRowLines(const ImportSummary &summary, const QString &input)
{
    ImportSummary rows;
    rows.leftOutRows = summary.leftOutRows;
    QString lines;
    for (const QString &line : LeftOutLines(rows, input, QString()))
        lines += line + QLatin1Char('\n');
    return lines;
}

} // namespace

ImportSummary ImportQuestions(const ImportOptions &options)
{
    TriviaSelection selection;
    const ImportFormat format = options.format == ImportFormat::Detected ? detectedFormat(options.input)
                                                                         : options.format;
    CheckSingleCategoryImport(options, format);
    if (format == ImportFormat::Gift || format == ImportFormat::Aiken || format == ImportFormat::MoodleXml) {
        const ReadQuestions read = ReadQuizFile(options.input, quizFormat(format));
        selection.all = read.records;
        selection.summary.leftOutRows = read.leftOut;
        selection.summary.notes = read.notes;
    } else if (format == ImportFormat::Csv) {
        for (const QuestionRecord &record : ReadQuestionCsv(options.input))
            selection.all.append(CleanImportedRecord(record));
    } else {
        selection = SelectTriviaQuestions(options.input, options.mapping, options.category);
    }
    if (selection.all.isEmpty())
        throw SourceError(leftOutRowLines(selection.summary, options.input)
                          + QStringLiteral("%1: no questions to import%2")
                              .arg(options.input, options.category.isEmpty()
                                                      ? QString()
                                                      : QStringLiteral(" in %1").arg(options.category)));
    ImportSummary summary = selection.summary;
    if (options.toFolder) {
        for (auto it = selection.byCategory.cbegin(); it != selection.byCategory.cend(); ++it)
            summary.written.append({PutCategoryTable(QDir(options.output), it.key(), it.value()),
                                    int(it.value().size())});
        return summary;
    }
    WriteQuestionFile(options.output, selection.all);
    summary.written.append({options.output, int(selection.all.size())});
    return summary;
}

QStringList SummaryLines(const ImportSummary &summary, const ImportOptions &options)
{
    QStringList lines;
    for (const WrittenFile &file : summary.written)
        lines.append(QStringLiteral("%1: %2 written").arg(file.path, QuestionCount(file.questions)));
    return lines + LeftOutLines(summary, options.input, options.category);
}

QStringList LeftOutLines(const ImportSummary &summary, const QString &input, const QString &category)
{
    QStringList lines;
    for (const QString &note : summary.notes)
        lines.append(QStringLiteral("%1: %2").arg(input, note));
    for (const LeftOutRow &row : summary.leftOutRows)
        lines.append(QStringLiteral("%1:%2: left out: %3").arg(input).arg(row.line).arg(row.reason));
    if (summary.notMultipleChoice > 0)
        lines.append(QStringLiteral("%1: left out %2 that %3 not multiple choice with three wrong answers")
                         .arg(input, QuestionCount(summary.notMultipleChoice),
                              summary.notMultipleChoice == 1 ? QStringLiteral("is") : QStringLiteral("are")));
    if (summary.otherCategory > 0)
        lines.append(QStringLiteral("%1: left out %2 of other categories than %3")
                         .arg(input, QuestionCount(summary.otherCategory), category));
    for (auto it = summary.unmapped.constBegin(); it != summary.unmapped.constEnd(); ++it)
        lines.append(QStringLiteral("%1: left out %2 of \"%3\", which has no category here; "
                                    "--map \"%3=CATEGORY\" takes them")
                         .arg(input, QuestionCount(it.value()), it.key()));
    return lines;
}

void WriteQuestionFile(const QString &path, const QList<QuestionRecord> &records)
{
    if (QFileInfo(path).suffix().toLower() == QLatin1String("txt"))
        WriteQuestionSource(path, records);
    else
        WriteQuestionTable(path, records);
}

void ExportQuestionTable(const QString &table, const QString &csv)
{
    WriteQuestionCsv(csv, ReadQuestionTable(table));
}
