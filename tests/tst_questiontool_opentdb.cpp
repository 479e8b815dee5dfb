// SPDX-License-Identifier: GPL-3.0-or-later
// The question tool's reader of Open Trivia DB answers: HTML entities in
// their texts, the questions it takes and leaves out, refused answers, and
// their categories mapped to ours.
#include "htmlentities.h"
#include "opentdb.h"
#include "questiontool.h"

#include <QTest>

// Calls DecodeHtmlEntities(), ParseOpenTriviaAnswer() and MapTriviaCategory() directly, without
// starting the tool or reading a file. The tests share no state, so they can run alone or in any
// order.
class TestQuestionToolOpenTrivia : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodesHtmlEntities_data();
    void decodesHtmlEntities();
    void readsOpenTriviaAnswer();
    void openTriviaRefusesBadInput_data();
    void openTriviaRefusesBadInput();
    void mapsTriviaCategories_data();
    void mapsTriviaCategories();
};

void TestQuestionToolOpenTrivia::decodesHtmlEntities_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decoded");
    // The ampersand is followed by a space, so the later semicolon must not make a reference of
    // the text between them.
    QTest::newRow("plain") << "a & b; c" << "a & b; c";
    QTest::newRow("markup") << "&lt;b&gt; &amp; &quot;q&quot;" << "<b> & \"q\"";
    // The number 039 has a leading zero and must be read as decimal 39, the apostrophe.
    QTest::newRow("apostrophes") << "It&#039;s &apos;it&apos;" << "It's 'it'";
    QTest::newRow("Latin-1 names") << "&eacute;t&eacute; &Uuml; &szlig; &ntilde; &yuml;" << "été Ü ß ñ ÿ";
    // The result has to keep U+00A0; an ordinary space would fail the comparison.
    QTest::newRow("no-break space") << "10&nbsp;km" << QStringLiteral("10\u00A0km");
    QTest::newRow("typography") << "&ldquo;&rsquo;&hellip;&mdash;&euro;"
                                << QStringLiteral("\u201C\u2019\u2026\u2014\u20AC");
    QTest::newRow("Greek") << "&pi; &Omega; &sigmaf;" << QStringLiteral("\u03C0 \u03A9 \u03C2");
    QTest::newRow("decimal") << "&#233;&#38;" << "é&";
    // The "x" may be in either case. U+1F600 lies above U+FFFF, so in a QString it becomes two
    // units, D83D and DE00.
    QTest::newRow("hexadecimal") << "&#xE9;&#XC9;&#x1F600;" << QStringLiteral("éÉ\U0001F600");
    // An ampersand that comes out of decoding must not start a new reference: "&amp;amp;" gives
    // "&amp;" and stops there. Repeated passes would turn it into "&".
    QTest::newRow("decoded once") << "&amp;amp; &amp;#233;" << "&amp; &#233;";
    // Names are matched with their letter case, so "&Amp;" is as unknown as "&bogus;" and both
    // stay as written.
    QTest::newRow("unknown name stays") << "&bogus; &Amp;" << "&bogus; &Amp;";
    QTest::newRow("no semicolon stays") << "AT&T &amp &#233" << "AT&T &amp &#233";
    // The first ampersand stays as text and the search must start afresh at the second, or "&amp;"
    // would be missed.
    QTest::newRow("ampersands before a reference") << "&&amp;" << "&&";
    // A number counts only if everything up to the semicolon is a digit; "&#12a;" must not be read
    // as 12.
    QTest::newRow("digits that are no number stay") << "&#; &#x; &#12a; &#xG1;" << "&#; &#x; &#12a; &#xG1;";
    // Well-formed numbers without a character each give one U+FFFD: zero, a lone surrogate, one
    // past the last code point 10FFFF, and one too large for 64 bits, which must not wrap round to
    // some valid character.
    QTest::newRow("numbers that are no character") << "&#0;&#xD800;&#x110000;&#99999999999999999999;"
                                                   << QStringLiteral("\uFFFD\uFFFD\uFFFD\uFFFD");
}

void TestQuestionToolOpenTrivia::decodesHtmlEntities()
{
    QFETCH(QString, text);
    QFETCH(QString, decoded);
    QCOMPARE(DecodeHtmlEntities(text), decoded);
}

void TestQuestionToolOpenTrivia::readsOpenTriviaAnswer()
{
    // The name only labels messages; the JSON comes from the first argument.
    const TriviaAnswer answer = ParseOpenTriviaAnswer(TriviaJson, QStringLiteral("t.json"));
    QCOMPARE(answer.skipped, 2); // the true/false question and the one with two wrong answers
    QCOMPARE(answer.responseCode, 0);
    QStringList categories;
    QList<QuestionRecord> records;
    for (const TriviaItem &item : answer.items) {
        categories.append(item.category);
        records.append(item.record);
    }
    // The parser hands on Open Trivia DB's own category names, even "General Knowledge", for which
    // MapTriviaCategory() has no category by default. Mapping is a separate step.
    QCOMPARE(categories, (QStringList{"Science & Nature", "Entertainment: Books", "General Knowledge", "History"}));
    QCOMPARE(flat(records),
             (QStringList{GasQuestion + "|Carbon dioxide|Oxygen|Nitrogen|Helium",
                          QuixoteQuestion
                              + "|Miguel de Cervantes|Lope de Vega|Federico García Lorca|Benito Pérez Galdós",
                          WebQuestion + "|World Wide Web|Web Wide World|Wide World Web|World Web Wide",
                          WallQuestion + "|1989|1991|1987|1985"}));
}

void TestQuestionToolOpenTrivia::openTriviaRefusesBadInput_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");
    // Shared by three rows: a missing list, a value of another type and a wrong top level all end
    // in the same message.
    const QString noResults = QStringLiteral("t.json: this is no Open Trivia DB answer: it has no \"results\" list");
    // The doubled comma stands on the fourth line of the text. An expected message that ends in a
    // space is only the start of the real one.
    QTest::newRow("syntax error")
        << QByteArray("{\n  \"response_code\": 0,\n  \"results\": [\n    {\"type\": \"multiple\",,}\n  ]\n}")
        << QStringLiteral("t.json:4: ");
    QTest::newRow("cut short") << QByteArray("{\"results\": [\n") << QStringLiteral("t.json:2: ");
    QTest::newRow("missing results") << QByteArray("{\"response_code\": 0}") << noResults;
    QTest::newRow("results not a list") << QByteArray("{\"results\": {}}") << noResults;
    QTest::newRow("top level is a list") << QByteArray("[{\"results\": []}]") << noResults;
    QTest::newRow("result not an object") << QByteArray("{\"results\": [\"What?\"]}")
                                          << QStringLiteral("t.json: result 1 is not a question with a \"type\"");
    // The true/false question also lacks its texts, but it is passed over without an error. It
    // still counts, so the fault is reported for result 2.
    QTest::newRow("question missing")
        << QByteArray(R"({"results": [{"type": "boolean"}, {"type": "multiple", "correct_answer": "A",
                          "incorrect_answers": ["B", "C", "D"]}]})")
        << QStringLiteral("t.json: result 2 lacks its \"question\", \"correct_answer\" or \"incorrect_answers\"");
    // The list has the right length, so only a check of each entry's type can find the number 3.
    QTest::newRow("wrong answer not a text")
        << QByteArray(R"({"results": [{"type": "multiple", "question": "Q", "correct_answer": "A",
                          "incorrect_answers": ["B", 3, "D"]}]})")
        << QStringLiteral("t.json: result 1 has an incorrect answer that is not a text");
}

void TestQuestionToolOpenTrivia::openTriviaRefusesBadInput()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    // Only a SourceError is caught, so an exception of another type fails the test too.
    try {
        ParseOpenTriviaAnswer(json, QStringLiteral("t.json"));
        QFAIL("bad JSON was accepted");
    } catch (const SourceError &error) {
        // Syntax errors go on with the JSON parser's own words.
        if (message.endsWith(QLatin1Char(' ')))
            QVERIFY2(error.message().startsWith(message) && error.message().size() > message.size(),
                     qPrintable(error.message()));
        else
            QCOMPARE(error.message(), message);
    }
}

void TestQuestionToolOpenTrivia::mapsTriviaCategories_data()
{
    QTest::addColumn<QString>("theirs");
    // Pairs laid out flat: their category, then ours.
    QTest::addColumn<QStringList>("overrides");
    QTest::addColumn<QString>("ours");
    const QStringList none;
    // The part before the colon does not decide the result: Books, Music and Film all begin with
    // "Entertainment:" but go to three different categories.
    QTest::newRow("Art") << "Art" << none << "Arts & Literature";
    QTest::newRow("Books") << "Entertainment: Books" << none << "Arts & Literature";
    QTest::newRow("Mythology") << "Mythology" << none << "Arts & Literature";
    QTest::newRow("Music") << "Entertainment: Music" << none << "Music";
    QTest::newRow("Film") << "Entertainment: Film" << none << "Entertainment";
    QTest::newRow("Television") << "Entertainment: Television" << none << "Entertainment";
    QTest::newRow("Video Games") << "Entertainment: Video Games" << none << "Entertainment";
    QTest::newRow("Board Games") << "Entertainment: Board Games" << none << "Entertainment";
    QTest::newRow("Comics") << "Entertainment: Comics" << none << "Entertainment";
    QTest::newRow("Science & Nature") << "Science & Nature" << none << "Science";
    QTest::newRow("Computers") << "Science: Computers" << none << "Science";
    QTest::newRow("Mathematics") << "Science: Mathematics" << none << "Science";
    QTest::newRow("Gadgets") << "Science: Gadgets" << none << "Science";
    QTest::newRow("Animals") << "Animals" << none << "Science";
    QTest::newRow("Geography") << "Geography" << none << "Geography";
    QTest::newRow("History") << "History" << none << "History";
    QTest::newRow("Politics") << "Politics" << none << "History";
    QTest::newRow("Sports") << "Sports" << none << "Sports";
    QTest::newRow("letter case ignored") << "science & NATURE" << none << "Science";
    // An empty result means that the question is left out.
    QTest::newRow("General Knowledge left out") << "General Knowledge" << none << "";
    // The override is written in lower case and must still be found, although a QHash lookup by
    // itself heeds letter case.
    QTest::newRow("override adds") << "General Knowledge" << QStringList{"general knowledge", "History"} << "History";
    QTest::newRow("override replaces") << "Politics" << QStringList{"Politics", "Geography"} << "Geography";
    // An override with an empty value differs from having none: it leaves Animals out instead of
    // falling back to Science.
    QTest::newRow("override leaves out") << "Animals" << QStringList{"Animals", ""} << "";
    QTest::newRow("override of another category") << "Animals" << QStringList{"Politics", "Sports"} << "Science";
}

void TestQuestionToolOpenTrivia::mapsTriviaCategories()
{
    QFETCH(QString, theirs);
    QFETCH(QStringList, overrides);
    QFETCH(QString, ours);
    QHash<QString, QString> mapping;
    // Testing index + 1 keeps the second at() within the list; an empty list gives an empty
    // mapping.
    for (qsizetype index = 0; index + 1 < overrides.size(); index += 2)
        mapping.insert(overrides.at(index), overrides.at(index + 1));
    QCOMPARE(MapTriviaCategory(theirs, mapping), ours);
}

// No window is used, so a QCoreApplication is enough; the moc output must follow the class it
// belongs to.
QTEST_GUILESS_MAIN(TestQuestionToolOpenTrivia)
#include "tst_questiontool_opentdb.moc"
