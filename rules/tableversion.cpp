// SPDX-License-Identifier: GPL-3.0-or-later
#include "tableversion.h"

#include "questiontable.h"

#include <QDateTime>
#include <QFileInfo>

TableVersion TableVersion::ofFile(const QString &path)
{
    const QFileInfo info(path);
    return {info.canonicalFilePath(), info.size(), info.lastModified().toMSecsSinceEpoch(), 0};
}

TableVersion TableVersion::of(QuestionTable &openTable)
{
    TableVersion version = ofFile(openTable.filePath());
    version.recordCount = openTable.recordCount();
    return version;
}
