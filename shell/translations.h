// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QString>
#include <QTranslator>

// The game's texts and Qt's own (standard buttons, the file dialog) in one
// language, read once from their .qm files and installed in each
// application object that follows: the command line's and then the game's.
// English is the source language and loads nothing.
class GameTranslations
{
public:
    // Reads the game's translation from `gameFolder`'s translations folder
    // and Qt's from Qt's own; a file that is missing leaves those texts in
    // English.
    GameTranslations(const QString &language, const QDir &gameFolder);

    const QString &language() const { return m_language; }
    // True when the game's own texts are in the language.
    bool gameTextsLoaded() const { return m_gameLoaded; }

    // Installs the loaded translations in the application object, which
    // must exist.
    void install();

    static QString folderName() { return QStringLiteral("translations"); }

private:
    QString m_language;
    QTranslator m_game;
    QTranslator m_qt;
    bool m_gameLoaded = false;
    bool m_qtLoaded = false;
};
