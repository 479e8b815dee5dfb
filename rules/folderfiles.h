// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

// Tables and pictures are named in mixed case, but the game and the question
// tool must find them on case-sensitive file systems too, where a folder
// may even hold one name in several spellings.

// The paths of the files in `folder` called `name` without regard to letter
// case, in the order of their names.
QStringList FilesNamedIgnoringCase(const QDir &folder, const QString &name);

// The path of the file called `name` in `folder`, matching the name without
// regard to letter case (an exact match wins, else the first in the order of
// the names), or an empty string when the folder holds no such file.
QString FindFileIgnoringCase(const QDir &folder, const QString &name);
