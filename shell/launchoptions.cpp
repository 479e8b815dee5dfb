// SPDX-License-Identifier: GPL-3.0-or-later
#include "launchoptions.h"

#include "language.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

constexpr int CommandLineError = 2;

// The context of the command line's texts in the translations.
struct CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

void print(std::FILE *stream, const QString &text)
{
    std::fputs(qPrintable(text), stream);
    std::fflush(stream);
}

int fail(const QString &message)
{
    print(stderr, QStringLiteral("askwright: %1\n").arg(message));
    return CommandLineError;
}

void describeOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(CommandLine::tr("A trivia game for one to four players sharing one screen."));
    parser.addOption({QStringLiteral("questions"),
                      CommandLine::tr("Play with the question tables in <folder> first; categories without a table "
                                      "there come from your question folder or the game's own."),
                      CommandLine::tr("folder")});
    parser.addOption({QStringLiteral("forget"),
                      CommandLine::tr("Forget which questions were asked in earlier games, and exit.")});
    parser.addOption({QStringLiteral("zoom"),
                      CommandLine::tr("Show the whole game <factor> times its size, from 1 to 4 (e.g. 2 or 1.5), "
                                      "for a projector or a large screen."),
                      CommandLine::tr("factor")});
    parser.addOption({QStringLiteral("language"),
                      CommandLine::tr("Show the game in <code>: %1. Without it the game speaks the desktop's "
                                      "language, or English.")
                          .arg(GameLanguages().join(QStringLiteral(", "))),
                      CommandLine::tr("code")});
}

// The help text with the program named as players start it: the game runs
// from its data folder through a launcher, so the path Qt names is not the
// command they type (and without an application object Qt names none).
QString usageNamed(QString helpText, const QString &program)
{
    const QString command = QStringLiteral("askwright");
    helpText.replace(QLatin1String("<executable_name>"), command);
    if (!program.isEmpty()) {
        const qsizetype lineEnd = helpText.indexOf(QLatin1Char('\n'));
        const qsizetype at = helpText.indexOf(program);
        if (at >= 0 && at < lineEnd)
            helpText.replace(at, program.size(), command);
    }
    return helpText;
}

// Why `folder` cannot serve as a question folder, or an empty string.
QString unusableFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.exists())
        return CommandLine::tr("--questions: the folder %1 does not exist.").arg(folder);
    if (!info.isDir())
        return CommandLine::tr("--questions: %1 is not a folder.").arg(folder);
    if (!info.isReadable() || !info.isExecutable())
        return CommandLine::tr("--questions: the folder %1 cannot be read.").arg(folder);
    return {};
}

// The factor of --zoom, or nothing when `text` is not a number in range.
std::optional<double> zoomFactor(const QString &text)
{
    bool isNumber = false;
    const double factor = text.toDouble(&isNumber); // "1.5" whatever the locale
    // Written so that NaN fails too.
    if (!isNumber || !(factor >= MinimumZoom && factor <= MaximumZoom))
        return std::nullopt;
    return factor;
}

} // namespace

LaunchRequest ReadCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    describeOptions(parser);
    // Our own help option: Qt's adds --help-all for the toolkit's options,
    // which this command line, read before the toolkit starts, does not take.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  CommandLine::tr("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     CommandLine::tr("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    LaunchRequest request;
    if (!parser.parse(arguments)) {
        request.exitStatus = fail(parser.errorText() + QLatin1Char('\n') + CommandLine::tr("Try 'askwright --help'."));
        return request;
    }
    if (parser.isSet(help)) {
        print(stdout, usageNamed(parser.helpText(), arguments.constFirst()));
        request.exitStatus = 0;
    } else if (parser.isSet(version)) {
        print(stdout, QStringLiteral("Askwright %1\n").arg(QCoreApplication::applicationVersion()));
        request.exitStatus = 0;
    } else if (!parser.positionalArguments().isEmpty()) {
        request.exitStatus =
            fail(CommandLine::tr("unexpected argument '%1'.").arg(parser.positionalArguments().constFirst())
                 + QLatin1Char('\n') + CommandLine::tr("Try 'askwright --help'."));
    } else if (parser.isSet(QStringLiteral("questions"))) {
        request.options.questionsFolder = QFileInfo(parser.value(QStringLiteral("questions"))).absoluteFilePath();
        const QString fault = unusableFolder(request.options.questionsFolder);
        if (!fault.isEmpty())
            request.exitStatus = fail(fault);
    }
    if (!request.exitStatus && parser.isSet(QStringLiteral("zoom"))) {
        const QString value = parser.value(QStringLiteral("zoom"));
        request.options.zoom = zoomFactor(value);
        if (!request.options.zoom)
            request.exitStatus = fail(CommandLine::tr("--zoom: '%1' is not a factor from 1 to 4.").arg(value));
    }
    if (!request.exitStatus && parser.isSet(QStringLiteral("language"))) {
        request.options.language = parser.value(QStringLiteral("language"));
        if (!IsGameLanguage(request.options.language))
            request.exitStatus =
                fail(CommandLine::tr("--language: '%1' is not a language of the game; choose one of %2.")
                         .arg(request.options.language, GameLanguages().join(QStringLiteral(", "))));
    }
    request.options.forget = parser.isSet(QStringLiteral("forget"));
    return request;
}

QString LanguageAsked(const QStringList &arguments)
{
    const QString option = QStringLiteral("--language");
    for (qsizetype index = 1; index < arguments.size(); ++index) {
        const QString &argument = arguments.at(index);
        if (argument == QLatin1String("--")) // what follows is no option
            break;
        if (argument == option && index + 1 < arguments.size())
            return arguments.at(index + 1);
        if (argument.startsWith(option + QLatin1Char('=')))
            return argument.mid(option.size() + 1);
    }
    return {};
}

void ApplyZoom(const LaunchOptions &options)
{
    if (options.zoom)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(*options.zoom));
}

QStringList ArgumentList(int argc, char *argv[])
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QFile::decodeName(argv[index]));
    return arguments;
}
