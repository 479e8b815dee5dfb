// SPDX-License-Identifier: GPL-3.0-or-later
// Askwright: a trivia game for one to four players sharing one screen.

#include "application.h"
#include "askedmemory.h"
#include "language.h"
#include "launchoptions.h"
#include "look.h"
#include "mainwindow.h"
#include "media.h"
#include "startup.h"
#include "translations.h"

#include <QDir>
#include <QLocale>

#include <cstdio>

namespace {

// --forget: the next games take from every question again.
int forgetAskedQuestions()
{
    AskedMemory memory(AskedMemory::defaultFile());
    if (!memory.forget()) {
        const QString fault = QCoreApplication::translate("CommandLine", "%1 cannot be removed.").arg(memory.file());
        std::fprintf(stderr, "askwright: %s\n", qPrintable(fault));
        return 1;
    }
    std::printf("%s\n", qPrintable(QCoreApplication::translate("CommandLine",
                                                              "Askwright has forgotten which questions it asked.")));
    return 0;
}

// The language asked for on the command line, else the desktop's.
QString gameLanguage(const QStringList &arguments)
{
    const QString asked = LanguageAsked(arguments);
    return IsGameLanguage(asked) ? asked : ChooseGameLanguage(QLocale::system().uiLanguages());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("askwright"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ASKWRIGHT_VERSION));
    const QStringList arguments = ArgumentList(argc, argv);
    GameTranslations translations(gameLanguage(arguments), QDir::current());
    LaunchRequest request;
    {
        // An application object without windows reads and answers the
        // command line in the game's language, so --help, --version and
        // --forget need no display.
        QCoreApplication commandLine(argc, argv);
        translations.install();
        request = ReadCommandLine(arguments);
        if (!request.exitStatus && request.options.forget)
            request.exitStatus = forgetAskedQuestions();
    }
    if (request.exitStatus)
        return *request.exitStatus;

    ApplyZoom(request.options);
    Application app(argc, argv);
    translations.install();
    InstallFontSubstitutes();

    SoundEffectPlayer cuePlayer;
    AskwrightGame game(QDir::current(), cuePlayer, QuizRandom::systemClock(),
                       PlayerFiles::standard(request.options.questionsFolder), translations.language());
    if (!game.start())
        return 0;
    QObject::connect(game.mainForm(), &MainWindow::exitRequested, &app, &QApplication::quit, Qt::QueuedConnection);
    game.mainForm()->show();
    return app.exec();
}
