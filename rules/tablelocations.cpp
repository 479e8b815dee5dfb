// SPDX-License-Identifier: GPL-3.0-or-later
#include "tablelocations.h"

#include "folderfiles.h"

#include <QStandardPaths>

TableLocations::TableLocations(const QDir &gameFolder)
    : m_gameFolder(gameFolder)
{
}

void TableLocations::addFolder(const QDir &folder, TableOrigin origin)
{
    m_folders.append({folder, origin});
}

TableLocation TableLocations::locate(const QString &tableName) const
{
    for (const Folder &folder : m_folders) {
        const QString path = FindFileIgnoringCase(folder.dir, tableName);
        if (!path.isEmpty() && !m_refused.contains(path))
            return {path, folder.origin};
    }
    return {FindGameFile(m_gameFolder, m_language, tableName), TableOrigin::Game};
}

void TableLocations::refuse(const QString &path)
{
    m_refused.insert(path);
}

QString TableLocations::userQuestionFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/askwright/questions");
}
