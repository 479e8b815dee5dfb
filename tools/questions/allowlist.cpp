// SPDX-License-Identifier: GPL-3.0-or-later
#include "allowlist.h"

#include "questionsource.h"

#include <QFileInfo>

namespace {

const QString Separator = QStringLiteral(" | ");

} // namespace

QString AllowList::AllowListKey(const QString &question)
{
    return question.simplified().toCaseFolded();
}

AllowList ParseAllowList(const QString &text, const QString &path)
{
    AllowList list;
    list.path = path;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int index = 0; index < lines.size(); ++index) {
        const QString line = lines.at(index).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // The reason is ours to word, the question is not: split at the
        // last separator so a question may hold one.
        const qsizetype separator = line.lastIndexOf(Separator);
        const QString question = line.left(qMax<qsizetype>(separator, 0)).trimmed();
        const QString reason = separator < 0 ? QString() : line.mid(separator + Separator.size()).trimmed();
        if (question.isEmpty() || reason.isEmpty())
            list.problems.append(QStringLiteral("%1:%2: an entry is the question, \" | \" and the reason its "
                                                "warnings are allowed")
                                     .arg(path)
                                     .arg(index + 1));
        else
            list.questions.insert(AllowList::AllowListKey(question));
    }
    return list;
}

AllowList ReadAllowList(const QDir &folder)
{
    const QString path = folder.filePath(QString::fromLatin1(AllowListFileName));
    if (!QFileInfo(path).isFile())
        return {};
    try {
        return ParseAllowList(ReadUtf8File(path), path);
    } catch (const SourceError &error) {
        AllowList unreadable;
        unreadable.path = path;
        unreadable.problems.append(error.message());
        return unreadable;
    }
}

bool IsAllowListFile(const QString &path)
{
    return QFileInfo(path).fileName() == QLatin1String(AllowListFileName);
}
