// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "questionfile.h"

#include <QString>

// Reads a GIFT file, the plain-text quiz format of Moodle and other learning
// platforms: questions separated by blank lines, each an optional ::title::,
// the question text and its answers in braces, "=" before the right answer
// and "~" before each wrong one; "//" starts a comment line, "$CATEGORY:"
// names the category, and "\" escapes ~ = # { } : and itself. Multiple
// choice with one right answer is read; every other kind of question is left
// out with its line and the reason. Never throws: text that holds no
// question reads as no questions.
ReadQuestions ParseGiftQuestions(const QString &text);
