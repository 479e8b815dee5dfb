// SPDX-License-Identifier: GPL-3.0-or-later
#include "tablecheck.h"

#include "categories.h"
#include "questiontable.h"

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
