// SPDX-License-Identifier: GPL-3.0-or-later
#include "launchoptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

constexpr int CommandLineError = 2;

QString tr(const char *text)
{
    return QCoreApplication::translate("CommandLine", text);
}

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
    parser.setApplicationDescription(tr("A trivia game for one to four players sharing one screen."));
    parser.addOption({QStringLiteral("questions"),
                      tr("Play with the question tables in <folder> first; categories without a table there "
                         "come from your question folder or the game's own."),
                      tr("folder")});
    parser.addOption({QStringLiteral("forget"), tr("Forget which questions were asked in earlier games, and exit.")});
    parser.addOption({QStringLiteral("zoom"),
                      tr("Show the whole game <factor> times its size, from 1 to 4 (e.g. 2 or 1.5), for a "
                         "projector or a large screen."),
                      tr("factor")});
}

// Why `folder` cannot serve as a question folder, or an empty string.
QString unusableFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.exists())
        return tr("--questions: the folder %1 does not exist.").arg(folder);
    if (!info.isDir())
        return tr("--questions: %1 is not a folder.").arg(folder);
    if (!info.isReadable() || !info.isExecutable())
        return tr("--questions: the folder %1 cannot be read.").arg(folder);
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
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, tr("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     tr("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    LaunchRequest request;
    if (!parser.parse(arguments)) {
        request.exitStatus = fail(parser.errorText() + QLatin1Char('\n') + tr("Try 'askwright --help'."));
        return request;
    }
    if (parser.isSet(help)) {
        // Without the application object Qt cannot name the program itself.
        print(stdout, parser.helpText().replace(QLatin1String("<executable_name>"), QLatin1String("askwright")));
        request.exitStatus = 0;
    } else if (parser.isSet(version)) {
        print(stdout, QStringLiteral("Askwright %1\n").arg(QCoreApplication::applicationVersion()));
        request.exitStatus = 0;
    } else if (!parser.positionalArguments().isEmpty()) {
        request.exitStatus = fail(tr("unexpected argument '%1'.").arg(parser.positionalArguments().constFirst())
                                  + QLatin1Char('\n') + tr("Try 'askwright --help'."));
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
            request.exitStatus = fail(tr("--zoom: '%1' is not a factor from 1 to 4.").arg(value));
    }
    request.options.forget = parser.isSet(QStringLiteral("forget"));
    return request;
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
