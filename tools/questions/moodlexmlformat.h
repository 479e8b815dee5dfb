// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "questionfile.h"

#include <QByteArray>
#include <QString>

// Reads a Moodle XML quiz file (<quiz> holding <question> elements):
// multiple-choice questions with a single right answer (<single>true</single>
// or exactly one answer of fraction="100") become records; the category
// pseudo-questions name the category, by the last part of their path; texts
// written as HTML become plain text. Every other kind of question is left
// out with its line and the reason. Throws SourceError naming `fileName`
// when the bytes are no well-formed XML or no Moodle quiz.
ReadQuestions ParseMoodleXmlQuestions(const QByteArray &xml, const QString &fileName);
