// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "helptopic.h"

#include <QString>

class QWidget;

// The kinds of message box: each sets the caption, the icon and the buttons.
enum class MessageKind {
    Warning,      // "Warning", OK
    Information,  // "Information", OK
    Confirmation, // "Confirm", question icon, Yes and No
    Error,        // the game's title, OK: the report of an unexpected error
};

// Shows a modal message box and returns true only when it was answered with
// Yes (or OK for the kinds with one button). The text is plain text, never
// markup; "\r\n" is a line break. F1 in the box opens `helpTopic`.
bool ShowMessage(MessageKind kind, const QString &text, HelpTopic helpTopic = HelpTopic::None,
                 QWidget *parent = nullptr);
