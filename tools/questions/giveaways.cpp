// SPDX-License-Identifier: GPL-3.0-or-later
#include "giveaways.h"

#include <QSet>

namespace {

QStringList contentStemsOf(const QString &text, CheckLanguage language)
{
    QStringList stems;
    for (const CheckWord &word : CheckWordsOf(text, language)) {
        if (!word.small)
            stems.append(word.stem);
    }
    return stems;
}

// True when `part` occurs in `whole` as a run of whole words.
bool holdsWords(const QStringList &whole, const QStringList &part)
{
    if (part.isEmpty() || part.size() > whole.size())
        return false;
    for (qsizetype start = 0; start + part.size() <= whole.size(); ++start) {
        if (whole.mid(start, part.size()) == part)
            return true;
    }
    return false;
}

// The question's words, as written, that only the correct answer shares.
QStringList sharedWords(const QuestionRecord &record, CheckLanguage language)
{
    const QStringList answerStems = contentStemsOf(record.answer, language);
    QSet<QString> wrongStems;
    for (const QString &wrong : record.wrong) {
        for (const QString &stem : contentStemsOf(wrong, language))
            wrongStems.insert(stem);
    }
    QStringList shared;
    QSet<QString> seen;
    for (const CheckWord &word : CheckWordsOf(record.question, language)) {
        if (word.small || seen.contains(word.stem) || wrongStems.contains(word.stem)
            || !answerStems.contains(word.stem))
            continue;
        seen.insert(word.stem);
        shared.append(QStringLiteral("\"%1\"").arg(word.written));
    }
    return shared;
}

QString sharedWordsMessage(const QStringList &shared)
{
    if (shared.size() == 1)
        return QStringLiteral("the question's word %1 is in the correct answer and in no wrong answer, which gives "
                              "the answer away")
            .arg(shared.first());
    return QStringLiteral("the question's words %1 are in the correct answer and in no wrong answer, which gives "
                          "the answer away")
        .arg(shared.join(QStringLiteral(", ")));
}

// A wrong answer that holds the correct one, or is held in it, lets a player
// reason from the answers alone, and is often right in its own way.
void addContainedAnswers(const QuestionRecord &record, int index, CheckLanguage language,
                         QList<CheckProblem> &warnings)
{
    const QStringList answer = WordsOf(record.answer, language);
    for (int wrong = 0; wrong < 3; ++wrong) {
        const QString &text = record.wrong.at(wrong);
        if (AnswersLookTheSame(text, record.answer)) // already an error of its own
            continue;
        const QStringList words = WordsOf(text, language);
        const QString quoted = QStringLiteral("wrong answer %1 \"%2\"").arg(wrong + 1).arg(text.trimmed());
        if (holdsWords(words, answer))
            warnings.append({index, 2 + wrong,
                             QStringLiteral("%1 holds the correct answer \"%2\" as a whole word")
                                 .arg(quoted, record.answer.trimmed())});
        else if (holdsWords(answer, words))
            warnings.append({index, 2 + wrong,
                             QStringLiteral("%1 is part of the correct answer \"%2\"")
                                 .arg(quoted, record.answer.trimmed())});
    }
}

} // namespace

QString QuestionKey(const QString &question, CheckLanguage language)
{
    QStringList words;
    for (const CheckWord &word : CheckWordsOf(question, language)) {
        if (!word.small)
            words.append(word.folded);
    }
    return words.join(QLatin1Char(' '));
}

QList<CheckProblem> RecordWarnings(const QuestionRecord &record, int index, CheckLanguage language)
{
    QList<CheckProblem> warnings;
    const QStringList shared = sharedWords(record, language);
    if (!shared.isEmpty())
        warnings.append({index, 1, sharedWordsMessage(shared)});
    addContainedAnswers(record, index, language, warnings);
    return warnings;
}
