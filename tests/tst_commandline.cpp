// SPDX-License-Identifier: GPL-3.0-or-later
// The game's command line, on the real program: what it prints and the exit
// status, all before any window opens (no display is needed for these).
#include "askedmemory.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class CommandLineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answersWithoutAWindow_data();
    void answersWithoutAWindow();
    void forgetClearsTheMemory();

private:
    // Runs the game from its folder with `arguments`, its state folder in
    // `state`, on an English desktop unless `desktopLanguage` names one
    // (as LANGUAGE does).
    QProcess *run(const QStringList &arguments, const QString &state, const QString &desktopLanguage = {});
};

QProcess *CommandLineTest::run(const QStringList &arguments, const QString &state, const QString &desktopLanguage)
{
    auto *game = new QProcess(this);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_STATE_HOME"), state);
    for (const char *variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    if (!desktopLanguage.isEmpty())
        environment.insert(QStringLiteral("LANGUAGE"), desktopLanguage);
    // No display at all: a run that tried to open a window would fail.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    game->setProcessEnvironment(environment);
    game->setWorkingDirectory(QFileInfo(QStringLiteral(ASKWRIGHT_GAME_EXE)).path());
    game->start(QStringLiteral(ASKWRIGHT_GAME_EXE), arguments);
    return game;
}

void CommandLineTest::answersWithoutAWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("out"); // a regular expression for standard output
    QTest::addColumn<QString>("err"); // and for standard error
    QTest::addColumn<QString>("desktopLanguage");

    QTest::newRow("--help") << QStringList{"--help"} << 0
                            << "^Usage: askwright \\[options\\]\n(.|\n)*--questions <folder>(.|\n)*--forget(.|\n)*"
                               "--zoom <factor>(.|\n)*--version"
                            << "^$" << QString();
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "^Askwright 1\\.1\n$" << "^$" << QString();
    QTest::newRow("missing question folder")
        << QStringList{"--questions", "/nonexistent/class"} << 2 << "^$"
        << "^askwright: --questions: the folder /nonexistent/class does not exist\\.\n$" << QString();
    QTest::newRow("question folder is a file") << QStringList{"--questions=/etc/hostname"} << 2 << "^$"
                                               << "^askwright: --questions: /etc/hostname is not a folder" << QString();
    QTest::newRow("question folder missing its value") << QStringList{"--questions"} << 2 << "^$"
                                                        << "^askwright: Missing value after '--questions'" << QString();
    QTest::newRow("unknown option")
        << QStringList{"--fullscreen"} << 2 << "^$"
        << "^askwright: Unknown option 'fullscreen'\\.\nTry 'askwright --help'\\.\n$" << QString();
    QTest::newRow("zoom out of range") << QStringList{"--zoom", "5"} << 2 << "^$"
                                       << "^askwright: --zoom: '5' is not a factor from 1 to 4\\.\n$" << QString();
    QTest::newRow("stray argument") << QStringList{"History.db"} << 2 << "^$"
                                    << "^askwright: unexpected argument 'History\\.db'" << QString();
    QTest::newRow("unknown language")
        << QStringList{"--language", "xx"} << 2 << "^$"
        << "^askwright: --language: 'xx' is not a language of the game; choose one of en, de, fr, es\\.\n$"
        << QString();
    // The desktop's language decides, Qt's own words included; --language
    // overrides it, and a language the game does not speak leaves English.
    QTest::newRow("German desktop") << QStringList{"--help"} << 0
                                    << "^Aufruf: askwright \\[Optionen\\]\n(.|\n)*--language <" << "^$" << "de_AT:en";
    QTest::newRow("French asked for") << QStringList{"--language=fr", "--fullscreen"} << 2 << "^$"
                                      << "^askwright: Option inconnue \"fullscreen\"" << "de";
    QTest::newRow("Spanish asked for") << QStringList{"--language", "es", "--help"} << 0
                                       << "^Uso: askwright \\[opciones\\]" << "^$" << QString();
    QTest::newRow("Dutch desktop") << QStringList{"--fullscreen"} << 2 << "^$"
                                   << "^askwright: Unknown option 'fullscreen'" << "nl";
}

void CommandLineTest::answersWithoutAWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitStatus);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, desktopLanguage);
    QTemporaryDir state;
    QProcess *game = run(arguments, state.path(), desktopLanguage);
    QVERIFY(game->waitForFinished(20000));
    QCOMPARE(game->exitStatus(), QProcess::NormalExit);
    const QString standardOutput = QString::fromUtf8(game->readAllStandardOutput());
    const QString standardError = QString::fromUtf8(game->readAllStandardError());
    QVERIFY2(QRegularExpression(out).match(standardOutput).hasMatch(), qPrintable(standardOutput));
    QVERIFY2(QRegularExpression(err).match(standardError).hasMatch(), qPrintable(standardError));
    QCOMPARE(game->exitCode(), exitStatus);
}

void CommandLineTest::forgetClearsTheMemory()
{
    QTemporaryDir state;
    const TableVersion table{QStringLiteral("/games/Music.db"), 100, 200, 10};
    AskedMemory(state.filePath(QStringLiteral("askwright/asked.db"))).markPresented(table, 4, false);
    QVERIFY(QFileInfo::exists(state.filePath(QStringLiteral("askwright/asked.db"))));

    QProcess *game = run({QStringLiteral("--forget")}, state.path());
    QVERIFY(game->waitForFinished(20000));
    QCOMPARE(game->exitCode(), 0);
    QCOMPARE(game->readAllStandardOutput(), QByteArray("Askwright has forgotten which questions it asked.\n"));
    QVERIFY(!QFileInfo::exists(state.filePath(QStringLiteral("askwright/asked.db"))));
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
