// SPDX-License-Identifier: GPL-3.0-or-later
// The question tool's check of tables and sources: each fault it finds,
// where it reports them, its warnings and the allow-list that quiets them.
#include "checks.h"
#include "filecheck.h"
#include "fixtures.h"
#include "languagewords.h"
#include "questiontool.h"
#include "tablewriter.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

QString letters(int length)
{
    return QString(length, QLatin1Char('x'));
}

const QString LooksTheSame = QStringLiteral("to players: they differ only in letter case or surrounding spaces");
const QString CountedCorrect = QStringLiteral("so the game would count it as correct");

CheckLanguage languageOf(const QString &code)
{
    const std::optional<CheckLanguage> language = CheckLanguageNamed(code);
    if (!language)
        qFatal("no check language \"%s\"", qPrintable(code));
    return *language;
}

// The warnings of One.txt and Two.txt, checked together in `language`;
// "@" in `warnings` stands for the test's folder.
QStringList warningsOf(const QString &folder, const QByteArray &first, const QByteArray &second,
                       CheckLanguage language)
{
    const QString one = folder + QStringLiteral("/One.txt");
    const QString two = folder + QStringLiteral("/Two.txt");
    WriteFile(one, first);
    WriteFile(two, second);
    const CheckResult result = CheckQuestionFiles({ReadQuestionFile(one), ReadQuestionFile(two)}, 1, language);
    return result.files.at(0).warnings + result.files.at(1).warnings;
}

} // namespace

class TestQuestionToolCheck : public QuestionToolTest
{
    Q_OBJECT

public:
    TestQuestionToolCheck() : QuestionToolTest(QStringLiteral(ASKWRIGHT_QUESTIONS_TOOL)) {}

private Q_SLOTS:
    void init();

    void checkFindsEachFault_data();
    void checkFindsEachFault();
    void checkReportsEveryFaultOfBrokenSource();
    void checkReportsEveryFaultOfBrokenTable();
    void checkReportsUnreadableFiles();
    void checkWarns_data();
    void checkWarns();
    void foldsWordsOfEachLanguage_data();
    void foldsWordsOfEachLanguage();
    void stemsOfEachLanguage_data();
    void stemsOfEachLanguage();
    void checkWarnsInEachLanguage_data();
    void checkWarnsInEachLanguage();
    void checkTakesLanguage_data();
    void checkTakesLanguage();
    void allowListKeepsRecordsQuiet();
};

void TestQuestionToolCheck::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestQuestionToolCheck::checkFindsEachFault_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("field"); // of record 5; -1 leaves the records as they are
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("problems");
    const QString at = QStringLiteral("t.db: record 5: ");
    QTest::newRow("all well") << 35 << -1 << QString() << QStringList();
    QTest::newRow("too few records")
        << 34 << -1 << QString()
        << QStringList{"t.db: too few records (34); a game can ask up to 35 questions of a category, so at least "
                       "35 are needed"};
    QTest::newRow("empty question") << 35 << 0 << "" << QStringList{at + "the question is empty"};
    QTest::newRow("blank answer") << 35 << 1 << "   " << QStringList{at + "the correct answer is empty"};
    QTest::newRow("empty wrong answer") << 35 << 4 << "" << QStringList{at + "wrong answer 3 is empty"};
    QTest::newRow("wrong answer is the correct one")
        << 35 << 3 << "Right 5"
        << QStringList{at + "wrong answer 2 is the same as the correct answer, " + CountedCorrect};
    QTest::newRow("wrong answer looks like the correct one")
        << 35 << 2 << " right 5"
        << QStringList{at + "wrong answer 1 looks the same as the correct answer " + LooksTheSame};
    QTest::newRow("wrong answers the same") << 35 << 4 << "Wrong A 5"
                                            << QStringList{at + "wrong answer 3 is the same as wrong answer 1"};
    QTest::newRow("wrong answers look the same")
        << 35 << 3 << "WRONG A 5 "
        << QStringList{at + "wrong answer 2 looks the same as wrong answer 1 " + LooksTheSame};
    QTest::newRow("different inside is different") << 35 << 3 << "Wrong  A 5" << QStringList();
    QTest::newRow("question too long")
        << 35 << 0 << letters(151)
        << QStringList{at + "the question is 151 characters long; at most 150 fit on the board"};
    QTest::newRow("question just fits") << 35 << 0 << letters(150) << QStringList();
    QTest::newRow("answer too long")
        << 35 << 1 << letters(51)
        << QStringList{at + "the correct answer is 51 characters long; at most 50 fit on the board"};
    QTest::newRow("wrong answer too long")
        << 35 << 3 << letters(51)
        << QStringList{at + "wrong answer 2 is 51 characters long; at most 50 fit on the board"};
    QTest::newRow("answer just fits") << 35 << 2 << letters(50) << QStringList();
    QTest::newRow("wide characters count once") << 35 << 1 << QString(QStringLiteral("\U0001F600")).repeated(50)
                                                << QStringList();
    QTest::newRow("question repeated")
        << 35 << 0 << "  quiz QUESTION 2 " << QStringList{at + "the question repeats the one of record 2"};
    QTest::newRow("similar question is no repeat") << 35 << 0 << "Quiz question 2?" << QStringList();
}

void TestQuestionToolCheck::checkFindsEachFault()
{
    QFETCH(int, count);
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QStringList, problems);
    QList<QuestionRecord> records = MarkedQuestions(count);
    if (field >= 0)
        SetQuestionField(records[4], field, text);
    QStringList found;
    for (const CheckProblem &problem : CheckRecords(records, RecordNumbering::TableRecords))
        found.append(ProblemLine(QStringLiteral("t.db"), records, problem, RecordNumbering::TableRecords));
    QCOMPARE(found, problems);
}

void TestQuestionToolCheck::checkReportsEveryFaultOfBrokenSource()
{
    const QString file = path(QStringLiteral("Broken.txt"));
    WriteFile(file, BrokenSource);
    const FileCheck result = CheckQuestionFile(file);
    QCOMPARE(result.recordCount, 6);
    QCOMPARE(result.problems,
             (QStringList{file + ": too few records (6); a game can ask up to 35 questions of a category, so at "
                                 "least 35 are needed",
                          file + ":4: wrong answer 1 is the same as the correct answer, " + CountedCorrect,
                          file + ":12: wrong answer 3 looks the same as wrong answer 1 " + LooksTheSame,
                          file + ":14: the question is empty",
                          file + ":18: wrong answer 3 is the same as wrong answer 1",
                          file + ":20: the question is 151 characters long; at most 150 fit on the board",
                          file + ":21: the correct answer is 51 characters long; at most 50 fit on the board",
                          file + ":30: wrong answer 2 looks the same as the correct answer " + LooksTheSame,
                          file + ":33: the question repeats the one of line 2"}));
}

void TestQuestionToolCheck::checkReportsEveryFaultOfBrokenTable()
{
    // Rows 1..6 carry the faults; rowids 7..40 are sound questions.
    const QString insert = QStringLiteral("INSERT INTO questions VALUES (%1)");
    QStringList sql = {QStringLiteral("CREATE TABLE questions (Question, Answer, Wrong1, Wrong2, Wrong3)"),
                       insert.arg("'Capital of Peru?', 'Lima', 'Lima', 'Quito', 'Cusco'"),
                       insert.arg("'Largest desert?', 'Sahara', 'Gobi', NULL, 'Kalahari'"),
                       insert.arg("'', 'Four', 'Three', 'Five', 'three '"),
                       insert.arg(QStringLiteral("'%1', 'Yes', 'No', 'No', '%2'").arg(letters(160), letters(60))),
                       insert.arg("'Red planet?', 'Mars', 'Venus', 'mars', 'Earth'"),
                       insert.arg("'capital of peru? ', 'Lima', 'Bogota', 'Quito', 'La Paz'")};
    for (const QuestionRecord &record : MarkedQuestions(29))
        sql.append(insert.arg(QStringLiteral("'%1', '%2', '%3', '%4', '%5'")
                                  .arg(record.question, record.answer, record.wrong[0], record.wrong[1],
                                       record.wrong[2])));
    const QString file = path(QStringLiteral("Broken.db"));
    WriteSqlite(file, sql);
    const FileCheck result = CheckQuestionFile(file);
    QCOMPARE(result.recordCount, 35);
    QCOMPARE(result.problems,
             (QStringList{file + ": record 1: wrong answer 1 is the same as the correct answer, " + CountedCorrect,
                          file + ": record 2: wrong answer 2 is empty",
                          file + ": record 3: the question is empty",
                          file + ": record 3: wrong answer 3 looks the same as wrong answer 1 " + LooksTheSame,
                          file + ": record 4: the question is 160 characters long; at most 150 fit on the board",
                          file + ": record 4: wrong answer 3 is 60 characters long; at most 50 fit on the board",
                          file + ": record 4: wrong answer 2 is the same as wrong answer 1",
                          file + ": record 5: wrong answer 2 looks the same as the correct answer " + LooksTheSame,
                          file + ": record 6: the question repeats the one of record 1"}));
}

void TestQuestionToolCheck::checkReportsUnreadableFiles()
{
    WriteSqlite(path(QStringLiteral("Narrow.db")),
                {QStringLiteral("CREATE TABLE questions (Question, Answer, Wrong1, Wrong2)")});
    const FileCheck narrow = CheckQuestionFile(path(QStringLiteral("Narrow.db")));
    QCOMPARE(narrow.problems.size(), 1);
    QVERIFY2(narrow.problems.at(0).startsWith(path(QStringLiteral("Narrow.db")) + QStringLiteral(": "))
                 && narrow.problems.at(0).contains(QStringLiteral("4 fields")),
             qPrintable(narrow.problems.at(0)));

    WriteFile(path(QStringLiteral("Cut.txt")), "Q: Where?\nA: Here\nW: There\n\nQ: Next\n");
    QCOMPARE(CheckQuestionFile(path(QStringLiteral("Cut.txt"))).problems,
             QStringList{path(QStringLiteral("Cut.txt")) + QStringLiteral(":4: the record that starts on line 1 has 3 "
                                                                          "of its 5 lines")});

    WriteQuestionTable(path(QStringLiteral("Damaged.db")), MarkedQuestions(35));
    DamageLastRecord(path(QStringLiteral("Damaged.db")));
    const FileCheck damaged = CheckQuestionFile(path(QStringLiteral("Damaged.db")));
    QCOMPARE(damaged.problems.size(), 1);
    QVERIFY2(damaged.problems.at(0).startsWith(path(QStringLiteral("Damaged.db")) + QStringLiteral(": "))
                 && damaged.problems.at(0).contains(QStringLiteral("the file is damaged")),
             qPrintable(damaged.problems.at(0)));

    const FileCheck missing = CheckQuestionFile(path(QStringLiteral("Missing.db")));
    QCOMPARE(missing.problems.size(), 1);
    QVERIFY(missing.problems.at(0).startsWith(path(QStringLiteral("Missing.db")) + QStringLiteral(": ")));
    QVERIFY(!QFile::exists(path(QStringLiteral("Missing.db"))));
}

void TestQuestionToolCheck::checkWarns_data()
{
    QTest::addColumn<QByteArray>("first"); // One.txt
    QTest::addColumn<QByteArray>("second"); // Two.txt, checked after One.txt
    QTest::addColumn<QStringList>("warnings"); // "@" stands for the test's folder
    const QString giveaway = QStringLiteral("@/One.txt:2: warning: the question's word \"%1\" is in the correct answer "
                                            "and in no wrong answer, which gives the answer away");
    const QString repeat = QStringLiteral("warning: the question asks what the one of %1 asks (compared without "
                                          "letter case, punctuation and small words)");
    const QByteArray planet = sourceRecord("Which planet is known as the Red Planet?", "Mars", "Venus", "Jupiter",
                                           "Mercury");
    QTest::newRow("shared word") << NileRecord << QByteArray() << QStringList{giveaway.arg("Nile")};
    QTest::newRow("word shared with a wrong answer too")
        << sourceRecord("Which dam holds back Lake Nasser?", "Aswan Dam", "Hoover Dam", "Kariba Dam", "Itaipu Dam")
        << QByteArray() << QStringList();
    QTest::newRow("small words")
        << sourceRecord("Which band sang of the yellow submarine?", "The Beatles", "Queen", "Oasis", "Blur")
        << QByteArray() << QStringList();
    QTest::newRow("simple endings are the same word")
        << sourceRecord("Which boats raced for the first America's Cup?", "Racing schooners", "Rowing eights",
                        "Steam launches", "Motor cruisers")
        << QByteArray() << QStringList{giveaway.arg("raced")};
    QTest::newRow("same word by its ending in a wrong answer")
        << sourceRecord("Which boats raced for the first America's Cup?", "Racing schooners", "Rowing eights",
                        "Racing dinghies", "Motor cruisers")
        << QByteArray() << QStringList();
    QTest::newRow("wrong answer part of the correct one")
        << sourceRecord("What is the capital of India?", "New Delhi", "Delhi", "Mumbai", "Kolkata") << QByteArray()
        << QStringList{"@/One.txt:3: warning: wrong answer 1 \"Delhi\" is part of the correct answer \"New Delhi\""};
    QTest::newRow("wrong answer holds the correct one")
        << sourceRecord("Which US state has Atlanta as its capital?", "Georgia", "Alabama", "Florida",
                        "South Georgia")
        << QByteArray()
        << QStringList{"@/One.txt:5: warning: wrong answer 3 \"South Georgia\" holds the correct answer "
                       "\"Georgia\" as a whole word"};
    QTest::newRow("part of a word is no whole word")
        << sourceRecord("Which country is Timbuktu in?", "Mali", "Somalia", "Niger", "Chad") << QByteArray()
        << QStringList();
    QTest::newRow("repeat in another file")
        << planet << sourceRecord("which planet is KNOWN as the red planet", "Mars", "Venus", "Saturn", "Earth")
        << QStringList{"@/Two.txt:1: " + repeat.arg("@/One.txt:1")};
    QTest::newRow("repeat in other words of one file")
        << planet + "\n" + sourceRecord("Which planet is known as the red planet!", "Mars", "Venus", "Saturn", "Earth")
        << QByteArray() << QStringList{"@/One.txt:7: " + repeat.arg("@/One.txt:1")};
    QTest::newRow("same text twice in one file is a problem, not a warning")
        << planet + "\n" + planet << QByteArray() << QStringList();
    QTest::newRow("questions that differ in a word")
        << sourceRecord("In golf, what is one stroke under par called?", "Birdie", "Bogey", "Eagle", "Albatross")
        << sourceRecord("In golf, what is one stroke over par called?", "Bogey", "Birdie", "Eagle", "Albatross")
        << QStringList();
}

void TestQuestionToolCheck::checkWarns()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QStringList, warnings);
    WriteFile(path(QStringLiteral("One.txt")), first);
    WriteFile(path(QStringLiteral("Two.txt")), second);
    const CheckResult result = CheckQuestionFiles(
        {ReadQuestionFile(path(QStringLiteral("One.txt"))), ReadQuestionFile(path(QStringLiteral("Two.txt")))}, 1);
    QCOMPARE(result.files.at(0).warnings + result.files.at(1).warnings,
             warnings.replaceInStrings(QStringLiteral("@"), m_dir->path()));
    QCOMPARE(result.allowed, 0);
}

void TestQuestionToolCheck::foldsWordsOfEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("English folds letter case only")
        << "en" << QStringLiteral("Straße AMÉRIQUE") << QStringList{"straße", "amérique"};
    QTest::newRow("German ß and SS alike") << "de" << QStringLiteral("Straße STRASSE GROẞE")
                                           << QStringList{"strasse", "strasse", "grosse"};
    QTest::newRow("German umlaut to its base letter") << "de" << QStringLiteral("Müller MÜLLER Muller")
                                                      << QStringList{"muller", "muller", "muller"};
    QTest::newRow("French accents, ligatures and elisions")
        << "fr" << QStringLiteral("l'Amérique, ÉLÈVE cœur qu’Hélène")
        << QStringList{"l", "amerique", "eleve", "coeur", "qu", "helene"};
    QTest::newRow("Spanish accents go, ñ stays") << "es" << QStringLiteral("¿Canción? AÑO ano")
                                                 << QStringList{"cancion", "año", "ano"};
    QTest::newRow("decomposed accents fold alike")
        << "es" << QStringLiteral("cancio\u0301n an\u0303o") << QStringList{"cancion", "año"};
}

void TestQuestionToolCheck::foldsWordsOfEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(WordsOf(text, languageOf(language)), words);
}

void TestQuestionToolCheck::stemsOfEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("meet");
    QTest::newRow("English endings") << "en" << "Racing" << "races" << true;
    QTest::newRow("English keeps accents") << "en" << "café" << "cafe" << false;
    QTest::newRow("German genitive of an -er noun") << "de" << "Kaisers" << "Kaiser" << true;
    QTest::newRow("German umlaut plural") << "de" << "Ländern" << "Land" << true;
    QTest::newRow("German plural after ss") << "de" << "Flüsse" << "FLUSS" << true;
    QTest::newRow("German ß in a plural") << "de" << "Straßen" << "STRASSE" << true;
    QTest::newRow("German ss is no plural s") << "de" << "Ross" << "Rose" << false;
    QTest::newRow("French plural -es") << "fr" << "élèves" << "ELEVE" << true;
    QTest::newRow("French plural -x") << "fr" << "bateaux" << "Bateau" << true;
    QTest::newRow("French feminine plural") << "fr" << "Américaines" << "AMÉRICAIN" << true;
    QTest::newRow("French accented ending") << "fr" << "élevé" << "élève" << false;
    QTest::newRow("Spanish plural -es") << "es" << "naciones" << "Nación" << true;
    QTest::newRow("Spanish singular in -ís") << "es" << "países" << "PAÍS" << true;
    QTest::newRow("Spanish singular in stressed -és") << "es" << "ingleses" << "inglés" << true;
    QTest::newRow("Spanish plural -s of an -e word") << "es" << "clases" << "clase" << true;
    QTest::newRow("Spanish ñ") << "es" << "años" << "ano" << false;
}

void TestQuestionToolCheck::stemsOfEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, one);
    QFETCH(QString, other);
    QFETCH(bool, meet);
    const QString oneStem = WordStem(one, languageOf(language));
    const QString otherStem = WordStem(other, languageOf(language));
    QVERIFY2((oneStem == otherStem) == meet, qPrintable(oneStem + QStringLiteral(" / ") + otherStem));
}

void TestQuestionToolCheck::checkWarnsInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("first"); // One.txt
    QTest::addColumn<QByteArray>("second"); // Two.txt, checked after One.txt
    QTest::addColumn<QStringList>("warnings"); // "@" stands for the test's folder
    const QString giveaway = QStringLiteral("@/One.txt:2: warning: the question's word \"%1\" is in the correct answer "
                                            "and in no wrong answer, which gives the answer away");
    const QString repeat = QStringLiteral("@/Two.txt:1: warning: the question asks what the one of @/One.txt:1 asks "
                                          "(compared without letter case, accents, punctuation and small words)");
    const QString holds = QStringLiteral("@/One.txt:3: warning: wrong answer 1 \"%1\" holds the correct answer "
                                         "\"%2\" as a whole word");

    QTest::newRow("German giveaway through ß and letter case")
        << "de"
        << sourceRecord("Welche Straße führt durch das Brandenburger Tor?", "STRASSE des 17. Juni",
                        "Unter den Linden", "Kurfürstendamm", "Karl-Marx-Allee")
        << QByteArray() << QStringList{giveaway.arg("Straße")};
    QTest::newRow("German giveaway through an umlaut and an ending")
        << "de"
        << sourceRecord("Wie nennt man die Einwohner Österreichs?", "Osterreicher", "Alpenländer", "Wiener",
                        "Tiroler")
        << QByteArray() << QStringList{giveaway.arg("Österreichs")};
    QTest::newRow("German small words")
        << "de"
        << sourceRecord("Welcher Fluss fließt durch die Wachau?", "Die Donau", "Der Rhein", "Der Inn", "Der Main")
        << QByteArray() << QStringList();
    QTest::newRow("German repeat without ß and umlaut")
        << "de" << sourceRecord("Wie heißt der größte Planet?", "Jupiter", "Saturn", "Mars", "Venus")
        << sourceRecord("WIE HEISST DER GROSSTE PLANET", "Jupiter", "Saturn", "Neptun", "Venus")
        << QStringList{repeat};
    QTest::newRow("German wrong answer holds the correct one")
        << "de"
        << sourceRecord("In welcher Stadt wurde 1648 der Westfälische Friede geschlossen?", "Münster",
                        "Bad MUNSTER am Stein", "Köln", "Essen")
        << QByteArray() << QStringList{holds.arg("Bad MUNSTER am Stein", "Münster")};

    QTest::newRow("French giveaway through letter case, accents and an ending")
        << "fr"
        << sourceRecord("Quelle pièce de Molière se moque d'une précieuse ?", "LES PRECIEUSES RIDICULES",
                        "Le Misanthrope", "Tartuffe", "L'Avare")
        << QByteArray() << QStringList{giveaway.arg("précieuse")};
    QTest::newRow("French small words")
        << "fr"
        << sourceRecord("Quel peintre de la Renaissance a peint La Joconde ?", "Léonard de Vinci", "Raphaël",
                        "Michel-Ange", "Titien")
        << QByteArray() << QStringList();
    QTest::newRow("French elided article apart from its word")
        << "fr"
        << sourceRecord("Qu'est-ce que l'Élysée ?", "Le palais de l'ELYSEE", "Un musée", "Une gare", "Un théâtre")
        << QByteArray() << QStringList{giveaway.arg("Élysée")};
    QTest::newRow("French elided qu' is a small word")
        << "fr"
        << sourceRecord("Jusqu'où remonte la marée dans la Seine ?", "Jusqu'à Rouen", "Le Havre", "Paris",
                        "Honfleur")
        << QByteArray() << QStringList();
    QTest::newRow("French repeat in capitals without accents")
        << "fr"
        << sourceRecord("Quel écrivain a créé Jean Valjean ?", "Victor Hugo", "Émile Zola", "Honoré de Balzac",
                        "Alexandre Dumas")
        << sourceRecord("QUEL ECRIVAIN A CREE JEAN VALJEAN ?", "Victor Hugo", "Émile Zola", "Jules Verne",
                        "Alexandre Dumas")
        << QStringList{repeat};
    QTest::newRow("French wrong answer holds the correct one")
        << "fr" << sourceRecord("Quel pays a pour capitale Conakry ?", "Guinée", "Guinee-Bissau", "Sénégal", "Mali")
        << QByteArray() << QStringList{holds.arg("Guinee-Bissau", "Guinée")};

    QTest::newRow("Spanish giveaway through letter case, accents and an ending")
        << "es"
        << sourceRecord("¿Qué organización reúne a casi cada nación del mundo?", "NACIONES UNIDAS", "La OTAN",
                        "La OEA", "El Mercosur")
        << QByteArray() << QStringList{giveaway.arg("nación")};
    QTest::newRow("Spanish small words")
        << "es"
        << sourceRecord("¿Qué pintor de Fuendetodos pintó La maja desnuda?", "Francisco de Goya", "Diego Velázquez",
                        "El Greco", "Pablo Picasso")
        << QByteArray() << QStringList();
    QTest::newRow("Spanish repeat in capitals without accents")
        << "es"
        << sourceRecord("¿Cuál es el río más largo de España?", "El Tajo", "El Ebro", "El Duero", "El Júcar")
        << sourceRecord("CUAL ES EL RIO MAS LARGO DE ESPAÑA", "El Tajo", "El Ebro", "El Duero", "El Segura")
        << QStringList{repeat};
    QTest::newRow("Spanish wrong answer holds the correct one")
        << "es" << sourceRecord("¿Qué país tiene por capital Lima?", "Perú", "Alto Peru", "Chile", "Ecuador")
        << QByteArray() << QStringList{holds.arg("Alto Peru", "Perú")};
}

void TestQuestionToolCheck::checkWarnsInEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QStringList, warnings);
    QCOMPARE(warningsOf(m_dir->path(), first, second, languageOf(language)),
             warnings.replaceInStrings(QStringLiteral("@"), m_dir->path()));
}

void TestQuestionToolCheck::checkTakesLanguage_data()
{
    QTest::addColumn<QStringList>("arguments"); // "@" stands for the test's folder
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // a line the tool prints on stdout or stderr
    QTest::newRow("English by default") << QStringList{"check", "--strict", "@/Fluss.txt"} << 1
                                        << "@/Fluss.txt:2: warning: the question's word \"die\" is in the correct "
                                           "answer and in no wrong answer, which gives the answer away";
    QTest::newRow("German") << QStringList{"check", "--strict", "--language", "de", "@/Fluss.txt"} << 0
                            << "@/Fluss.txt: 36 records, no problems";
    QTest::newRow("German after the file") << QStringList{"check", "@/Fluss.txt", "--language=de", "--strict"} << 0
                                           << "@/Fluss.txt: 36 records, no problems";
    QTest::newRow("unknown language") << QStringList{"check", "--language", "it", "@/Fluss.txt"} << 2
                                      << "askwright-questions: --language must be en, de, fr or es, not \"it\"";
    QTest::newRow("language in capitals") << QStringList{"check", "--language=DE", "@/Fluss.txt"} << 2
                                          << "askwright-questions: --language must be en, de, fr or es, not \"DE\"";
    QTest::newRow("language without its code") << QStringList{"check", "@/Fluss.txt", "--language"} << 2
                                                << "askwright-questions: --language needs a code: en, de, fr, es";
    QTest::newRow("language twice") << QStringList{"check", "--language", "de", "--language", "fr", "@/Fluss.txt"}
                                    << 2 << "askwright-questions: check: --language is given twice";
}

void TestQuestionToolCheck::checkTakesLanguage()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    const QList<QuestionRecord> river =
        ParseQuestionSource(QStringLiteral("Q: Welcher Fluss fließt durch die Wachau?\nA: Die Donau\nW: Der Rhein\n"
                                           "W: Der Inn\nW: Der Main\n"),
                            QString());
    WriteQuestionSource(path(QStringLiteral("Fluss.txt")), river + MarkedQuestions(35));
    arguments.replaceInStrings(QStringLiteral("@"), m_dir->path());
    output.replace(QStringLiteral("@"), m_dir->path());

    const ToolRun run = runTool(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.output.split(QLatin1Char('\n')).contains(output), qPrintable(run.output));
}

void TestQuestionToolCheck::allowListKeepsRecordsQuiet()
{
    WriteFile(path(QStringLiteral("Rivers.txt")),
              NileRecord + "\n" + sourceRecord("What is the capital of India?", "New Delhi", "Delhi", "Mumbai", "Goa"));
    WriteFile(path(QStringLiteral("allowed-warnings.txt")),
              "# kept on purpose\n"
              "\n"
              "  which river flows through   the Nile valley? | the valley is named after the river\n"
              "What is the capital of India?\n");
    const CheckResult result = CheckQuestionFiles({ReadQuestionFile(path(QStringLiteral("Rivers.txt")))}, 1);
    QCOMPARE(result.files.at(0).warnings.size(), 1);
    QVERIFY(result.files.at(0).warnings.at(0).contains(QStringLiteral("\"Delhi\" is part of")));
    QCOMPARE(result.allowed, 1);
    QCOMPARE(result.allowListProblems,
             QStringList{path(QStringLiteral("allowed-warnings.txt"))
                         + ":4: an entry is the question, \" | \" and the reason its warnings are allowed"});

    // The allow-list lies among the sources but is none.
    QCOMPARE(runTool({"build", m_dir->path(), path(QStringLiteral("tables"))}).exitCode, 0);
    QCOMPARE(QDir(path(QStringLiteral("tables"))).entryList(QDir::Files), QStringList{"Rivers.db"});
}

QTEST_GUILESS_MAIN(TestQuestionToolCheck)
#include "tst_questiontool_check.moc"
