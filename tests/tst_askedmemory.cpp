// SPDX-License-Identifier: GPL-3.0-or-later
// The memory of asked questions: the draw that takes fresh questions first,
// the memory file across runs and table versions, its faults, and two games
// writing it at once.
#include "askedmemory.h"
#include "fixtures.h"
#include "questiondraw.h"
#include "questiontable.h"
#include "quizrandom.h"

#include <QDateTime>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTest>

#include <cstring>

namespace {

QBitArray PresentedRecords(int recordCount, const QList<int> &records)
{
    QBitArray bits(recordCount);
    for (int record : records)
        bits.setBit(record - 1);
    return bits;
}

QList<int> Range(int first, int last)
{
    QList<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers.append(n);
    return numbers;
}

TableVersion SomeTable(int recordCount = 40)
{
    return {QStringLiteral("/games/History.db"), 4096, 1700000000000, recordCount};
}

// A second process's part in the concurrency test: marks every other record
// of SomeTable(), starting with `first`, one transaction each.
int MarkEveryOtherRecord(const QString &file, int first, int recordCount)
{
    AskedMemory memory(file);
    for (int record = first; record <= recordCount; record += 2)
        memory.markPresented(SomeTable(recordCount), record, false);
    return 0;
}

const char *const MarkerArgument = "--mark-every-other-record";

} // namespace

class AskedMemoryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void drawTakesFreshQuestionsFirst_data();
    void drawTakesFreshQuestionsFirst();
    void versionOfATableFile();
    void rememberedAcrossRunsForTheSameTableVersion();
    void startOverForgetsTheOldRound();
    void brokenOrForeignFileIsReplaced_data();
    void brokenOrForeignFileIsReplaced();
    void unwritableFolderMeansNoMemory();
    void forgetRemovesEverything();
    void twoGamesWriteAtOnce();

private:
    QString memoryFile() const { return m_dir->filePath(QStringLiteral("state/askwright/asked.db")); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void AskedMemoryTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void AskedMemoryTest::drawTakesFreshQuestionsFirst_data()
{
    QTest::addColumn<int>("recordCount");
    QTest::addColumn<QList<int>>("presented");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("startsOver");

    QTest::newRow("no memory") << 40 << QList<int>{} << 10 << false;
    QTest::newRow("a few presented") << 40 << Range(1, 5) << 10 << false;
    QTest::newRow("most presented") << 40 << Range(1, 30) << 10 << false;
    QTest::newRow("fewer fresh than asked") << 40 << Range(1, 35) << 10 << true;
    QTest::newRow("none fresh") << 40 << Range(1, 40) << 10 << true;
    QTest::newRow("fresh scattered") << 40 << Range(2, 40) << 2 << true;
    QTest::newRow("whole table asked") << 12 << Range(3, 12) << 12 << true;
    QTest::newRow("large table nearly used up") << 100000 << Range(1, 99990) << 35 << true;
}

void AskedMemoryTest::drawTakesFreshQuestionsFirst()
{
    QFETCH(int, recordCount);
    QFETCH(QList<int>, presented);
    QFETCH(int, count);
    QFETCH(bool, startsOver);
    const QSet<int> presentedSet(presented.cbegin(), presented.cend());
    const int fresh = recordCount - int(presented.size());
    for (quint32 seed : {1u, 777u, 86399999u}) {
        QuizRandom random([seed] { return seed; });
        random.reseed();
        const CategoryDraw draw =
            DrawCategory(count, recordCount, presented.isEmpty() ? QBitArray() : PresentedRecords(recordCount, presented),
                         random);
        const QSet<int> drawn(draw.numbers.cbegin(), draw.numbers.cend());
        QCOMPARE(draw.numbers.size(), count);
        QCOMPARE(drawn.size(), count); // never the same question twice in a game
        for (int number : draw.numbers)
            QVERIFY(number >= 1 && number <= recordCount);
        const int freshDrawn = int((drawn - presentedSet).size());
        QCOMPARE(freshDrawn, std::min(count, fresh)); // every fresh one that fits
        QCOMPARE(draw.startsOver, startsOver);
    }
}

// A table's version is its file as it is now; a table rewritten is another
// version, and its records are counted again.
void AskedMemoryTest::versionOfATableFile()
{
    const QDir folder(m_dir->path());
    WriteTable(folder, QStringLiteral("History.db"), MarkedQuestions(3));
    const QFileInfo file(folder.filePath(QStringLiteral("History.db")));
    QuestionTable table(folder);
    table.setTableName(QStringLiteral("history.db"));
    table.open();
    const TableVersion version = TableVersion::of(table);
    QCOMPARE(version.path, file.canonicalFilePath());
    QCOMPARE(version.size, file.size());
    QCOMPARE(version.modified, file.lastModified().toMSecsSinceEpoch());
    QCOMPARE(version.recordCount, 3);
    TableVersion uncounted = version;
    uncounted.recordCount = 0;
    QCOMPARE(TableVersion::ofFile(file.filePath()), uncounted);

    table.close();
    WriteTable(folder, QStringLiteral("History.db"), MarkedQuestions(40));
    table.open();
    const TableVersion rewritten = TableVersion::of(table);
    QVERIFY(!(rewritten == version));
    QCOMPARE(rewritten.recordCount, 40);
}

void AskedMemoryTest::rememberedAcrossRunsForTheSameTableVersion()
{
    {
        AskedMemory memory(memoryFile());
        QVERIFY(memory.presented(SomeTable()).isEmpty());
        memory.markPresented(SomeTable(), 3, false);
        memory.markPresented(SomeTable(), 40, false);
        memory.markPresented(SomeTable(), 41, false); // not a record of the table: ignored
    }
    AskedMemory nextRun(memoryFile());
    QCOMPARE(nextRun.presented(SomeTable()), PresentedRecords(40, {3, 40}));

    // The same file replaced or edited is another table: its old memory does
    // not apply to the new records.
    TableVersion edited = SomeTable();
    edited.modified += 1000;
    TableVersion grown = SomeTable(41);
    TableVersion resized = SomeTable();
    resized.size += 1;
    for (const TableVersion &other : {edited, grown, resized})
        QVERIFY(nextRun.presented(other).isEmpty());
    nextRun.markPresented(edited, 5, false);
    QCOMPARE(nextRun.presented(edited), PresentedRecords(40, {5}));
    QVERIFY(nextRun.presented(SomeTable()).isEmpty());
}

void AskedMemoryTest::startOverForgetsTheOldRound()
{
    AskedMemory memory(memoryFile());
    for (int record : {1, 2, 3})
        memory.markPresented(SomeTable(), record, false);
    memory.markPresented(SomeTable(), 7, true);
    memory.markPresented(SomeTable(), 8, false);
    QCOMPARE(memory.presented(SomeTable()), PresentedRecords(40, {7, 8}));
}

void AskedMemoryTest::brokenOrForeignFileIsReplaced_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("sql");
    QTest::newRow("not a database") << QByteArray("this is not SQLite at all, just some text\n") << QStringList();
    QTest::newRow("truncated database") << QByteArray("SQLite format 3") + QByteArray::fromHex("0010000101") << QStringList();
    QTest::newRow("another program's database")
        << QByteArray() << QStringList{"CREATE TABLE asked (x)", "INSERT INTO asked VALUES (1)"};
    QTest::newRow("ours with a broken table")
        << QByteArray() << QStringList{"PRAGMA application_id = 1095977815", "CREATE TABLE asked (path TEXT)"};
}

void AskedMemoryTest::brokenOrForeignFileIsReplaced()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, sql);
    QVERIFY(QDir().mkpath(QFileInfo(memoryFile()).path()));
    if (sql.isEmpty()) {
        QFile file(memoryFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    } else {
        WriteSqlite(memoryFile(), sql);
    }
    AskedMemory memory(memoryFile());
    QVERIFY(memory.presented(SomeTable()).isEmpty());
    memory.markPresented(SomeTable(), 9, false);
    QCOMPARE(AskedMemory(memoryFile()).presented(SomeTable()), PresentedRecords(40, {9}));
}

void AskedMemoryTest::unwritableFolderMeansNoMemory()
{
    // A state folder that cannot be made (a file stands where it should be)
    // works like no memory at all, even for root.
    QFile blocker(m_dir->filePath(QStringLiteral("state")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    AskedMemory memory(memoryFile());
    memory.markPresented(SomeTable(), 1, false);
    QVERIFY(memory.presented(SomeTable()).isEmpty());
    QuizRandom random([] { return 5u; });
    QCOMPARE(DrawCategory(10, 40, memory.presented(SomeTable()), random).numbers.size(), 10);
}

void AskedMemoryTest::forgetRemovesEverything()
{
    AskedMemory memory(memoryFile());
    memory.markPresented(SomeTable(), 1, false);
    QVERIFY(QFileInfo::exists(memoryFile()));
    QVERIFY(memory.forget());
    QVERIFY(!QFileInfo::exists(memoryFile()));
    QVERIFY(AskedMemory(memoryFile()).presented(SomeTable()).isEmpty());
    QVERIFY(memory.forget()); // nothing to forget is no failure
}

void AskedMemoryTest::twoGamesWriteAtOnce()
{
    constexpr int RecordCount = 300;
    QList<QProcess *> games;
    for (int first : {1, 2}) {
        auto *game = new QProcess(this);
        game->start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(MarkerArgument), memoryFile(), QString::number(first),
                     QString::number(RecordCount)});
        games.append(game);
    }
    for (QProcess *game : games) {
        QVERIFY(game->waitForFinished(60000));
        QCOMPARE(game->exitCode(), 0);
        QCOMPARE(game->readAllStandardError(), QByteArray());
    }
    // Every mark of both games is there: none was lost to the other's write.
    QCOMPARE(AskedMemory(memoryFile()).presented(SomeTable(RecordCount)).count(true), RecordCount);
}

int main(int argc, char *argv[])
{
    if (argc == 5 && std::strcmp(argv[1], MarkerArgument) == 0) {
        QCoreApplication app(argc, argv);
        return MarkEveryOtherRecord(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
    }
    QCoreApplication app(argc, argv);
    AskedMemoryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_askedmemory.moc"
