// SPDX-License-Identifier: GPL-3.0-or-later
#include "choicequestion.h"

#include "checks.h"
#include "convert.h"

namespace {

// The reason a text does not fit the board, or empty.
QString lengthProblem(const QString &what, const QString &text, int limit)
{
    if (text.isEmpty())
        return QStringLiteral("%1 is empty").arg(what);
    if (text.size() > limit)
        return QStringLiteral("%1 is %2 characters long; the board has room for %3")
            .arg(what)
            .arg(text.size())
            .arg(limit);
    return {};
}

// The wrong answers worth keeping of many: no empty one, none twice, none
// equal to the right answer (letter case aside).
QStringList distinctWrong(const QString &right, const QStringList &wrong)
{
    QStringList kept;
    for (const QString &answer : wrong) {
        const bool repeat = answer.compare(right, Qt::CaseInsensitive) == 0 || kept.contains(answer, Qt::CaseInsensitive);
        if (!answer.isEmpty() && !repeat)
            kept.append(answer);
    }
    return kept;
}

QString firstProblem(const QString &text, const QString &right, const QStringList &wrong)
{
    QString problem = lengthProblem(QStringLiteral("the question"), text, MaxQuestionLength);
    if (problem.isEmpty())
        problem = lengthProblem(QStringLiteral("the right answer"), right, MaxAnswerLength);
    for (int index = 0; problem.isEmpty() && index < wrong.size(); ++index)
        problem = lengthProblem(QStringLiteral("wrong answer %1").arg(index + 1), wrong.at(index), MaxAnswerLength);
    return problem;
}

} // namespace

void KeepChoiceQuestion(ReadQuestions &read, const ChoiceQuestion &question)
{
    const QString text = CleanImportedText(question.text);
    const QString right = CleanImportedText(question.right);
    QStringList wrong;
    for (const QString &answer : question.wrong)
        wrong.append(CleanImportedText(answer));
    const int answers = int(wrong.size()) + 1;
    if (answers < 4) {
        read.leftOut.append({question.line, QStringLiteral("it has %1 answers; the game asks with four, the right "
                                                           "one and three wrong")
                                                .arg(answers)});
        return;
    }
    if (answers > 4) {
        const QStringList kept = distinctWrong(right, wrong);
        if (kept.size() != 3) {
            read.leftOut.append({question.line, QStringLiteral("it has %1 answers; the game asks with four, the "
                                                               "right one and three wrong")
                                                    .arg(answers)});
            return;
        }
        read.notes.append(QStringLiteral("line %1: of %2 answers, the right one and three different wrong ones are "
                                         "kept")
                              .arg(question.line)
                              .arg(answers));
        wrong = kept;
    }
    const QString problem = firstProblem(text, right, wrong);
    if (!problem.isEmpty()) {
        read.leftOut.append({question.line, problem});
        return;
    }
    QuestionRecord record;
    record.question = text;
    record.answer = right;
    for (int index = 0; index < 3; ++index)
        record.wrong[index] = wrong.at(index);
    record.line = question.line;
    read.records.append(record);
}

QString LastCategoryPart(const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return parts.isEmpty() ? QString() : parts.constLast().trimmed();
}

void NameCategory(ReadQuestions &read, const QString &category)
{
    if (category.isEmpty() || category == read.category)
        return;
    if (read.category.isEmpty()) {
        read.category = category;
        read.notes.append(QStringLiteral("category: %1").arg(category));
        return;
    }
    read.notes.append(QStringLiteral("the file names another category too, %1; its questions are read as %2")
                          .arg(category, read.category));
}
