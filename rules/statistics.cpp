// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistics.h"

QString PercentageText(int correct, int answered)
{
    if (answered <= 0)
        return QStringLiteral("\u2013");
    // Exact integer arithmetic: quotient and remainder of correct*100/answered.
    const long long scaled = 100LL * correct;
    long long whole = scaled / answered;
    const long long twiceRemainder = 2 * (scaled % answered);
    if (twiceRemainder > answered || (twiceRemainder == answered && whole % 2 != 0))
        ++whole;
    return QString::number(whole);
}
