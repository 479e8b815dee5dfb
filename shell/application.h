// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

// The game's application object. Its one addition is the last line of the
// top-level error report: an error that escapes an event handler is shown
// to the player instead of ending the game.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
