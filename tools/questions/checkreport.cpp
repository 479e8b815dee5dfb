// SPDX-License-Identifier: GPL-3.0-or-later
#include "checkreport.h"

#include "allowlist.h"
#include "console.h"

namespace {

QString warningSummary(const CheckResult &result)
{
    QString summary = CountOf(result.warningCount(), QStringLiteral("warning"), QStringLiteral("warnings"));
    if (result.allowed > 0)
        summary += QStringLiteral(", %1 more allowed by %2").arg(result.allowed).arg(QLatin1String(AllowListFileName));
    return summary;
}

} // namespace

QStringList CheckReportLines(const CheckResult &result)
{
    QStringList lines;
    for (const FileCheck &file : result.files) {
        if (file.problems.isEmpty())
            lines.append(QStringLiteral("%1: %2, no problems")
                             .arg(file.path, CountOf(file.recordCount, QStringLiteral("record"),
                                                     QStringLiteral("records"))));
        lines += file.problems;
    }
    lines += result.allowListProblems;
    for (const FileCheck &file : result.files)
        lines += file.warnings;
    if (result.warningCount() > 0 || result.allowed > 0)
        lines.append(warningSummary(result));
    return lines;
}
