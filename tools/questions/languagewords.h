// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The languages whose words the check knows: how each folds letter case and
// accents, its small words and its endings.
enum class CheckLanguage { English, German, French, Spanish };

// The language of a code (en, de, fr, es), or none for any other code.
std::optional<CheckLanguage> CheckLanguageNamed(const QString &code);

// The codes CheckLanguageNamed knows, English first.
QStringList CheckLanguageCodes();

// One word of a text as the check compares it. Words are runs of letters and
// digits, so punctuation, apostrophes and hyphens separate them: the French
// "l'Amérique" is the small word "l" and the word "Amérique".
struct CheckWord
{
    QString written; // as in the text
    QString folded; // letter case folded; for all but English accents too
    QString stem; // folded, without the language's plural and case endings
    bool small = false; // a word that carries no hint (see IsSmallWord)
};

// The words of `text` in `language`, in their order.
QList<CheckWord> CheckWordsOf(const QString &text, CheckLanguage language);

// The folded words of `text`: "Straße" and "STRASSE" are both "strasse" in
// German, "Amérique" and "AMERIQUE" both "amerique" in French. English folds
// letter case only.
QStringList WordsOf(const QString &text, CheckLanguage language);

// `word` folded and without one of the language's endings, so that forms of
// one word compare alike: English "race", "races", "raced", "racing"; German
// "Land", "Länder", "Ländern"; French "élève", "élèves"; Spanish "nación",
// "naciones".
QString WordStem(const QString &word, CheckLanguage language);

// True for the small words nearly every question of the language uses
// (articles, prepositions, pronouns, question words, auxiliaries) and for
// single letters: sharing one gives nothing away. `word` as WordsOf folds it.
bool IsSmallWord(const QString &word, CheckLanguage language);
