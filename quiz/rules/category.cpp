// SPDX-License-Identifier: GPL-3.0-or-later
#include "category.h"

// Maps a category to the caption and file names used for it. The table and picture names are both
// built on one stem, so changing a stem renames both files.
QList<Category> AllCategories()
{
    return {Category::ArtsLiterature, Category::Entertainment, Category::Geography, Category::History,
            Category::Music,          Category::Science,       Category::Sports};
}

QString CategoryCaption(Category category)
{
    // Only this caption differs from its stem, which has no space or ampersand.
    return category == Category::ArtsLiterature ? QStringLiteral("Arts && Literature") : CategoryStem(category);
}

QString CategoryStem(Category category)
{
    switch (category) {
    case Category::ArtsLiterature:
        return QStringLiteral("ArtsLiterature");
    case Category::Entertainment:
        return QStringLiteral("Entertainment");
    case Category::Geography:
        return QStringLiteral("Geography");
    case Category::History:
        return QStringLiteral("History");
    case Category::Music:
        return QStringLiteral("Music");
    case Category::Science:
        return QStringLiteral("Science");
    case Category::Sports:
        return QStringLiteral("Sports");
    }
    // Reached only by a value outside the enumerators; the table name would then be a bare ".db".
    return {};
}

QString CategoryTableName(Category category)
{
    return CategoryStem(category) + QStringLiteral(".db");
}

QString CategoryPictureName(Category category)
{
    return CategoryStem(category) + QStringLiteral(".bmp");
}
