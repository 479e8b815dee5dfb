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
};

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

// The arguments as the program received them, decoded the way Qt decodes
// file names, for reading before the application object exists.
QStringList ArgumentList(int argc, char *argv[]);
