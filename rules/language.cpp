// SPDX-License-Identifier: GPL-3.0-or-later
#include "language.h"

#include "folderfiles.h"

const QStringList &GameLanguages()
{
    static const QStringList languages = {EnglishLanguage, QStringLiteral("de"), QStringLiteral("fr"),
                                          QStringLiteral("es")};
    return languages;
}

bool IsGameLanguage(const QString &code)
{
    return GameLanguages().contains(code);
}

QString ChooseGameLanguage(const QStringList &uiLanguages)
{
    for (const QString &tag : uiLanguages) {
        // "de-AT" and "de_AT" are German; "C" and "POSIX" name no language.
        const QString primary = tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (IsGameLanguage(primary))
            return primary;
    }
    return EnglishLanguage;
}

QString FindGameFile(const QDir &gameFolder, const QString &language, const QString &name)
{
    if (language != EnglishLanguage && IsGameLanguage(language)) {
        const QString own = FindFileIgnoringCase(QDir(gameFolder.filePath(language)), name);
        if (!own.isEmpty())
            return own;
    }
    return FindFileIgnoringCase(gameFolder, name);
}
