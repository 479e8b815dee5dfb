// SPDX-License-Identifier: GPL-3.0-or-later
#include "console.h"

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}
