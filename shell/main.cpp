// SPDX-License-Identifier: GPL-3.0-or-later
// Askwright: a trivia game for one to four players sharing one screen.

#include "application.h"
#include "look.h"
#include "mainform.h"
#include "media.h"
#include "startup.h"

#include <QDir>

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("askwright"));
    InstallFontSubstitutes();

    SoundEffectPlayer cuePlayer;
    AskwrightGame game(QDir::current(), cuePlayer);
    if (!game.start())
        return 0;
    QObject::connect(game.mainForm(), &TMainForm::exitRequested, &app, &QApplication::quit, Qt::QueuedConnection);
    game.mainForm()->show();
    return app.exec();
}
