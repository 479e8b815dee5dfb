// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "questionsource.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

class FuzzedDataProvider;

// What a fuzz target asserts beyond "nothing crashed". A failed check prints
// where and why, then aborts, which libFuzzer records as a crash with its
// input. The message goes to the standard error the process started with,
// so it is seen even when a run closes the noisy one (-close_fd_mask=2).
#define FUZZ_CHECK(condition, what)                                                                                \
    do {                                                                                                           \
        if (!(condition))                                                                                          \
            FuzzFailure(__FILE__, __LINE__, #condition, (what));                                                   \
    } while (false)

[[noreturn]] void FuzzFailure(const char *file, int line, const char *condition, const QString &what);

// A private folder for the files one input is written to, emptied before
// each input; removed at exit.
QDir FuzzFolder();
void EmptyFuzzFolder();

// A name not used before in this run: the question store keeps what it
// counted per file version, and a version is told by path, size and time,
// which two inputs of one size written in the same millisecond share.
QString FreshName(const QString &stem, const QString &suffix);

// A game folder with the seven tables of the game, a few questions each,
// made once per run.
QDir GameTablesFolder();

// `name` with the letters that the bits of `pattern` pick, from the first,
// in capitals: a file name as a player may have typed it.
QString CasedName(const QString &name, quint8 pattern);

// Writes `bytes` to `path`, replacing it.
void WriteBytes(const QString &path, const QByteArray &bytes);
QByteArray Bytes(const uint8_t *data, size_t size);

// Question records made up by the fuzzer: up to `maxRecords` of five texts
// each, any Unicode a UTF-8 file can hold (separators, quotes, line breaks,
// tags and NULs included).
QList<QuestionRecord> FuzzedRecords(FuzzedDataProvider &provider, int maxRecords);

// The five texts of a record, question first.
std::array<QString, 5> FieldsOf(const QuestionRecord &record);
// The texts of two record lists as one printable line each, for messages.
QString Describe(const QList<QuestionRecord> &records);

// What every reader of question records promises when it returns rather
// than throws: five texts per record, none of them a null string and each
// one a file can hold (no lone surrogate), and line numbers that count from
// 1 upwards when `numbered`.
void CheckComplete(const QList<QuestionRecord> &records, bool numbered);

// Records equal text for text; with `lineBreaksAsLf`, a CR or CRLF in
// `expected` counts as the LF a CSV reader turns it into.
bool SameTexts(const QList<QuestionRecord> &expected, const QList<QuestionRecord> &actual, bool lineBreaksAsLf = false);
