// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzzsupport.h"

#include "category.h"
#include "tablewriter.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

#include <unistd.h>

namespace {

// Duplicated before libFuzzer's main runs, so before -close_fd_mask closes
// standard error.
const int ReportFd = dup(STDERR_FILENO);

// ReportFd is -1 when dup() failed; the message then goes to the current standard error, and
// through stdio if the write itself fails.
void report(const QByteArray &text)
{
    if (write(ReportFd >= 0 ? ReportFd : STDERR_FILENO, text.constData(), size_t(text.size())) < 0)
        std::fputs(text.constData(), stderr);
}

// An exception a reader does not document escapes the target: name it
// before the abort that libFuzzer records.
[[noreturn]] void reportUncaught()
{
    QByteArray text = "uncaught exception";
    try {
        // std::terminate can also be called with no exception in flight; the pointer is then null
        // and the text stays as it is.
        if (std::current_exception())
            std::rethrow_exception(std::current_exception());
    } catch (const std::exception &error) {
        text += QByteArray(": ") + error.what();
    } catch (...) {
    }
    report(text + '\n');
    std::abort();
}

// Kept for the side effect of its initialiser, which installs the handler during static
// initialisation, before main runs.
[[maybe_unused]] const std::terminate_handler PreviousHandler = std::set_terminate(reportUncaught);

// A file system in memory when there is one: the writers sync every file
// they finish, which on a disk slows the fuzzer a hundredfold.
QString scratchRoot()
{
    const QFileInfo shared(QStringLiteral("/dev/shm"));
    return shared.isDir() && shared.isWritable() ? shared.filePath() : QDir::tempPath();
}

// A scratch folder of this process, named with its id, after removing those
// of runs that ended in a crash or a timeout, which never cleaned up.
QString scratchTemplate(const QString &kind)
{
    // The static makes the sweep run once per process, although each of the two scratch folders
    // asks for a template.
    static const bool swept = [] {
        const QDir root(scratchRoot());
        for (const QString &name : root.entryList({QStringLiteral("askwright-fuzz-*")}, QDir::Dirs)) {
            // In "askwright-fuzz-1234-input-Ab12Cd" the sections count from 0, so section 2 is the
            // process id, 1234.
            const QString process = name.section(QLatin1Char('-'), 2, 2);
            // A running process has an entry in /proc, so the folders of fuzzers working in
            // parallel are kept.
            if (!QFileInfo::exists(QStringLiteral("/proc/") + process))
                QDir(root.filePath(name)).removeRecursively();
        }
        return true;
    }();
    Q_UNUSED(swept);
    // QTemporaryDir replaces the six X with random characters.
    return QStringLiteral("%1/askwright-fuzz-%2-%3-XXXXXX").arg(scratchRoot()).arg(getpid()).arg(kind);
}

QTemporaryDir &folder()
{
    // Made on first use and removed by its destructor at a normal exit; an abort skips
    // destructors, which is why scratchTemplate() sweeps.
    static QTemporaryDir dir(scratchTemplate(QStringLiteral("input")));
    return dir;
}

} // namespace

void FuzzFailure(const char *file, int line, const char *condition, const QString &what)
{
    // The last arg() fills %3 and %4 in one pass, so a "%4" within the condition's own text is
    // left as it stands.
    const QByteArray text = QStringLiteral("%1:%2: check failed: %3\n  %4\n")
                                .arg(QString::fromUtf8(file))
                                .arg(line)
                                .arg(QString::fromUtf8(condition), what)
                                .toUtf8();
    report(text);
    std::abort();
}

QDir FuzzFolder()
{
    FUZZ_CHECK(folder().isValid(), folder().errorString());
    return QDir(folder().path());
}

void EmptyFuzzFolder()
{
    // removeRecursively() deletes the folder itself too, so mkpath(".") has to make it again under
    // the same path.
    QDir dir = FuzzFolder();
    FUZZ_CHECK(dir.removeRecursively() && dir.mkpath(QStringLiteral(".")), dir.path());
}

QString FreshName(const QString &stem, const QString &suffix)
{
    // Counted up before use: the first name for the stem "questions" is "questions-1".
    static quint64 counter = 0;
    return QStringLiteral("%1-%2%3").arg(stem).arg(++counter).arg(suffix);
}

QDir GameTablesFolder()
{
    static QTemporaryDir dir(scratchTemplate(QStringLiteral("game")));
    // Must come after `dir`, since the lambda writes into it; later calls find both ready and
    // write nothing.
    static const bool written = [] {
        for (const QString &caption : CategoryCaptions()) {
            // checkGameStarts() holds History's table to MinQuestionsPerCategory even when the
            // player's one was refused, so this count must not drop below that.
            QList<QuestionRecord> records(3);
            for (int index = 0; index < records.size(); ++index) {
                for (int field = 0; field < 5; ++field)
                    SetQuestionField(records[index], field, QStringLiteral("%1 %2 %3").arg(caption).arg(index).arg(field));
            }
            WriteQuestionTable(dir.filePath(CategoryTableName(caption)), records);
        }
        return true;
    }();
    FUZZ_CHECK(dir.isValid() && written, dir.errorString());
    return QDir(dir.path());
}

QString CasedName(const QString &name, quint8 pattern)
{
    QString cased = name;
    // The pattern has eight bits, so letters from the ninth on keep their case. Pattern 5 sets
    // bits 0 and 2 and turns "history.db" into "HiStory.db"; a bit that falls on the dot changes
    // nothing.
    for (int index = 0; index < cased.size() && index < 8; ++index) {
        if (pattern & (1 << index))
            cased[index] = cased.at(index).toUpper();
    }
    return cased;
}

void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write fails the check as well, so a target does not go on with half its input on
    // disk.
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
               path + QStringLiteral(": ") + file.errorString());
}

QByteArray Bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

QList<QuestionRecord> FuzzedRecords(FuzzedDataProvider &provider, int maxRecords)
{
    // When the input runs out, the provider returns the range's minimum and empty strings, so
    // short inputs give few records or records with empty texts.
    QList<QuestionRecord> records(provider.ConsumeIntegralInRange(0, maxRecords));
    for (QuestionRecord &record : records) {
        for (int field = 0; field < 5; ++field)
            SetQuestionField(record, field, QString::fromStdString(provider.ConsumeRandomLengthString(80)));
    }
    return records;
}

std::array<QString, 5> FieldsOf(const QuestionRecord &record)
{
    return {record.question, record.answer, record.wrong[0], record.wrong[1], record.wrong[2]};
}

QString Describe(const QList<QuestionRecord> &records)
{
    QStringList lines;
    for (const QuestionRecord &record : records) {
        QStringList fields;
        // Percent-encoding the UTF-8 bytes keeps the message on one line and makes invisible
        // characters readable: a line feed shows as %0A. Spaces are left alone.
        for (const QString &field : FieldsOf(record))
            fields.append(QString::fromLatin1(field.toUtf8().toPercentEncoding(" ")));
        lines.append(fields.join(QStringLiteral(" | ")));
    }
    return QStringLiteral("%1 records: [%2]").arg(records.size()).arg(lines.join(QStringLiteral("] [")));
}

void CheckComplete(const QList<QuestionRecord> &records, bool numbered)
{
    // Starting at 0 with a strict comparison makes the first record's line at least 1 and rules
    // out two records on one line.
    int previousLine = 0;
    for (const QuestionRecord &record : records) {
        for (const QString &field : FieldsOf(record)) {
            // An empty text passes here; a null QString is told apart from it by isNull().
            FUZZ_CHECK(!field.isNull(), QStringLiteral("a record lacks a text: ") + Describe({record}));
            FUZZ_CHECK(field.isValidUtf16(), QStringLiteral("a text holds a lone surrogate: ") + Describe({record}));
        }
        if (!numbered)
            continue;
        FUZZ_CHECK(record.line > previousLine,
                   QStringLiteral("record at line %1 after one at line %2").arg(record.line).arg(previousLine));
        previousLine = record.line;
    }
}

namespace {

QString asLf(QString text)
{
    // CRLF has to go first, or its CR would become a second LF: "a\r\nb\rc" gives "a\nb\nc".
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

bool SameTexts(const QList<QuestionRecord> &expected, const QList<QuestionRecord> &actual, bool lineBreaksAsLf)
{
    if (expected.size() != actual.size())
        return false;
    for (qsizetype index = 0; index < expected.size(); ++index) {
        const std::array<QString, 5> want = FieldsOf(expected.at(index));
        const std::array<QString, 5> got = FieldsOf(actual.at(index));
        for (std::size_t field = 0; field < want.size(); ++field) {
            // Just the expected side is converted, so a CR left in `actual` still counts as a
            // difference.
            if ((lineBreaksAsLf ? asLf(want.at(field)) : want.at(field)) != got.at(field))
                return false;
        }
    }
    return true;
}
