// SPDX-License-Identifier: GPL-3.0-or-later
// Askwright: a trivia game for one to four players sharing one screen.

#include "application.h"
#include "askedmemory.h"
#include "launchoptions.h"
#include "look.h"
#include "mainwindow.h"
#include "media.h"
#include "startup.h"

#include <QDir>

#include <cstdio>

namespace {

// --forget: the next games take from every question again.
int forgetAskedQuestions()
{
    AskedMemory memory(AskedMemory::defaultFile());
    if (!memory.forget()) {
        std::fprintf(stderr, "askwright: %s cannot be removed.\n", qPrintable(memory.file()));
        return 1;
    }
    std::printf("Askwright has forgotten which questions it asked.\n");
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("askwright"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ASKWRIGHT_VERSION));
    // The command line is read before the application exists, so --help,
    // --version and --forget need no display.
    const LaunchRequest request = ReadCommandLine(ArgumentList(argc, argv));
    if (request.exitStatus)
        return *request.exitStatus;
    if (request.options.forget)
        return forgetAskedQuestions();

    ApplyZoom(request.options);
    Application app(argc, argv);
    InstallFontSubstitutes();

    SoundEffectPlayer cuePlayer;
    AskwrightGame game(QDir::current(), cuePlayer, QuizRandom::systemClock(),
                       PlayerFiles::standard(request.options.questionsFolder));
    if (!game.start())
        return 0;
    QObject::connect(game.mainForm(), &MainWindow::exitRequested, &app, &QApplication::quit, Qt::QueuedConnection);
    game.mainForm()->show();
    return app.exec();
}
