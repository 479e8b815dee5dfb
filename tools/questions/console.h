// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTextStream>

// The tool's exit statuses.
enum ExitStatus { Success = 0, Problems = 1, Usage = 2 };

// Standard output and standard error as text streams.
QTextStream &out();
QTextStream &err();

// "1 question", "2 questions": a count with its noun in agreement.
QString CountOf(int count, const QString &singular, const QString &plural);
