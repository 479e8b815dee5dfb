// SPDX-License-Identifier: GPL-3.0-or-later
#include "categorynames.h"

#include "category.h"

#include <QRegularExpression>

namespace {

// A name as the user's spelling of a category is compared: its words in
// lower case, run together, without an "and" that stands for "&".
QString categoryKey(const QString &name)
{
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}]+"));
    QString key;
    for (auto it = word.globalMatch(name); it.hasNext();) {
        const QString folded = it.next().captured().toCaseFolded();
        if (folded != QLatin1String("and"))
            key += folded;
    }
    return key;
}

} // namespace

QStringList OurCategoryNames()
{
    QStringList names;
    for (Category category : AllCategories())
        names.append(CategoryName(category));
    return names;
}

QString OurCategoryName(const QString &name)
{
    const QString key = categoryKey(name);
    if (key.isEmpty())
        return {};
    for (const QString &ours : OurCategoryNames()) {
        if (categoryKey(ours) == key)
            return ours;
    }
    return {};
}

QString OurCategoryTableName(const QString &ourName)
{
    for (Category category : AllCategories()) {
        if (CategoryName(category) == ourName)
            return CategoryTableName(category);
    }
    return {};
}
