// SPDX-License-Identifier: GPL-3.0-or-later
#include "languagewords.h"

#include <QRegularExpression>
#include <QSet>

#include <array>
#include <initializer_list>

namespace {

struct LanguageCode
{
    CheckLanguage language;
    QLatin1StringView code;
};

constexpr std::array<LanguageCode, 4> LanguageCodes = {{{CheckLanguage::English, QLatin1StringView("en")},
                                                        {CheckLanguage::German, QLatin1StringView("de")},
                                                        {CheckLanguage::French, QLatin1StringView("fr")},
                                                        {CheckLanguage::Spanish, QLatin1StringView("es")}}};

// No ending leaves a stem shorter than this: "bus" and "mes" stay whole.
constexpr qsizetype ShortestStem = 3;

const QRegularExpression &wordPattern()
{
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}\\p{M}]+"));
    return word;
}

// Letter case by full case folding. Qt folds by the simple mappings only,
// which keep "ß" (and turn "ẞ" into it); full folding writes it "ss", as
// "STRASSE" spells "Straße". English folds as it always has.
QString foldCase(const QString &word, CheckLanguage language)
{
    QString folded = word.toCaseFolded();
    if (language == CheckLanguage::English)
        return folded;
    folded.replace(QChar(0x00DF), QLatin1StringView("ss"));
    // One form for "é" however it was typed, so the endings see it.
    return folded.normalized(QString::NormalizationForm_C);
}

// Spanish readers see "ñ" as a letter of its own ("año" is no "ano"), so
// its tilde stays where every other accent goes.
bool keepsMark(const QString &bare, QChar mark, CheckLanguage language)
{
    return language == CheckLanguage::Spanish && mark == QChar(0x0303) && bare.endsWith(QLatin1Char('n'));
}

// The word without its accents, as players who type without them write it:
// "élève" is "eleve", "Müller" is "Muller". Canonical decomposition splits
// each accented letter into its base letter and combining marks, which are
// dropped. "œ" and "æ" are letters of their own that nothing decomposes;
// French writers type "oe" and "ae" for them ("coeur"), so they are spelt
// out by hand.
QString dropAccents(const QString &word, CheckLanguage language)
{
    if (language == CheckLanguage::English)
        return word;
    const QString decomposed = word.normalized(QString::NormalizationForm_D);
    QString bare;
    bare.reserve(decomposed.size());
    for (const QChar character : decomposed) {
        if (!character.isMark() || keepsMark(bare, character, language))
            bare.append(character);
    }
    bare.replace(QChar(0x0153), QLatin1StringView("oe"));
    bare.replace(QChar(0x00E6), QLatin1StringView("ae"));
    return bare.normalized(QString::NormalizationForm_C);
}

QString foldWord(const QString &word, CheckLanguage language)
{
    return dropAccents(foldCase(word, language), language);
}

// Chops `ending` off `word` unless too little would be left.
bool chopEnding(QString &word, QStringView ending)
{
    if (!word.endsWith(ending) || word.size() - ending.size() < ShortestStem)
        return false;
    word.chop(ending.size());
    return true;
}

// A final -s that is part of a double "ss" ("Fluss", "grass") is no ending.
bool chopPluralS(QString &word)
{
    return !word.endsWith(u"ss") && chopEnding(word, u"s");
}

// One simple ending (-s, -es, -ed, -ing) and a final -e, so that "race",
// "races", "raced" and "racing" compare alike.
QString englishStem(QString word)
{
    static const std::array<QLatin1StringView, 4> endings = {QLatin1StringView("ing"), QLatin1StringView("ed"),
                                                             QLatin1StringView("es"), QLatin1StringView("s")};
    for (const QLatin1StringView ending : endings) {
        if (word.endsWith(ending) && word.size() - ending.size() >= ShortestStem && !word.endsWith(u"ss")) {
            word.chop(ending.size());
            break;
        }
    }
    if (word.endsWith(QLatin1Char('e')) && word.size() > ShortestStem)
        word.chop(1);
    return word;
}

// German plural and case endings, the longest first. A word can carry two
// ("Kaisers", an -er noun in the genitive), so they come off until none is
// left and every form meets at one stem: "Kaiser", "Kaisers", "Kaisern".
// With the umlauts folded, umlaut plurals meet too ("Land", "Länder"); those
// that change more ("Museum", "Museen") stay apart.
bool chopGermanEnding(QString &word)
{
    static constexpr std::array<QStringView, 6> endings = {u"ern", u"en", u"er", u"es", u"e", u"n"};
    for (const QStringView ending : endings) {
        if (chopEnding(word, ending))
            return true;
    }
    return chopPluralS(word);
}

QString germanStem(QString word)
{
    while (chopGermanEnding(word)) {
    }
    return word;
}

// French plurals (-s, -x, -es) and the feminine -e: "élève" and "élèves",
// "précieuse" and "précieuses" meet. Irregular plurals ("cheval",
// "chevaux") stay apart.
QString frenchStem(QString word)
{
    if (!chopEnding(word, u"es") && !chopPluralS(word))
        chopEnding(word, u"x");
    chopEnding(word, u"e");
    return word;
}

bool isSpanishVowel(QChar letter)
{
    return QStringView(u"aeiouáéíóúü").contains(letter);
}

// Spanish plurals: -es after a consonant ("naciones", "países", "clases"),
// -s after an unstressed a, e or o ("casas", "series"), then a final -e, so
// that "clase" meets "clases" and "madre" meets "madres". It looks at the
// word before its accents go: a singular that ends in a stressed vowel and s
// ("inglés") or in -is or -us ("país", "virus") keeps its s and meets its
// plural ("ingleses", "países"). Plurals that change a letter ("luz",
// "luces") stay apart.
QString spanishStem(QString word)
{
    const qsizetype size = word.size();
    const bool consonantPlural = word.endsWith(u"es") && size > 2 && !isSpanishVowel(word.at(size - 3));
    if (!(consonantPlural && chopEnding(word, u"es")) && size > 1 && QStringView(u"aeo").contains(word.at(size - 2)))
        chopEnding(word, u"s");
    chopEnding(word, u"e");
    return word;
}

// The small words of each language as written; IsSmallWord compares them
// folded. Words that change what is asked ("not", "over", "under", "first",
// "nicht", "nach", "vor", "sans") are not among them; German "über" is, as
// questions mostly use it for "about" ("ein Lied über ...").
const std::initializer_list<const char16_t *> EnglishSmallWords = {
    u"a",    u"an",    u"the",   u"of",   u"in",   u"on",    u"at",   u"to",   u"for",   u"by",   u"with",  u"from",
    u"into", u"as",    u"and",   u"or",   u"which", u"what", u"who",  u"whom", u"whose", u"when", u"where", u"why",
    u"how",  u"that",  u"this",  u"these", u"those", u"it",  u"its",  u"is",   u"are",   u"was",  u"were",  u"be",
    u"been", u"do",    u"does",  u"did",  u"has",  u"have",  u"had",  u"he",   u"she",   u"his",  u"her",   u"him",
    u"they", u"them",  u"their", u"we",   u"our",  u"you",   u"your"};

const std::initializer_list<const char16_t *> GermanSmallWords = {
    u"der",     u"die",    u"das",    u"den",     u"dem",     u"des",    u"ein",    u"eine",   u"einer",  u"eines",
    u"einem",   u"einen",  u"und",    u"oder",    u"in",      u"im",     u"am",     u"an",     u"auf",    u"aus",
    u"bei",     u"beim",   u"mit",    u"von",     u"vom",     u"zu",     u"zum",    u"zur",    u"für",    u"über",
    u"ins",     u"als",    u"wer",    u"wen",     u"wem",     u"wessen", u"was",    u"wie",    u"wo",     u"woher",
    u"wohin",   u"welche", u"welcher", u"welches", u"welchen", u"welchem", u"wann", u"ist",    u"sind",   u"war",
    u"waren",   u"wurde",  u"wurden", u"wird",    u"werden",  u"hat",    u"haben",  u"hatte",  u"hatten", u"er",
    u"sie",     u"es",     u"ihr",    u"ihre",    u"ihren",   u"ihrem",  u"ihrer",  u"sein",   u"seine",  u"seinen",
    u"seinem",  u"seiner", u"sich",   u"man",     u"wir",     u"dieser", u"diese",  u"dieses", u"diesen", u"diesem"};

// With the elided forms whose apostrophe parts them from the next word:
// "qu'", "jusqu'", "lorsqu'", "puisqu'" (single letters such as "l'" and
// "d'" are small anyway).
const std::initializer_list<const char16_t *> FrenchSmallWords = {
    u"le",     u"la",      u"les",      u"un",       u"une",        u"des",   u"du",    u"de",     u"et",
    u"ou",     u"à",       u"au",       u"aux",      u"en",         u"dans",  u"sur",   u"par",    u"pour",
    u"avec",   u"qui",     u"que",      u"qu",       u"quoi",       u"quel",  u"quelle", u"quels", u"quelles",
    u"lequel", u"laquelle", u"lesquels", u"lesquelles", u"dont",    u"où",    u"quand", u"comment", u"pourquoi",
    u"combien", u"jusqu",  u"lorsqu",   u"puisqu",   u"est",        u"sont",  u"était", u"étaient", u"fut",
    u"a",      u"ont",     u"avait",    u"avaient",  u"ce",         u"cet",   u"cette", u"ces",    u"son",
    u"sa",     u"ses",     u"leur",     u"leurs",    u"il",         u"elle",  u"ils",   u"elles",  u"on",
    u"se",     u"lui",     u"eux",      u"nous",     u"vous"};

const std::initializer_list<const char16_t *> SpanishSmallWords = {
    u"el",      u"la",     u"lo",    u"los",    u"las",   u"un",     u"una",    u"unos",   u"unas",   u"y",
    u"e",       u"o",      u"u",     u"de",     u"del",   u"al",     u"a",      u"en",     u"con",    u"por",
    u"para",    u"qué",    u"que",   u"cuál",   u"cuáles", u"quién", u"quiénes", u"cómo",  u"dónde",  u"cuándo",
    u"cuánto",  u"cuánta", u"cuántos", u"cuántas", u"es", u"son",    u"fue",    u"fueron", u"era",    u"eran",
    u"ha",      u"han",    u"había", u"hay",    u"se",    u"su",     u"sus",    u"él",     u"ella",   u"ellos",
    u"ellas",   u"le",     u"les",   u"este",   u"esta",  u"estos",  u"estas",  u"ese",    u"esa",    u"eso"};

QSet<QString> foldedSet(std::initializer_list<const char16_t *> words, CheckLanguage language)
{
    QSet<QString> folded;
    for (const char16_t *word : words)
        folded.insert(foldWord(QString::fromUtf16(word), language));
    return folded;
}

const QSet<QString> &smallWords(CheckLanguage language)
{
    static const QSet<QString> english = foldedSet(EnglishSmallWords, CheckLanguage::English);
    static const QSet<QString> german = foldedSet(GermanSmallWords, CheckLanguage::German);
    static const QSet<QString> french = foldedSet(FrenchSmallWords, CheckLanguage::French);
    static const QSet<QString> spanish = foldedSet(SpanishSmallWords, CheckLanguage::Spanish);
    switch (language) {
    case CheckLanguage::German:
        return german;
    case CheckLanguage::French:
        return french;
    case CheckLanguage::Spanish:
        return spanish;
    case CheckLanguage::English:
        break;
    }
    return english;
}

// The endings come off before the accents go, which the Spanish stem needs
// and which keeps French "élevé" apart from "élève".
QString stemOf(const QString &caseFolded, CheckLanguage language)
{
    switch (language) {
    case CheckLanguage::German:
        return germanStem(dropAccents(caseFolded, language));
    case CheckLanguage::French:
        return dropAccents(frenchStem(caseFolded), language);
    case CheckLanguage::Spanish:
        return dropAccents(spanishStem(caseFolded), language);
    case CheckLanguage::English:
        break;
    }
    return englishStem(caseFolded);
}

} // namespace

std::optional<CheckLanguage> CheckLanguageNamed(const QString &code)
{
    for (const LanguageCode &known : LanguageCodes) {
        if (code == known.code)
            return known.language;
    }
    return std::nullopt;
}

QStringList CheckLanguageCodes()
{
    QStringList codes;
    for (const LanguageCode &known : LanguageCodes)
        codes.append(known.code);
    return codes;
}

QList<CheckWord> CheckWordsOf(const QString &text, CheckLanguage language)
{
    QList<CheckWord> words;
    for (auto it = wordPattern().globalMatch(text); it.hasNext();) {
        CheckWord word;
        word.written = it.next().captured();
        const QString caseFolded = foldCase(word.written, language);
        word.folded = dropAccents(caseFolded, language);
        word.stem = stemOf(caseFolded, language);
        word.small = IsSmallWord(word.folded, language);
        words.append(word);
    }
    return words;
}

QStringList WordsOf(const QString &text, CheckLanguage language)
{
    QStringList folded;
    for (const CheckWord &word : CheckWordsOf(text, language))
        folded.append(word.folded);
    return folded;
}

QString WordStem(const QString &word, CheckLanguage language)
{
    return stemOf(foldCase(word, language), language);
}

bool IsSmallWord(const QString &word, CheckLanguage language)
{
    // A lone digit is no small word: "Apollo 8" and "Apollo 9" differ.
    const bool letter = word.size() == 1 && !word.at(0).isDigit();
    return word.isEmpty() || letter || smallWords(language).contains(word);
}
