// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextStream>

// The tool's exit statuses.
enum ExitStatus { Success = 0, Problems = 1, Usage = 2 };

// Standard output and standard error as text streams.
QTextStream &out();
QTextStream &err();
