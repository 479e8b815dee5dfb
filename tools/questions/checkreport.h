// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "filecheck.h"

#include <QStringList>

// A check's result as the tool prints it: each file's problems (or its
// record count when it has none), then the allow-lists' problems, then the
// warnings of all files, then how many warnings there were and how many an
// allow-list kept quiet.
QStringList CheckReportLines(const CheckResult &result);
