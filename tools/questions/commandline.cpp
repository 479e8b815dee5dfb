// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include "categories.h"
#include "filecheck.h"
#include "opentdb.h"

#include <QFileInfo>

namespace {

QString suffixOf(const QString &path)
{
    return QFileInfo(path).suffix().toLower();
}

QString ourCategoryList()
{
    return CategoryCaptions().join(QStringLiteral(", ")).replace(QLatin1String("&&"), QLatin1String("&"));
}

QString ourCategory(const QString &name, const QString &option)
{
    const QString ours = OurCategoryName(name);
    if (ours.isEmpty())
        throw UsageError(
            QStringLiteral("%1: \"%2\" is not one of our categories (%3)").arg(option, name, ourCategoryList()));
    return ours;
}

void addMapping(ImportOptions &options, const QString &pair)
{
    const qsizetype equals = pair.indexOf(QLatin1Char('='));
    if (equals <= 0)
        throw UsageError(QStringLiteral("--map needs \"Open Trivia DB category=our category\", not \"%1\"").arg(pair));
    const QString destination = pair.mid(equals + 1).trimmed();
    options.mapping.insert(pair.left(equals).trimmed(),
                           destination.isEmpty() ? QString() : ourCategory(destination, QStringLiteral("--map")));
}

ImportFormat formatNamed(const QString &name)
{
    if (name == QLatin1String("csv"))
        return ImportFormat::Csv;
    if (name == QLatin1String("opentdb"))
        return ImportFormat::OpenTrivia;
    throw UsageError(QStringLiteral("--from must be csv or opentdb, not \"%1\"").arg(name));
}

void checkComplete(const ImportOptions &options, bool formatGiven)
{
    if (!formatGiven)
        throw UsageError(QStringLiteral("import needs --from csv or --from opentdb"));
    if (options.input.isEmpty())
        throw UsageError(QStringLiteral("import needs an input file"));
    if (options.output.isEmpty())
        throw UsageError(QStringLiteral("import needs --to and an output file"));
    const QString suffix = suffixOf(options.output);
    if (suffix != QLatin1String("db") && suffix != QLatin1String("txt"))
        throw UsageError(
            QStringLiteral("%1: the output must be a question table (.db) or source (.txt)").arg(options.output));
    if (options.format == ImportFormat::Csv && (!options.category.isEmpty() || !options.mapping.isEmpty()))
        throw UsageError(QStringLiteral("--category and --map choose among Open Trivia DB categories; a CSV file "
                                        "has none"));
}

} // namespace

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
        } else {
            options.category = ourCategory(value, argument);
        }
    }
    checkComplete(options, formatGiven);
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
