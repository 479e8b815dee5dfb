// SPDX-License-Identifier: GPL-3.0-or-later
#include "folderfiles.h"

#include <QFileInfo>

QString FindFileIgnoringCase(const QDir &folder, const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return {};
    const QFileInfo exact(folder.filePath(name));
    if (exact.isFile())
        return exact.filePath();
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    }
    return {};
}
