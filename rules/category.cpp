// SPDX-License-Identifier: GPL-3.0-or-later
#include "category.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The stem of the caption's files: the category's stem, or for any other
// caption the caption itself.
QString fileStem(const QString &caption)
{
    const auto &all = AllCategories();
    const auto found = std::find_if(all.cbegin(), all.cend(),
                                    [&caption](Category category) { return CategoryCaption(category) == caption; });
    return found == all.cend() ? caption : CategoryStem(*found);
}

} // namespace

const QList<Category> &AllCategories()
{
    static const QList<Category> all = {Category::ArtsLiterature, Category::Entertainment, Category::Geography,
                                        Category::History,        Category::Music,         Category::Science,
                                        Category::Sports};
    return all;
}

QString CategoryName(Category category)
{
    // In the order of the enum.
    static constexpr std::array<const char *, CategoryCount> names = {
        QT_TRANSLATE_NOOP("Category", "Arts & Literature"), QT_TRANSLATE_NOOP("Category", "Entertainment"),
        QT_TRANSLATE_NOOP("Category", "Geography"),         QT_TRANSLATE_NOOP("Category", "History"),
        QT_TRANSLATE_NOOP("Category", "Music"),             QT_TRANSLATE_NOOP("Category", "Science"),
        QT_TRANSLATE_NOOP("Category", "Sports")};
    return QCoreApplication::translate("Category", names.at(static_cast<std::size_t>(category)));
}

QString CategoryCaption(Category category)
{
    return CategoryName(category).replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString CategoryStem(Category category)
{
    // The files keep their English names in every language.
    static constexpr std::array<const char *, CategoryCount> stems = {
        "ArtsLiterature", "Entertainment", "Geography", "History", "Music", "Science", "Sports"};
    return QString::fromLatin1(stems.at(static_cast<std::size_t>(category)));
}

QString CategoryTableName(Category category)
{
    return CategoryStem(category) + QStringLiteral(".db");
}

QString CategoryPictureName(Category category)
{
    return CategoryStem(category) + QStringLiteral(".bmp");
}

QString CategoryTableName(const QString &caption)
{
    return fileStem(caption) + QStringLiteral(".db");
}

QString CategoryPictureName(const QString &caption)
{
    return fileStem(caption) + QStringLiteral(".bmp");
}

QStringList CategoryCaptions()
{
    QStringList captions;
    for (Category category : AllCategories())
        captions.append(CategoryCaption(category));
    return captions;
}

const std::array<Category, CategoryCount> &StartupCheckOrder()
{
    static constexpr std::array<Category, CategoryCount> order = {
        Category::Music,         Category::Science,        Category::History, Category::Geography,
        Category::Entertainment, Category::ArtsLiterature, Category::Sports};
    return order;
}

QStringList StartupCheckTableNames()
{
    QStringList names;
    for (Category category : StartupCheckOrder())
        names.append(CategoryTableName(category).toLower());
    return names;
}
