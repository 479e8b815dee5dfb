// SPDX-License-Identifier: GPL-3.0-or-later
#include "giveaways.h"

#include <QRegularExpression>
#include <QSet>

#include <array>

namespace {

// Function words of questions and answers: they carry no hint, and the
// check must not warn about "the" in "The Beatles". Words that change what
// is asked ("not", "over", "under", "first") are not among them.
const QSet<QString> &smallWords()
{
    static const QSet<QString> words = {
        "a",     "an",   "the",  "of",    "in",    "on",   "at",    "to",    "for",   "by",    "with",
        "from",  "into", "as",   "and",   "or",    "which", "what", "who",   "whom",  "whose", "when",
        "where", "why",  "how",  "that",  "this",  "these", "those", "it",   "its",   "is",    "are",
        "was",   "were", "be",   "been",  "do",    "does", "did",   "has",   "have",  "had",   "he",
        "she",   "his",  "her",  "him",   "they",  "them", "their", "we",    "our",   "you",   "your"};
    return words;
}

const QRegularExpression &wordPattern()
{
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}\\p{M}]+"));
    return word;
}

QStringList contentStemsOf(const QString &text)
{
    QStringList stems;
    for (const QString &word : WordsOf(text)) {
        if (!IsSmallWord(word))
            stems.append(WordStem(word));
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
QStringList sharedWords(const QuestionRecord &record)
{
    const QStringList answerStems = contentStemsOf(record.answer);
    QSet<QString> wrongStems;
    for (const QString &wrong : record.wrong) {
        for (const QString &stem : contentStemsOf(wrong))
            wrongStems.insert(stem);
    }
    QStringList shared;
    QSet<QString> seen;
    for (auto it = wordPattern().globalMatch(record.question); it.hasNext();) {
        const QString written = it.next().captured();
        const QString folded = written.toCaseFolded();
        const QString stem = WordStem(folded);
        if (IsSmallWord(folded) || seen.contains(stem) || wrongStems.contains(stem) || !answerStems.contains(stem))
            continue;
        seen.insert(stem);
        shared.append(QStringLiteral("\"%1\"").arg(written));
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
void addContainedAnswers(const QuestionRecord &record, int index, QList<CheckProblem> &warnings)
{
    const QStringList answer = WordsOf(record.answer);
    for (int wrong = 0; wrong < 3; ++wrong) {
        const QString &text = record.wrong.at(wrong);
        if (AnswersLookTheSame(text, record.answer)) // already an error of its own
            continue;
        const QStringList words = WordsOf(text);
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

QStringList WordsOf(const QString &text)
{
    QStringList words;
    for (auto it = wordPattern().globalMatch(text); it.hasNext();)
        words.append(it.next().captured().toCaseFolded());
    return words;
}

QString WordStem(const QString &word)
{
    static const std::array<QLatin1StringView, 4> endings = {QLatin1StringView("ing"), QLatin1StringView("ed"),
                                                             QLatin1StringView("es"), QLatin1StringView("s")};
    constexpr qsizetype shortestStem = 3;
    QString stem = word;
    for (const QLatin1StringView ending : endings) {
        if (stem.endsWith(ending) && stem.size() - ending.size() >= shortestStem && !stem.endsWith(u"ss")) {
            stem.chop(ending.size());
            break;
        }
    }
    if (stem.endsWith(QLatin1Char('e')) && stem.size() > shortestStem)
        stem.chop(1);
    return stem;
}

bool IsSmallWord(const QString &word)
{
    // A lone digit is no small word: "Apollo 8" and "Apollo 9" differ.
    const bool letter = word.size() == 1 && !word.at(0).isDigit();
    return word.isEmpty() || letter || smallWords().contains(word);
}

QString QuestionKey(const QString &question)
{
    QStringList words = WordsOf(question);
    words.removeIf([](const QString &word) { return IsSmallWord(word); });
    return words.join(QLatin1Char(' '));
}

QList<CheckProblem> RecordWarnings(const QuestionRecord &record, int index)
{
    QList<CheckProblem> warnings;
    const QStringList shared = sharedWords(record);
    if (!shared.isEmpty())
        warnings.append({index, 1, sharedWordsMessage(shared)});
    addContainedAnswers(record, index, warnings);
    return warnings;
}
