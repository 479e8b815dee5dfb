// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the command line asks of the game.
struct LaunchOptions
{
    QString questionsFolder; // --questions DIR, empty when not given
    bool forget = false; // --forget
    std::optional<double> zoom; // --zoom FACTOR, from MinimumZoom to MaximumZoom
    QString language; // --language CODE, one of GameLanguages(); empty when not given
};

// The range of --zoom: from the game's own size to four times it, at which
// the 640 x 480 board still fits on a 4K screen.
inline constexpr double MinimumZoom = 1.0;
inline constexpr double MaximumZoom = 4.0;

// The command line read, or the exit status of a run that ends right here
// (--help and --version print their text; a bad command line prints why).
struct LaunchRequest
{
    LaunchOptions options;
    std::optional<int> exitStatus;
};

// Reads the game's command line (arguments[0] is the program) before any
// window opens. Prints help, the version and errors itself; a command line
// that cannot be followed ends with exit status 2.
LaunchRequest ReadCommandLine(const QStringList &arguments);

// The value of --language as written, before the command line is read in
// full: the language decides in which language the rest is read and
// answered. Empty when not given.
QString LanguageAsked(const QStringList &arguments);

// Scales the whole game by `zoom` through Qt's scale factor; must come
// before the application object exists. Without a zoom the environment is
// left alone, so a QT_SCALE_FACTOR set by the player still works.
void ApplyZoom(const LaunchOptions &options);

// The arguments as the program received them, decoded the way Qt decodes
// file names, for reading before the application object exists.
QStringList ArgumentList(int argc, char *argv[]);
