// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The window tests run in each of the game's languages: CTest runs them
// once more for every translation, with ASKWRIGHT_TEST_LANGUAGE naming it.

// The language of this run: ASKWRIGHT_TEST_LANGUAGE, English when unset.
QString TestLanguage();

// Installs the built game's translations of TestLanguage() (and Qt's own) in
// the application object. Returns what went wrong, or an empty string;
// English needs nothing.
QString InstallTestLanguage();
