// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QSet>
#include <QString>
#include <QStringList>

// The file beside question sources that names the records whose warnings an
// editor has looked at and keeps, each with the reason.
inline constexpr char AllowListFileName[] = "allowed-warnings.txt";

// An allow-list: one entry a line, the question's text, " | " and the
// reason; "#" starts a comment line and blank lines are skipped. The text
// is compared with spaces run together and letter case ignored, so that
// re-wrapping an entry does not bring the warning back while any change of
// wording does.
struct AllowList
{
    QString path; // empty when the folder has none
    QSet<QString> questions; // as AllowListKey gives them
    QStringList problems; // printable lines: entries that cannot be read
    bool allows(const QString &question) const { return questions.contains(AllowListKey(question)); }
    static QString AllowListKey(const QString &question);
};

// The allow-list in `folder`, or an empty one when there is none.
AllowList ReadAllowList(const QDir &folder);
AllowList ParseAllowList(const QString &text, const QString &path);

// True when `path` names an allow-list rather than a question source.
bool IsAllowListFile(const QString &path);
