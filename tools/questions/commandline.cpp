// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include "categorynames.h"
#include "filecheck.h"
#include "opentdb.h"
#include "tablelocations.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace {

QString suffixOf(const QString &path)
{
    return QFileInfo(path).suffix().toLower();
}


void addMapping(ImportOptions &options, const QString &pair)
{
    const qsizetype equals = pair.indexOf(QLatin1Char('='));
    if (equals <= 0)
        throw UsageError(QStringLiteral("--map needs \"Open Trivia DB category=our category\", not \"%1\"").arg(pair));
    const QString destination = pair.mid(equals + 1).trimmed();
    options.mapping.insert(pair.left(equals).trimmed(),
                           destination.isEmpty() ? QString() : CategoryArgument(destination, QStringLiteral("--map")));
}

ImportFormat formatNamed(const QString &name)
{
    if (name == QLatin1String("csv"))
        return ImportFormat::Csv;
    if (name == QLatin1String("opentdb"))
        return ImportFormat::OpenTrivia;
    if (name == QLatin1String("gift"))
        return ImportFormat::Gift;
    if (name == QLatin1String("aiken"))
        return ImportFormat::Aiken;
    if (name == QLatin1String("moodle"))
        return ImportFormat::MoodleXml;
    throw UsageError(QStringLiteral("--from must be csv, opentdb, gift, aiken or moodle, not \"%1\"").arg(name));
}

void checkComplete(const ImportOptions &options)
{
    if (options.input.isEmpty())
        throw UsageError(QStringLiteral("import needs an input file"));
    if (options.output.isEmpty())
        throw UsageError(QStringLiteral("import needs --to and an output file"));
    const QString suffix = suffixOf(options.output);
    if (!options.toFolder && suffix != QLatin1String("db") && suffix != QLatin1String("txt"))
        throw UsageError(QStringLiteral("%1: the output must be a question table (.db) or source (.txt), or a folder "
                                        "for one table per category")
                             .arg(options.output));
    // Which file it is is known only once it is read.
    if (options.format != ImportFormat::Detected)
        CheckSingleCategoryImport(options, options.format);
}

const QCommandLineOption CategoryOption(QStringLiteral("category"), QString(), QStringLiteral("name"));
const QCommandLineOption ToOption(QStringLiteral("to"), QString(), QStringLiteral("folder"));
const QCommandLineOption MapOption(QStringLiteral("map"), QString(), QStringLiteral("pair"));
const QCommandLineOption GameDirOption(QStringLiteral("game-dir"), QString(), QStringLiteral("folder"));
const QCommandLineOption QuestionsOption(QStringLiteral("questions"), QString(), QStringLiteral("folder"));

// Parses the arguments of `command` with the value options `options`, each
// of which may be given once (`repeatable` any number of times), and
// `positional` positional arguments.
void parseCommand(QCommandLineParser &parser, const QString &command, const QStringList &arguments,
                  const QList<QCommandLineOption> &options, qsizetype positional,
                  const QList<QCommandLineOption> &repeatable = {})
{
    parser.addOptions(options + repeatable);
    if (!parser.parse(QStringList{command} + arguments))
        throw UsageError(QStringLiteral("%1: %2").arg(command, parser.errorText()));
    for (const QCommandLineOption &option : options) {
        if (parser.values(option).size() > 1)
            throw UsageError(QStringLiteral("%1: --%2 is given twice").arg(command, option.names().constFirst()));
    }
    if (parser.positionalArguments().size() != positional)
        throw UsageError(positional == 0 ? QStringLiteral("%1 takes options only").arg(command)
                                         : QStringLiteral("%1 takes one file to install").arg(command));
}

// The language of `code`; any other code is a usage error that names the
// known ones.
CheckLanguage languageArgument(const QString &code)
{
    if (const std::optional<CheckLanguage> language = CheckLanguageNamed(code))
        return *language;
    QStringList codes = CheckLanguageCodes();
    const QString last = codes.takeLast();
    throw UsageError(QStringLiteral("--language must be %1 or %2, not \"%3\"")
                         .arg(codes.join(QStringLiteral(", ")), last, code));
}

QString folderOrUsers(const QCommandLineParser &parser)
{
    return parser.isSet(ToOption) ? parser.value(ToOption) : TableLocations::userQuestionFolder();
}

QString formatName(ImportFormat format)
{
    switch (format) {
    case ImportFormat::Gift:
        return QStringLiteral("GIFT");
    case ImportFormat::Aiken:
        return QStringLiteral("Aiken");
    case ImportFormat::MoodleXml:
        return QStringLiteral("Moodle XML");
    default:
        return QStringLiteral("CSV");
    }
}

} // namespace

void CheckSingleCategoryImport(const ImportOptions &options, ImportFormat format)
{
    if (format == ImportFormat::OpenTrivia)
        return;
    if (!options.category.isEmpty() || !options.mapping.isEmpty())
        throw UsageError(QStringLiteral("--category and --map choose among Open Trivia DB categories; a %1 file "
                                        "has none")
                             .arg(formatName(format)));
    if (options.toFolder)
        throw UsageError(QStringLiteral("%1: a folder takes one table per category, and a %2 file has no "
                                        "categories; name a table (.db) or source (.txt)")
                             .arg(options.output, formatName(format)));
}

QString CategoryArgument(const QString &name, const QString &option)
{
    const QString ours = OurCategoryName(name);
    if (ours.isEmpty())
        throw UsageError(QStringLiteral("%1: \"%2\" is not one of our categories (%3)")
                             .arg(option, name, OurCategoryNames().join(QStringLiteral(", "))));
    return ours;
}

InstallOptions ParseInstallArguments(const QStringList &arguments)
{
    QCommandLineParser parser;
    parseCommand(parser, QStringLiteral("install"), arguments, {CategoryOption, ToOption}, 1, {MapOption});
    InstallOptions options;
    options.source = parser.positionalArguments().constFirst();
    if (parser.isSet(CategoryOption))
        options.category = CategoryArgument(parser.value(CategoryOption), QStringLiteral("--category"));
    options.folder = folderOrUsers(parser);
    ImportOptions mapped;
    for (const QString &pair : parser.values(MapOption))
        addMapping(mapped, pair);
    options.mapping = mapped.mapping;
    const bool trivia = suffixOf(options.source) == QLatin1String("json");
    if (!trivia && options.category.isEmpty())
        throw UsageError(QStringLiteral("install needs --category NAME: the category %1 fills").arg(options.source));
    if (!trivia && !options.mapping.isEmpty())
        throw UsageError(QStringLiteral("--map files Open Trivia DB categories (.json) under ours"));
    return options;
}

UninstallOptions ParseUninstallArguments(const QStringList &arguments)
{
    QCommandLineParser parser;
    parseCommand(parser, QStringLiteral("uninstall"), arguments, {CategoryOption, ToOption}, 0);
    if (!parser.isSet(CategoryOption))
        throw UsageError(QStringLiteral("uninstall needs --category NAME"));
    return {CategoryArgument(parser.value(CategoryOption), QStringLiteral("--category")), folderOrUsers(parser)};
}

ListOptions ParseListArguments(const QStringList &arguments)
{
    QCommandLineParser parser;
    parseCommand(parser, QStringLiteral("list"), arguments, {GameDirOption, QuestionsOption}, 0);
    return {parser.value(GameDirOption), parser.value(QuestionsOption)};
}

ImportOptions ParseImportArguments(const QStringList &arguments)
{
    ImportOptions options;
    bool formatGiven = false;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString &argument = arguments.at(index);
        const bool takesValue = argument == QLatin1String("--from") || argument == QLatin1String("--to")
                                || argument == QLatin1String("--category") || argument == QLatin1String("--map");
        if (!takesValue) {
            if (argument.startsWith(QLatin1String("--")))
                throw UsageError(QStringLiteral("import has no option %1").arg(argument));
            if (!options.input.isEmpty())
                throw UsageError(
                    QStringLiteral("import reads one input file, not %1 and %2").arg(options.input, argument));
            options.input = argument;
            continue;
        }
        if (++index == arguments.size())
            throw UsageError(QStringLiteral("%1 needs a value").arg(argument));
        const QString &value = arguments.at(index);
        if (argument == QLatin1String("--map")) {
            addMapping(options, value);
            continue;
        }
        const bool repeated = argument == QLatin1String("--from") ? formatGiven
                              : argument == QLatin1String("--to") ? !options.output.isEmpty()
                                                                  : !options.category.isEmpty();
        if (repeated)
            throw UsageError(QStringLiteral("%1 is given twice").arg(argument));
        if (argument == QLatin1String("--from")) {
            options.format = formatNamed(value);
            formatGiven = true;
        } else if (argument == QLatin1String("--to")) {
            options.output = value;
            options.toFolder = value.endsWith(QLatin1Char('/')) || QFileInfo(value).isDir();
        } else {
            options.category = CategoryArgument(value, argument);
        }
    }
    if (!formatGiven)
        options.format = ImportFormat::Detected;
    checkComplete(options);
    return options;
}

CheckOptions ParseCheckArguments(const QStringList &arguments)
{
    static const QString languageOption = QStringLiteral("--language");
    CheckOptions options;
    bool languageGiven = false;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString &argument = arguments.at(index);
        if (argument == QLatin1String("--strict")) {
            options.strict = true;
            continue;
        }
        const bool joined = argument.startsWith(languageOption + QLatin1Char('='));
        if (argument != languageOption && !joined) {
            options.files.append(argument);
            continue;
        }
        if (languageGiven)
            throw UsageError(QStringLiteral("check: --language is given twice"));
        if (!joined && ++index == arguments.size())
            throw UsageError(QStringLiteral("--language needs a code: %1").arg(CheckLanguageCodes().join(u", ")));
        options.language = languageArgument(joined ? argument.mid(languageOption.size() + 1) : arguments.at(index));
        languageGiven = true;
    }
    return options;
}

void CheckCheckArguments(const QStringList &files)
{
    if (files.isEmpty())
        throw UsageError(QStringLiteral("check needs at least one question table (.db) or source (.txt)"));
    for (const QString &file : files) {
        if (!IsCheckableFile(file))
            throw UsageError(QStringLiteral("%1: check reads question tables (.db) and sources (.txt) only").arg(file));
    }
}

void CheckExportArguments(const QStringList &arguments)
{
    if (arguments.size() != 2 || suffixOf(arguments.at(0)) != QLatin1String("db")
        || suffixOf(arguments.at(1)) != QLatin1String("csv"))
        throw UsageError(QStringLiteral("export needs a question table (.db) and a CSV file (.csv)"));
}
