// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations.h"

#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>

GameTranslations::GameTranslations(const QString &language, const QDir &gameFolder)
    : m_language(language)
{
    if (language == EnglishLanguage)
        return;
    m_gameLoaded = m_game.load(QStringLiteral("askwright_") + language, gameFolder.filePath(folderName()));
    m_qtLoaded = m_qt.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void GameTranslations::install()
{
    if (m_qtLoaded)
        QCoreApplication::installTranslator(&m_qt);
    if (m_gameLoaded)
        QCoreApplication::installTranslator(&m_game);
}
