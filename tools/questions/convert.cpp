// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert.h"

#include "csvformat.h"
#include "opentdb.h"
#include "tablereader.h"
#include "tablewriter.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

QuestionRecord cleaned(QuestionRecord record)
{
    record.question = CleanImportedText(record.question);
    record.answer = CleanImportedText(record.answer);
    for (QString &wrong : record.wrong)
        wrong = CleanImportedText(wrong);
    return record;
}

QList<QuestionRecord> chosenTriviaQuestions(const ImportOptions &options, ImportSummary &summary)
{
    const TriviaAnswer answer = ReadOpenTriviaAnswer(options.input);
    summary.notMultipleChoice = answer.skipped;
    QList<QuestionRecord> records;
    for (const TriviaItem &item : answer.items) {
        const QString category = MapTriviaCategory(item.category, options.mapping);
        if (category.isEmpty())
            ++summary.unmapped[item.category];
        else if (!options.category.isEmpty() && category != options.category)
            ++summary.otherCategory;
        else
            records.append(item.record);
    }
    if (records.isEmpty() && answer.responseCode != 0)
        throw SourceError(QStringLiteral("%1: no questions to import; the Open Trivia DB answered with response "
                                         "code %2 (1: not enough questions for the query, 5: too many requests)")
                              .arg(options.input, QString::number(answer.responseCode)));
    return records;
}

QString questionCount(int count)
{
    return count == 1 ? QStringLiteral("1 question") : QStringLiteral("%1 questions").arg(count);
}

} // namespace

QString CleanImportedText(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\\s*[\\r\\n]\\s*"));
    return QString(text).replace(lineBreak, QStringLiteral(" ")).trimmed();
}

ImportSummary ImportQuestions(const ImportOptions &options)
{
    ImportSummary summary;
    const QList<QuestionRecord> read = options.format == ImportFormat::Csv ? ReadQuestionCsv(options.input)
                                                                           : chosenTriviaQuestions(options, summary);
    QList<QuestionRecord> records;
    for (const QuestionRecord &record : read)
        records.append(cleaned(record));
    if (records.isEmpty())
        throw SourceError(QStringLiteral("%1: no questions to import%2")
                              .arg(options.input, options.category.isEmpty()
                                                      ? QString()
                                                      : QStringLiteral(" in %1").arg(options.category)));
    WriteQuestionFile(options.output, records);
    summary.written = int(records.size());
    return summary;
}

QStringList SummaryLines(const ImportSummary &summary, const ImportOptions &options)
{
    QStringList lines = {QStringLiteral("%1: %2 written").arg(options.output, questionCount(summary.written))};
    if (summary.notMultipleChoice > 0)
        lines.append(QStringLiteral("%1: left out %2 that are not multiple choice with three wrong answers")
                         .arg(options.input, questionCount(summary.notMultipleChoice)));
    if (summary.otherCategory > 0)
        lines.append(QStringLiteral("%1: left out %2 of other categories than %3")
                         .arg(options.input, questionCount(summary.otherCategory), options.category));
    for (auto it = summary.unmapped.constBegin(); it != summary.unmapped.constEnd(); ++it)
        lines.append(QStringLiteral("%1: left out %2 of \"%3\", which has no category here; "
                                    "--map \"%3=CATEGORY\" takes them")
                         .arg(options.input, questionCount(it.value()), it.key()));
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
