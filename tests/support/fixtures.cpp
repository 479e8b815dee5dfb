// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures.h"

#include "category.h"
#include "language.h"
#include "tablewriter.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sqlite3.h>

QList<QuestionRecord> MarkedQuestions(int count, const QString &stem)
{
    QList<QuestionRecord> records;
    for (int n = 1; n <= count; ++n) {
        QuestionRecord record;
        record.question = QStringLiteral("%1 question %2").arg(stem).arg(n);
        record.answer = QStringLiteral("Right %1").arg(n);
        record.wrong = {QStringLiteral("Wrong A %1").arg(n), QStringLiteral("Wrong B %1").arg(n),
                        QStringLiteral("Wrong C %1").arg(n)};
        records.append(record);
    }
    return records;
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage Checkerboard(int size, QColor first, QColor second)
{
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            image.setPixelColor(x, y, (x + y) % 2 ? first : second);
    }
    return image;
}

QByteArray BitmapBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "BMP") ? bytes : QByteArray();
}

void WriteTable(const QDir &folder, const QString &name, const QList<QuestionRecord> &records)
{
    WriteQuestionTable(folder.filePath(name), records);
}

void WriteSqlite(const QString &path, const QStringList &statements)
{
    sqlite3 *db = nullptr;
    QVERIFY(sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK);
    for (const QString &statement : statements)
        QVERIFY2(sqlite3_exec(db, statement.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK,
                 sqlite3_errmsg(db));
    sqlite3_close(db);
}

void DamageLastRecord(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_stmt *layout = nullptr;
    QVERIFY(sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK);
    QVERIFY(sqlite3_prepare_v2(db,
                               "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_schema "
                               "WHERE name = 'questions'",
                               -1, &layout, nullptr)
            == SQLITE_OK);
    QCOMPARE(sqlite3_step(layout), SQLITE_ROW);
    const qint64 pageSize = sqlite3_column_int64(layout, 1);
    const qint64 page = (sqlite3_column_int64(layout, 0) - 1) * pageSize;
    sqlite3_finalize(layout);
    sqlite3_close(db);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    QVERIFY(page + pageSize <= bytes.size());
    const auto at = [&bytes, page](qint64 offset) { return quint8(bytes.at(page + offset)); };
    QCOMPARE(at(0), quint8(0x0D)); // a leaf page of a table: every record is on it
    const int cells = at(3) << 8 | at(4);
    QVERIFY(cells >= 2);
    const qint64 lastPointer = page + 8 + 2 * (cells - 1);
    const qint64 pastTheEnd = pageSize - 4;
    bytes[lastPointer] = char(pastTheEnd >> 8);
    bytes[lastPointer + 1] = char(pastTheEnd & 0xFF);
    QVERIFY(file.seek(0) && file.write(bytes) == bytes.size());
}

GameFolder::GameFolder(int questionsPerTable)
{
    for (Category category : AllCategories())
        WriteTable(dir(), CategoryTableName(category), MarkedQuestions(questionsPerTable, CategoryStem(category)));
    const QDir data(QStringLiteral(ASKWRIGHT_DATA_DIR));
    const QStringList media = data.entryList({QStringLiteral("*.wav"), QStringLiteral("*.bmp"),
                                              QStringLiteral("*.hlp")},
                                             QDir::Files);
    for (const QString &file : media)
        QFile::copy(data.filePath(file), path(file));
    // The help and pictures of the other languages, each in its language's
    // folder.
    for (const QString &language : GameLanguages()) {
        const QDir own(data.filePath(language));
        const QStringList files = own.entryList({QStringLiteral("*.bmp"), QStringLiteral("*.hlp")}, QDir::Files);
        if (language == EnglishLanguage || files.isEmpty() || !dir().mkpath(language))
            continue;
        for (const QString &file : files)
            QFile::copy(own.filePath(file), path(language + QLatin1Char('/') + file));
    }
}

void GameFolder::remove(const QString &name) const
{
    QFile::remove(path(name));
}
