// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "media.h"
#include "questionsource.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Questions whose texts tell the right answer from the wrong ones:
// "<stem> question n", "Right n", "Wrong A n", "Wrong B n", "Wrong C n".
QList<QuestionRecord> MarkedQuestions(int count, const QString &stem = QStringLiteral("Quiz"));

// Writes `bytes` as the whole file at `path`; a file that cannot be written
// fails the test.
void WriteFile(const QString &path, const QByteArray &bytes);
// The whole file at `path`, or nothing when it cannot be read.
QByteArray ReadFile(const QString &path);

// A picture of alternating colours, one that no test puts on a panel by
// accident.
QImage Checkerboard(int size, QColor first, QColor second);
// The picture as a .bmp file holds it.
QByteArray BitmapBytes(const QImage &image);

// Writes a question table as the game reads it.
void WriteTable(const QDir &folder, const QString &name, const QList<QuestionRecord> &records);

// Runs raw SQL on a new SQLite file: for tables the question tool would
// never write (foreign schemas, gaps, NULL fields).
void WriteSqlite(const QString &path, const QStringList &statements);

// Damages a question table as a disk or a bad copy may: the cell pointer of
// the last record on the table's first page points past the page's end.
// SQLite still opens the file, counts its records and reads record 1; only
// reading the whole file (its quick check) finds the damage.
void DamageLastRecord(const QString &path);

// A folder laid out like the game's: the seven tables with `questionsPerTable`
// marked questions each, and the cues, pictures and help file of the game.
class GameFolder
{
public:
    explicit GameFolder(int questionsPerTable = 10);
    QDir dir() const { return QDir(m_dir.path()); }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    void remove(const QString &name) const;

private:
    QTemporaryDir m_dir;
};

// Records which cue files the game asked to play instead of playing them.
class RecordingCuePlayer : public CuePlayer
{
public:
    void play(const QString &path) override { played.append(QFileInfo(path).fileName()); }
    QStringList played;
};
