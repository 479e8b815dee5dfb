// SPDX-License-Identifier: GPL-3.0-or-later
// `askwright-questions install` of arbitrary bytes as a table (.db), source
// (.txt), CSV file or Open Trivia DB answer (.json), the kind picked by the
// first byte: it installs tables that hold exactly the questions read from
// the file and that the game then plays, or it installs nothing at all and
// leaves no file behind.

#include "fuzzsupport.h"

#include "categorynames.h"
#include "commandline.h"
#include "commands.h"
#include "console.h"
#include "convert.h"
#include "csvformat.h"
#include "filecheck.h"
#include "tablecheck.h"
#include "tablelocations.h"
#include "tablereader.h"

#include <QMap>

namespace {

const std::array<QString, 4> Suffixes = {QStringLiteral(".db"), QStringLiteral(".txt"), QStringLiteral(".csv"),
                                         QStringLiteral(".json")};

// What the install should put in place: our category -> its questions.
QMap<QString, QList<QuestionRecord>> expectedTables(const QString &source, const QString &category)
{
    if (source.endsWith(QLatin1String(".json")))
        return SelectTriviaQuestions(source, {}, category).byCategory;
    QList<QuestionRecord> records;
    if (source.endsWith(QLatin1String(".csv"))) {
        for (const QuestionRecord &record : ReadQuestionCsv(source))
            records.append(CleanImportedRecord(record));
    } else {
        records = ReadQuestionFile(source).records;
    }
    return {{category, records}};
}

void checkInstalled(const QDir &folder, const QMap<QString, QList<QuestionRecord>> &expected)
{
    QStringList tables;
    for (const QString &category : expected.keys())
        tables.append(OurCategoryTableName(category));
    const QStringList files = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                               QDir::Name);
    tables.sort();
    FUZZ_CHECK(files == tables, files.join(QLatin1Char(' ')) + QStringLiteral(" / ") + tables.join(QLatin1Char(' ')));
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QList<QuestionRecord> installed = ReadQuestionTable(folder.filePath(OurCategoryTableName(it.key())));
        FUZZ_CHECK(SameTexts(it.value(), installed),
                   it.key() + QStringLiteral(": ") + Describe(it.value()) + QStringLiteral(" installed as ")
                       + Describe(installed));
    }
    TableLocations locations(GameTablesFolder());
    locations.addFolder(folder, TableOrigin::User);
    const QList<RefusedTable> refused = RefuseUnplayableTables(locations);
    FUZZ_CHECK(refused.isEmpty(), refused.isEmpty() ? QString() : refused.first().path + QLatin1Char(' ') + refused.first().reason);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    EmptyFuzzFolder();
    const QString suffix = Suffixes.at(data[0] % Suffixes.size());
    // A .json answer without --category fills every category it maps to.
    const QString category = suffix == QLatin1String(".json") && (data[0] & 0x80) ? QString() : QStringLiteral("History");
    const QString source = FuzzFolder().filePath(FreshName(QStringLiteral("source"), suffix));
    WriteBytes(source, Bytes(data + 1, size - 1));
    const QDir folder(FuzzFolder().filePath(FreshName(QStringLiteral("questions"), QString())));

    QStringList arguments = {source, QStringLiteral("--to"), folder.path()};
    if (!category.isEmpty())
        arguments += {QStringLiteral("--category"), category};
    int status = Problems;
    try {
        status = RunInstall(arguments);
    } catch (const SourceError &) {
    } catch (const UsageError &error) {
        FUZZ_CHECK(false, error.message());
    }
    out().flush();
    err().flush();
    FUZZ_CHECK(status == Success || status == Problems, QString::number(status));
    if (status == Success) {
        checkInstalled(folder, expectedTables(source, category));
    } else {
        const QStringList left = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        FUZZ_CHECK(left.isEmpty(), QStringLiteral("left behind: ") + left.join(QLatin1Char(' ')));
    }
    return 0;
}
