// SPDX-License-Identifier: GPL-3.0-or-later
#include "tablecheck.h"

#include "category.h"
#include "gamesession.h"
#include "questiontable.h"

#include <QCoreApplication>
#include <QFileInfo>

TableCheckResult CheckQuestionTables(QuestionTable &table)
{
    TableCheckResult result;
    for (const QString &name : StartupCheckTableNames()) {
        result.tried.append(name);
        table.setTableName(name);
        try {
            table.open();
        } catch (const StoreError &) {
            table.close();
            return result;
        }
        table.close();
    }
    table.setTableName(QString());
    result.passed = true;
    return result;
}

namespace {

// Why the table at `path` cannot be played, or an empty string. It is
// opened in its own folder under the name the game asks for, which finds
// that very file, so a message names the table as the game does.
QString unplayableReason(const QString &path, const QString &tableName)
{
    QuestionTable table(QFileInfo(path).absoluteDir());
    table.setTableName(tableName);
    try {
        table.open();
        table.checkIntegrity();
        const int count = table.recordCount();
        if (count < MinQuestionsPerCategory) {
            const QString minimum = QString::number(MinQuestionsPerCategory);
            // The singular written out spares English a translation; the
            // other languages take their plural forms from %n.
            if (count == 1)
                return QCoreApplication::translate("TableLocations", "It holds 1 question; a game asks at least %1.")
                    .arg(minimum);
            return QCoreApplication::translate("TableLocations", "It holds %n questions; a game asks at least %1.",
                                               nullptr, count)
                .arg(minimum);
        }
    } catch (const StoreError &error) {
        return error.message();
    }
    return {};
}

} // namespace

QList<RefusedTable> RefuseUnplayableTables(TableLocations &locations)
{
    QList<RefusedTable> refused;
    for (const QString &tableName : StartupCheckTableNames()) {
        for (TableLocation location = locations.locate(tableName); location.origin != TableOrigin::Game;
             location = locations.locate(tableName)) {
            const QString reason = unplayableReason(location.path, tableName);
            if (reason.isEmpty())
                break;
            refused.append({location.path, reason});
            locations.refuse(location.path);
        }
    }
    return refused;
}
