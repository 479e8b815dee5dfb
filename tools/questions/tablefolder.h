// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "questionsource.h"

#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>

// Writes `records` as the table of category `ourName` (as OurCategoryName
// gives it) in `folder`, made if missing, under the category's table name.
// A table of that category already there, whatever the letter case of its
// name, is replaced only once the new one is complete, so that exactly one
// remains. Returns the table's path; throws SourceError on failure.
QString PutCategoryTable(const QDir &folder, const QString &ourName, const QList<QuestionRecord> &records);

// Removes every table of category `ourName` from `folder`, whatever the
// letter case of its name, and returns their paths (none when there was
// none). Throws SourceError when one cannot be removed.
QStringList RemoveCategoryTables(const QDir &folder, const QString &ourName);
