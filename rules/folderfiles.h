// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QString>

// The path of the file called `name` in `folder`, matching the name without
// regard to letter case (an exact match wins), or an empty string when the
// folder holds no such file. Tables and pictures are named in mixed case but
// the game must find them on case-sensitive file systems too.
QString FindFileIgnoringCase(const QDir &folder, const QString &name);
