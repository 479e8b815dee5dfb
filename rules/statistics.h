// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The share of correct answers as the statistics window shows it: a whole
// percentage, halves rounded to the even neighbour, no "%" sign. A player who
// never answered has no percentage and gets a dash.
QString PercentageText(int correct, int answered);
