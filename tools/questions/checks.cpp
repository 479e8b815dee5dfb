// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks.h"

#include "judging.h"

#include <QHash>

namespace {

constexpr int FieldCount = 5;

const std::array<const char *, FieldCount> FieldNames = {"the question", "the correct answer", "wrong answer 1",
                                                         "wrong answer 2", "wrong answer 3"};

QString fieldName(int field)
{
    return QString::fromLatin1(FieldNames.at(field));
}

std::array<QString, FieldCount> fieldsOf(const QuestionRecord &record)
{
    return {record.question, record.answer, record.wrong[0], record.wrong[1], record.wrong[2]};
}

// Characters as players count them: a letter outside the Basic Multilingual
// Plane is one character, not two UTF-16 units.
int characterCount(const QString &text)
{
    int count = 0;
    for (const QChar unit : text)
        count += unit.isLowSurrogate() ? 0 : 1;
    return count;
}

QString placeOf(const QList<QuestionRecord> &records, int record, RecordNumbering numbering)
{
    const QuestionRecord &found = records.at(record);
    const int line = found.fieldLines.at(0) > 0 ? found.fieldLines.at(0) : found.line;
    if (numbering == RecordNumbering::SourceLines && line > 0)
        return QStringLiteral("line %1").arg(line);
    return QStringLiteral("record %1").arg(record + 1);
}

class RecordChecker
{
public:
    RecordChecker(const QList<QuestionRecord> &records, RecordNumbering numbering, int requiredRecords)
        : m_records(records)
        , m_numbering(numbering)
        , m_requiredRecords(requiredRecords)
    {
    }

    QList<CheckProblem> run()
    {
        if (m_records.size() < m_requiredRecords)
            m_problems.append({-1, 0, TooFewRecordsMessage(int(m_records.size()), m_requiredRecords)});
        for (int record = 0; record < m_records.size(); ++record)
            checkRecord(record);
        return m_problems;
    }

private:
    void add(int record, int field, const QString &message) { m_problems.append({record, field, message}); }

    void checkRecord(int record)
    {
        const std::array<QString, FieldCount> fields = fieldsOf(m_records.at(record));
        for (int field = 0; field < FieldCount; ++field)
            checkText(record, field, fields.at(field));
        for (int wrong = 2; wrong < FieldCount; ++wrong) {
            for (int other = 1; other < wrong; ++other)
                compareAnswers(record, wrong, other, fields);
        }
        checkRepeat(record, fields.at(0));
    }

    void checkText(int record, int field, const QString &text)
    {
        const int limit = field == 0 ? MaxQuestionLength : MaxAnswerLength;
        const int length = characterCount(text);
        if (text.trimmed().isEmpty())
            add(record, field, QStringLiteral("%1 is empty").arg(fieldName(field)));
        else if (length > limit)
            add(record, field,
                QStringLiteral("%1 is %2 characters long; at most %3 fit on the board")
                    .arg(fieldName(field))
                    .arg(length)
                    .arg(limit));
    }

    // Wrong answer `wrong` against the correct answer or an earlier wrong one.
    void compareAnswers(int record, int wrong, int other, const std::array<QString, FieldCount> &fields)
    {
        const QString &text = fields.at(wrong);
        const QString &otherText = fields.at(other);
        if (text.trimmed().isEmpty() || otherText.trimmed().isEmpty())
            return;
        const QString subject = fieldName(wrong);
        const QString object = fieldName(other);
        if (other == 1 && IsCorrectAnswer(text, otherText))
            add(record, wrong,
                QStringLiteral("%1 is the same as the correct answer, so the game would count it "
                               "as correct")
                    .arg(subject));
        else if (text == otherText)
            add(record, wrong, QStringLiteral("%1 is the same as %2").arg(subject, object));
        else if (AnswersLookTheSame(text, otherText))
            add(record, wrong,
                QStringLiteral("%1 looks the same as %2 to players: they differ only in letter "
                               "case or surrounding spaces")
                    .arg(subject, object));
    }

    void checkRepeat(int record, const QString &question)
    {
        const QString key = question.trimmed().toCaseFolded();
        if (key.isEmpty())
            return;
        const auto first = m_firstAsked.constFind(key);
        if (first == m_firstAsked.constEnd())
            m_firstAsked.insert(key, record);
        else
            add(record, 0,
                QStringLiteral("the question repeats the one of %1").arg(placeOf(m_records, *first, m_numbering)));
    }

    const QList<QuestionRecord> &m_records;
    const RecordNumbering m_numbering;
    const int m_requiredRecords;
    QList<CheckProblem> m_problems;
    QHash<QString, int> m_firstAsked; // question as compared -> its first record
};

} // namespace

bool AnswersLookTheSame(const QString &one, const QString &other)
{
    return one.trimmed().compare(other.trimmed(), Qt::CaseInsensitive) == 0;
}

QList<CheckProblem> CheckRecords(const QList<QuestionRecord> &records, RecordNumbering numbering, int requiredRecords)
{
    return RecordChecker(records, numbering, requiredRecords).run();
}

QString TooFewRecordsMessage(int count, int required)
{
    if (required == MaxQuestionsPerCategory)
        return QStringLiteral("too few records (%1); a game can ask up to %2 questions of a category, so at least %2 "
                              "are needed")
            .arg(count)
            .arg(required);
    return QStringLiteral("too few records (%1); a game asks at least %2 questions of a category").arg(count).arg(required);
}

QString ProblemLine(const QString &path, const QList<QuestionRecord> &records, const CheckProblem &problem,
                    RecordNumbering numbering)
{
    if (problem.record < 0)
        return QStringLiteral("%1: %2").arg(path, problem.message);
    const QuestionRecord &record = records.at(problem.record);
    const int line = record.fieldLines.at(problem.field) > 0 ? record.fieldLines.at(problem.field) : record.line;
    if (numbering == RecordNumbering::SourceLines && line > 0)
        return QStringLiteral("%1:%2: %3").arg(path, QString::number(line), problem.message);
    return QStringLiteral("%1: record %2: %3").arg(path, QString::number(problem.record + 1), problem.message);
}
