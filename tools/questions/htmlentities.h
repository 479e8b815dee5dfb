// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Replaces HTML character references by the characters they stand for:
// numeric ones (&#233; &#xE9;) and the named ones of HTML 4 (&amp; &quot;
// &eacute; &rsquo; ...) plus &apos;. A reference without its closing ";" or
// with an unknown name stays as written; a number that is no character
// becomes U+FFFD.
QString DecodeHtmlEntities(const QString &text);

// The text an HTML fragment shows, as one line of plain text: tags dropped
// (line and paragraph breaks, <br> <p> <div> <li>, become spaces), character
// references decoded, and runs of white space, non-breaking ones too, made
// one space. A "<" that starts no tag stays as written.
QString PlainTextOfHtml(const QString &html);
