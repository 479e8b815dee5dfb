// SPDX-License-Identifier: GPL-3.0-or-later
// `askwright-questions check` over arbitrary bytes as a question source,
// with an allow-list beside it made of the bytes after a line "%%allow%%":
// the check never throws, a source it cannot read is one problem, every
// line it prints names its file, and the faults any reader can see (too few
// records, an empty text) are among its problems.

#include "fuzzsupport.h"

#include "allowlist.h"
#include "checkreport.h"
#include "filecheck.h"

namespace {

const QByteArray AllowListMarker = "\n%%allow%%\n";

// Whether some problem line of `check` names `line` of the source.
bool namesLine(const FileCheck &check, int line)
{
    const QString place = QStringLiteral("%1:%2: ").arg(check.path).arg(line);
    for (const QString &problem : check.problems) {
        if (problem.startsWith(place))
            return true;
    }
    return false;
}

void checkRecordFaults(const QuestionFile &file, const FileCheck &check)
{
    if (file.records.size() < MaxQuestionsPerCategory)
        FUZZ_CHECK(!check.problems.isEmpty() && check.problems.first().contains(QStringLiteral("too few records")),
                   check.problems.join(QLatin1Char('\n')));
    for (const QuestionRecord &record : file.records) {
        const std::array<QString, 5> fields = FieldsOf(record);
        for (std::size_t field = 0; field < fields.size(); ++field) {
            if (fields.at(field).trimmed().isEmpty())
                FUZZ_CHECK(namesLine(check, record.fieldLines.at(field)),
                           QStringLiteral("empty field on line %1 not reported:\n").arg(record.fieldLines.at(field))
                               + check.problems.join(QLatin1Char('\n')));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    EmptyFuzzFolder();
    const QByteArray bytes = Bytes(data, size);
    const qsizetype marker = bytes.indexOf(AllowListMarker);
    const QString path = FuzzFolder().filePath(QStringLiteral("History.txt"));
    const QString allowList = FuzzFolder().filePath(QString::fromLatin1(AllowListFileName));
    WriteBytes(path, marker < 0 ? bytes : bytes.left(marker));
    if (marker >= 0)
        WriteBytes(allowList, bytes.mid(marker + AllowListMarker.size()));

    const QuestionFile file = ReadQuestionFile(path);
    FUZZ_CHECK(file.readError.isEmpty() || file.records.isEmpty(), file.readError);
    const CheckResult result = CheckQuestionFiles({file});
    FUZZ_CHECK(result.files.size() == 1, QString::number(result.files.size()));
    const FileCheck &check = result.files.first();
    if (!file.readError.isEmpty()) {
        FUZZ_CHECK(check.problems == QStringList{file.readError} && check.warnings.isEmpty(),
                   check.problems.join(QLatin1Char('\n')));
        return 0;
    }
    checkRecordFaults(file, check);
    for (const QString &line : check.problems + check.warnings)
        FUZZ_CHECK(line.startsWith(path + QLatin1Char(':')), line);
    for (const QString &line : result.allowListProblems)
        FUZZ_CHECK(line.startsWith(allowList + QLatin1Char(':')), line);
    // Numbered as a table's records, the same records have the same faults.
    FUZZ_CHECK(CheckRecords(file.records, RecordNumbering::TableRecords).size() == check.problems.size(),
               check.problems.join(QLatin1Char('\n')));
    const QStringList report = CheckReportLines(result);
    FUZZ_CHECK(report.size() >= check.problems.size() + check.warnings.size() + result.allowListProblems.size(),
               report.join(QLatin1Char('\n')));
    return 0;
}
