// SPDX-License-Identifier: GPL-3.0-or-later
#include "categories.h"

namespace {

const QString ArtsLiteratureCaption = QStringLiteral("Arts && Literature");

// The caption without the ampersand pair: the stem of the category's files.
QString fileStem(const QString &caption)
{
    return caption == ArtsLiteratureCaption ? QStringLiteral("ArtsLiterature") : caption;
}

} // namespace

QStringList CategoryCaptions()
{
    return {ArtsLiteratureCaption,     QStringLiteral("Entertainment"), QStringLiteral("Geography"),
            QStringLiteral("History"), QStringLiteral("Music"),         QStringLiteral("Science"),
            QStringLiteral("Sports")};
}

QString CategoryTableName(const QString &caption)
{
    return fileStem(caption) + QStringLiteral(".db");
}

QString CategoryPictureName(const QString &caption)
{
    return fileStem(caption) + QStringLiteral(".bmp");
}

QStringList StartupCheckTableNames()
{
    return {QStringLiteral("music.db"),         QStringLiteral("science.db"),
            QStringLiteral("history.db"),       QStringLiteral("geography.db"),
            QStringLiteral("entertainment.db"), QStringLiteral("artsliterature.db"),
            QStringLiteral("sports.db")};
}
