// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The seven categories, in their fixed order on the board, in the set-up
// and in the Categories menu.
enum class Category { ArtsLiterature, Entertainment, Geography, History, Music, Science, Sports };

inline constexpr int CategoryCount = 7;

// All seven, in their order.
const QList<Category> &AllCategories();

// The name as players read it, in the game's language: "Arts & Literature".
QString CategoryName(Category category);

// The caption of the set-up's check box, the Categories menu item and the
// board's list entry. Captions follow the menu convention: "&&" stands for
// a plain "&" ("Arts && Literature").
QString CategoryCaption(Category category);

// The stem of the category's file names and of its menu item's object name:
// "ArtsLiterature".
QString CategoryStem(Category category);

// The table that holds the category's questions: "ArtsLiterature.db".
QString CategoryTableName(Category category);

// The picture shown while one of the category's questions is on the board:
// "ArtsLiterature.bmp".
QString CategoryPictureName(Category category);

// The table and the picture of the category captioned `caption`, as the
// board lists it; any other caption names files of its own
// ("caption.db").
QString CategoryTableName(const QString &caption);
QString CategoryPictureName(const QString &caption);

// The captions of all seven, in their order.
QStringList CategoryCaptions();

// The order in which the start-up check opens the tables: Music, Science,
// History, Geography, Entertainment, Arts & Literature, Sports.
const std::array<Category, CategoryCount> &StartupCheckOrder();

// The tables the start-up check opens, in its order, spelt as it asks for
// them ("music.db").
QStringList StartupCheckTableNames();
