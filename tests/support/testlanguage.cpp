// SPDX-License-Identifier: GPL-3.0-or-later
#include "testlanguage.h"

#include "language.h"
#include "translations.h"

#include <QDir>

#include <memory>

QString TestLanguage()
{
    const QString language = qEnvironmentVariable("ASKWRIGHT_TEST_LANGUAGE");
    return language.isEmpty() ? EnglishLanguage : language;
}

QString InstallTestLanguage()
{
    const QString language = TestLanguage();
    if (!IsGameLanguage(language))
        return QStringLiteral("%1 is not a language of the game").arg(language);
    // Kept for the whole run: an installed translator must outlive its use.
    static std::unique_ptr<GameTranslations> translations;
    translations = std::make_unique<GameTranslations>(language, QDir(QStringLiteral(ASKWRIGHT_GAME_DIR)));
    if (language != EnglishLanguage && !translations->gameTextsLoaded())
        return QStringLiteral("the game's translation into %1 is not in %2/%3")
            .arg(language, QStringLiteral(ASKWRIGHT_GAME_DIR), GameTranslations::folderName());
    translations->install();
    return {};
}
