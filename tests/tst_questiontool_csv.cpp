// SPDX-License-Identifier: GPL-3.0-or-later
// The question tool's file formats: CSV files as spreadsheets write them,
// their text encodings, and question sources written and read back.
#include "csvformat.h"
#include "fixtures.h"
#include "questiontool.h"

#include <QStringEncoder>
#include <QTest>

class TestQuestionToolCsv : public QuestionToolTest
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void csvReadsRecords_data();
    void csvReadsRecords();
    void csvRefusesBadInput_data();
    void csvRefusesBadInput();
    void decodesSpreadsheetText_data();
    void decodesSpreadsheetText();
    void csvQuotesOnlyWhereNeeded();
    void sourceWriterRoundTripsAndRefusesLineBreaks();
};

void TestQuestionToolCsv::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestQuestionToolCsv::csvReadsRecords_data()
{
    QTest::addColumn<QString>("csv");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QList<int>>("lines");
    const QString header = QString::fromLatin1(QuestionCsvHeader);
    QTest::newRow("LF") << header + "\nQ1,A1,W1,W2,W3\nQ2,A2,X1,X2,X3\n"
                        << QStringList{"Q1|A1|W1|W2|W3", "Q2|A2|X1|X2|X3"} << QList<int>{2, 3};
    QTest::newRow("CRLF") << header + "\r\nQ1,A1,W1,W2,W3\r\nQ2,A2,X1,X2,X3\r\n"
                          << QStringList{"Q1|A1|W1|W2|W3", "Q2|A2|X1|X2|X3"} << QList<int>{2, 3};
    QTest::newRow("no line break at the end") << header + "\nQ1,A1,W1,W2,W3"
                                              << QStringList{"Q1|A1|W1|W2|W3"} << QList<int>{2};
    QTest::newRow("quoted commas") << header + "\n\"Rome, Paris or Oslo?\",Rome,\"Paris, France\",Oslo,\"\"\n"
                                   << QStringList{"Rome, Paris or Oslo?|Rome|Paris, France|Oslo|"} << QList<int>{2};
    QTest::newRow("doubled quotes")
        << header + "\n\"Who said \"\"Eureka\"\"?\",Archimedes,Euclid,\"\"\"Plato\"\"\",Zeno\n"
        << QStringList{"Who said \"Eureka\"?|Archimedes|Euclid|\"Plato\"|Zeno"} << QList<int>{2};
    QTest::newRow("line breaks inside quotes")
        << header + "\r\n\"Two\r\nlines\",A1,\"W\n1\",W2,W3\r\nQ2,A2,X1,X2,X3\r\n"
        << QStringList{"Two\nlines|A1|W\n1|W2|W3", "Q2|A2|X1|X2|X3"} << QList<int>{2, 5};
    QTest::newRow("empty lines skipped") << header + "\n\nQ1,A1,W1,W2,W3\n\r\n\nQ2,A2,X1,X2,X3\n\n"
                                         << QStringList{"Q1|A1|W1|W2|W3", "Q2|A2|X1|X2|X3"} << QList<int>{3, 6};
    QTest::newRow("byte order mark and quoted header")
        << QString(QChar(0xFEFF)) + "\"Question\",Answer,Wrong1,Wrong2,\"Wrong3\"\nQ1,A1,W1,W2,W3\n"
        << QStringList{"Q1|A1|W1|W2|W3"} << QList<int>{2};
    QTest::newRow("quote inside an unquoted field") << header + "\nA 5\" nail?,Yes,No,Maybe,Never\n"
                                                    << QStringList{"A 5\" nail?|Yes|No|Maybe|Never"} << QList<int>{2};
    QTest::newRow("UTF-8 texts") << header + "\nQui a écrit « Candide » ?,Voltaire,Molière,Racine,Zola\n"
                                 << QStringList{"Qui a écrit « Candide » ?|Voltaire|Molière|Racine|Zola"}
                                 << QList<int>{2};
    QTest::newRow("header only") << header + "\r\n" << QStringList() << QList<int>();
    QTest::newRow("semicolons") << "Question;Answer;Wrong1;Wrong2;Wrong3\r\n\"Rome; Paris?\";Rome;1,5;Oslo;Bern\r\n"
                                << QStringList{"Rome; Paris?|Rome|1,5|Oslo|Bern"} << QList<int>{2};
    QTest::newRow("tabs") << "Question\tAnswer\tWrong1\tWrong2\tWrong3\nQ1, or not?\tA1\tW1\tW2\tW3\n"
                          << QStringList{"Q1, or not?|A1|W1|W2|W3"} << QList<int>{2};
    QTest::newRow("header in any case, with spaces") << " question , ANSWER,wrong1,Wrong2 ,\" wrong3\"\nQ1,A1,W1,W2,W3\n"
                                                     << QStringList{"Q1|A1|W1|W2|W3"} << QList<int>{2};
}

void TestQuestionToolCsv::csvReadsRecords()
{
    QFETCH(QString, csv);
    QFETCH(QStringList, records);
    QFETCH(QList<int>, lines);
    const QList<QuestionRecord> read = ParseQuestionCsv(csv, QStringLiteral("q.csv"));
    QCOMPARE(flat(read), records);
    QList<int> startLines;
    for (const QuestionRecord &record : read)
        startLines.append(record.line);
    QCOMPARE(startLines, lines);
}

void TestQuestionToolCsv::csvRefusesBadInput_data()
{
    QTest::addColumn<QString>("csv");
    QTest::addColumn<QString>("message");
    const QString header = QString::fromLatin1(QuestionCsvHeader);
    const QString wantHeader =
        QStringLiteral("q.csv:1: the first line must be the header Question,Answer,Wrong1,Wrong2,Wrong3 (separated by "
                       "commas, semicolons or tabs)");
    QTest::newRow("empty file") << QString() << wantHeader;
    QTest::newRow("wrong header") << "Question,Answer,Wrong 1,Wrong 2,Wrong 3\nQ,A,W,W,W\n" << wantHeader;
    QTest::newRow("extra header column") << header + ",Category\nQ,A,W,W,W,X\n" << wantHeader;
    QTest::newRow("no header") << "Q1,A1,W1,W2,W3\n" << wantHeader;
    QTest::newRow("unterminated quote")
        << header + "\nQ1,A1,W1,W2,W3\n\"Where is\nthe end?,A2,X1,X2,X3\nQ3,A3,Y1,Y2,Y3\n"
        << QStringLiteral("q.csv:3: a quoted field is never closed (a closing \" is missing)");
    QTest::newRow("too few fields") << header + "\nQ1,A1,W1,W2,W3\n\n\"Q2\nstill Q2\",A2,X1,X2\n"
                                    << QStringLiteral("q.csv:4: the record has 4 fields; it needs 5 "
                                                      "(Question,Answer,Wrong1,Wrong2,Wrong3)");
    QTest::newRow("too many fields") << header + "\r\nQ1,A1,W1,W2,W3,W4\r\n"
                                     << QStringLiteral("q.csv:2: the record has 6 fields; it needs 5 "
                                                       "(Question,Answer,Wrong1,Wrong2,Wrong3)");
    QTest::newRow("text after a closing quote") << header + "\nQ1,\"A\"1,W1,W2,W3\n"
                                                << QStringLiteral("q.csv:2: text follows the closing quote of a "
                                                                  "field; a quote inside a quoted field is "
                                                                  "written twice (\"\")");
}

void TestQuestionToolCsv::csvRefusesBadInput()
{
    QFETCH(QString, csv);
    QFETCH(QString, message);
    try {
        ParseQuestionCsv(csv, QStringLiteral("q.csv"));
        QFAIL("bad CSV was accepted");
    } catch (const SourceError &error) {
        QCOMPARE(error.message(), message);
    }
}

void TestQuestionToolCsv::decodesSpreadsheetText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text"); // empty when the bytes are refused
    const QString header = QStringLiteral("Question\tAnswer\nQué?\n");
    QStringEncoder utf16le(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    QStringEncoder utf16be(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom);
    QTest::newRow("UTF-8") << header.toUtf8() << header;
    QTest::newRow("UTF-8 with byte order mark") << "\xEF\xBB\xBF" + header.toUtf8() << header;
    QTest::newRow("UTF-16 little-endian") << QByteArray(utf16le.encode(header)) << header;
    QTest::newRow("UTF-16 big-endian") << QByteArray(utf16be.encode(header)) << header;
    QTest::newRow("Latin-1") << header.toLatin1() << QString();
}

void TestQuestionToolCsv::decodesSpreadsheetText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    try {
        QString decoded = DecodeSpreadsheetText(bytes, QStringLiteral("q.csv"));
        decoded.remove(QChar(0xFEFF)); // the CSV parser steps over a mark left in
        QCOMPARE(decoded, text);
    } catch (const SourceError &error) {
        QVERIFY2(text.isEmpty(), qPrintable(error.message()));
        QCOMPARE(error.message(), QStringLiteral("q.csv: the file is not valid UTF-8 text; save it from the spreadsheet "
                                                 "as \"CSV UTF-8\" (LibreOffice: \"Text CSV\" with the character "
                                                 "set \"Unicode (UTF-8)\")"));
    }
}

void TestQuestionToolCsv::csvQuotesOnlyWhereNeeded()
{
    QList<QuestionRecord> records = MarkedQuestions(2);
    records[0].answer = QStringLiteral("Yes, really");
    records[0].wrong[1] = QStringLiteral("Say \"when\"");
    records[1].question = QStringLiteral("Two\nlines");
    records[1].wrong[2] = QStringLiteral(" padded");
    const QString expected =
        QStringLiteral("Question,Answer,Wrong1,Wrong2,Wrong3\r\n"
                       "Quiz question 1,\"Yes, really\",Wrong A 1,\"Say \"\"when\"\"\",Wrong C 1\r\n"
                       "\"Two\nlines\",Right 2,Wrong A 2,Wrong B 2,\" padded\"\r\n");
    QCOMPARE(FormatQuestionCsv(records), expected);
    QCOMPARE(flat(ParseQuestionCsv(expected, QStringLiteral("q.csv"))), flat(records));
}

void TestQuestionToolCsv::sourceWriterRoundTripsAndRefusesLineBreaks()
{
    QList<QuestionRecord> records = MarkedQuestions(2);
    records[1].wrong[0] = QStringLiteral(" Tom & Jerry <3");
    WriteQuestionSource(path(QStringLiteral("q.txt")), records);
    QCOMPARE(ReadFile(path(QStringLiteral("q.txt"))),
             QByteArray("Q: Quiz question 1\nA: Right 1\nW: Wrong A 1\nW: Wrong B 1\nW: Wrong C 1\n\n"
                        "Q: Quiz question 2\nA: Right 2\nW:  Tom & Jerry <3\nW: Wrong B 2\nW: Wrong C 2\n"));
    QCOMPARE(flat(ReadQuestionSource(path(QStringLiteral("q.txt")))), flat(records));

    records[0].answer = QStringLiteral("Right\n1");
    QVERIFY_THROWS_EXCEPTION(SourceError, FormatQuestionSource(records, QStringLiteral("q.txt")));
}

QTEST_GUILESS_MAIN(TestQuestionToolCsv)
#include "tst_questiontool_csv.moc"
