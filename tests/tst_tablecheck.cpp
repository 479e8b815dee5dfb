// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up check of the seven question tables: the order it tries them
// in and where it stops.
#include "fixtures.h"
#include "questiontable.h"
#include "tablecheck.h"

#include <QFile>
#include <QTest>

namespace {

// The start-up order, spelt as the check asks for the tables.
const QStringList CheckOrder = {"music.db",         "science.db",        "history.db", "geography.db",
                                "entertainment.db", "artsliterature.db", "sports.db"};

} // namespace

class TestTableCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void allTablesPass();
    void stopsAtFirstUnusableTable_data();
    void stopsAtFirstUnusableTable();
};

void TestTableCheck::allTablesPass()
{
    const GameFolder folder(3); // tables named with capitals, "Music.db" ...
    QuestionTable table(folder.dir());
    const TableCheckResult result = CheckQuestionTables(table);
    QVERIFY(result.passed);
    QCOMPARE(result.tried, CheckOrder);
    QVERIFY(!table.isOpen());
}

void TestTableCheck::stopsAtFirstUnusableTable_data()
{
    QTest::addColumn<QString>("table"); // as named in the folder
    QTest::addColumn<bool>("emptied");  // zero bytes instead of missing
    QTest::addColumn<int>("triedCount");
    QTest::newRow("geography missing") << "Geography.db" << false << 4;
    QTest::newRow("music missing") << "Music.db" << false << 1;
    QTest::newRow("sports missing") << "Sports.db" << false << 7;
    QTest::newRow("history empty file") << "History.db" << true << 3;
}

void TestTableCheck::stopsAtFirstUnusableTable()
{
    QFETCH(QString, table);
    QFETCH(bool, emptied);
    QFETCH(int, triedCount);
    const GameFolder folder(3);
    folder.remove(table);
    if (emptied) {
        QFile file(folder.path(table));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    QuestionTable questions(folder.dir());
    const TableCheckResult result = CheckQuestionTables(questions);
    QVERIFY(!result.passed);
    QCOMPARE(result.tried, CheckOrder.mid(0, triedCount));
    QVERIFY(!questions.isOpen());
}

QTEST_GUILESS_MAIN(TestTableCheck)
#include "tst_tablecheck.moc"
