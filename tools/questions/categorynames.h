// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Our seven categories as players read them: "Arts & Literature",
// "Entertainment", "Geography", "History", "Music", "Science", "Sports".
QStringList OurCategoryNames();

// The name of one of our seven categories as written in `name`, matched
// regardless of letter case, spaces, punctuation and an "and" in place of
// "&" ("arts & literature", "ArtsLiterature", "Arts and Literature"); empty
// for any other name.
QString OurCategoryName(const QString &name);

// The file name of the table that holds category `ourName` (as
// OurCategoryName gives it), e.g. "ArtsLiterature.db".
QString OurCategoryTableName(const QString &ourName);
