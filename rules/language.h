// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

// The languages the game speaks, as two-letter codes: English first, the
// language of its source texts, then those it has translations for.
const QStringList &GameLanguages();

inline const QString EnglishLanguage = QStringLiteral("en");

bool IsGameLanguage(const QString &code);

// The first of the desktop's languages, in the form QLocale::uiLanguages()
// lists them ("de-AT", "fr", "C"), that the game speaks; English for any
// other language and when none is given.
QString ChooseGameLanguage(const QStringList &uiLanguages);

// The game's file `name` for `language`: in the language's own folder
// beside the game ("de/History.db") when it holds one, else the English one
// in `gameFolder`; names match without regard to case. Empty when neither
// exists.
QString FindGameFile(const QDir &gameFolder, const QString &language, const QString &name);
