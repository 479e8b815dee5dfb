// SPDX-License-Identifier: GPL-3.0-or-later
#include "folderfiles.h"

#include <QFileInfo>

QStringList FilesNamedIgnoringCase(const QDir &folder, const QString &name)
{
    QStringList paths;
    for (const QString &entry : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            paths.append(folder.filePath(entry));
    }
    return paths;
}

QString FindFileIgnoringCase(const QDir &folder, const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return {};
    const QFileInfo exact(folder.filePath(name));
    if (exact.isFile())
        return exact.filePath();
    return FilesNamedIgnoringCase(folder, name).value(0);
}
