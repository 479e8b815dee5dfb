// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "questionfile.h"

#include <QString>

// Reads an Aiken file, the simple multiple-choice format Moodle imports: a
// question line, its options each on a line of its own ("A. text" or
// "A) text"), and "ANSWER: X" naming the right one; blank lines between
// questions. A question that breaks that pattern is left out with its line
// and the reason, and reading goes on with the next one. Never throws.
ReadQuestions ParseAikenQuestions(const QString &text);
