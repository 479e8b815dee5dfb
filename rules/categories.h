// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The seven categories' captions in their fixed order. Captions follow the
// menu convention: "&&" stands for a plain "&".
QStringList CategoryCaptions();

// The table that holds a category's questions: "Arts && Literature" maps to
// "ArtsLiterature.db", every other caption to itself followed by ".db".
QString CategoryTableName(const QString &caption);

// The picture shown while a category's question is on the board, named like
// its table with ".bmp" in place of ".db".
QString CategoryPictureName(const QString &caption);

// The tables the start-up check opens, in the order it opens them.
QStringList StartupCheckTableNames();
