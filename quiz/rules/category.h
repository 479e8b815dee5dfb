// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// The seven categories, in the order the game lists them.
enum class Category { ArtsLiterature, Entertainment, Geography, History, Music, Science, Sports };

// All seven, in their order.
QList<Category> AllCategories();

// The category's caption as menus and radio items show it: "&&" stands for
// a plain "&".
QString CategoryCaption(Category category);

// The file stem of the category's table and picture: "ArtsLiterature",
// "Entertainment", ...
QString CategoryStem(Category category);

// The table that holds the category's questions, "ArtsLiterature.db".
QString CategoryTableName(Category category);

// The picture shown while the category's question is on the board,
// "ArtsLiterature.bmp".
QString CategoryPictureName(Category category);
