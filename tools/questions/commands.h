// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The commands that put players' tables where the game finds them. Each
// takes the arguments after its name and returns the exit status; they throw
// UsageError and SourceError as the other commands do.
int RunInstall(const QStringList &arguments);
int RunUninstall(const QStringList &arguments);
int RunList(const QStringList &arguments);
