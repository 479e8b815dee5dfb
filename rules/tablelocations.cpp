// SPDX-License-Identifier: GPL-3.0-or-later
#include "tablelocations.h"

#include "categories.h"
#include "folderfiles.h"
#include "gamesession.h"
#include "questiontable.h"

#include <QCoreApplication>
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
    return {FindFileIgnoringCase(m_gameFolder, tableName), TableOrigin::Game};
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

namespace {

// Why the table at `location` cannot be played, or an empty string.
QString unplayableReason(const TableLocations &locations, const QString &tableName)
{
    QuestionTable table(locations);
    table.setTableName(tableName);
    try {
        table.open();
        table.checkIntegrity();
        const int count = table.recordCount();
        if (count < MinQuestionsPerCategory) {
            const QString minimum = QString::number(MinQuestionsPerCategory);
            if (count == 1)
                return QCoreApplication::translate("TableLocations", "It holds 1 question; a game asks at least %1.")
                    .arg(minimum);
            return QCoreApplication::translate("TableLocations", "It holds %1 questions; a game asks at least %2.")
                .arg(QString::number(count), minimum);
        }
    } catch (const StoreError &error) {
        return error.message();
    }
    return {};
}

} // namespace

QList<RefusedTable> RefuseUnplayableTables(TableLocations &locations)
{
    QList<RefusedTable> refused;
    for (const QString &tableName : StartupCheckTableNames()) {
        for (TableLocation location = locations.locate(tableName); location.origin != TableOrigin::Game;
             location = locations.locate(tableName)) {
            const QString reason = unplayableReason(locations, tableName);
            if (reason.isEmpty())
                break;
            refused.append({location.path, reason});
            locations.refuse(location.path);
        }
    }
    return refused;
}
