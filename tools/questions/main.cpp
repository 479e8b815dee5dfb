// SPDX-License-Identifier: GPL-3.0-or-later
// askwright-questions: makes question tables for Askwright from plain text.

#include "questionsource.h"
#include "tablewriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

enum ExitStatus { Success = 0, Problems = 1, Usage = 2 };

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

int usage()
{
    err() << "usage: askwright-questions build SOURCE-FOLDER TABLE-FOLDER\n"
             "  build  turns every question source (*.txt) of SOURCE-FOLDER into the\n"
             "         question table of the same name (*.db) in TABLE-FOLDER\n";
    return Usage;
}

int build(const QString &sourceFolder, const QString &tableFolder)
{
    const QDir sources(sourceFolder);
    const QFileInfoList files = sources.entryInfoList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        err() << sourceFolder << ": no question sources (*.txt) found\n";
        return Problems;
    }
    if (!QDir().mkpath(tableFolder)) {
        err() << tableFolder << ": the folder cannot be made\n";
        return Problems;
    }
    for (const QFileInfo &file : files) {
        const QList<QuestionRecord> records = ReadQuestionSource(file.filePath());
        WriteQuestionTable(QDir(tableFolder).filePath(file.completeBaseName() + QStringLiteral(".db")), records);
    }
    return Success;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    try {
        if (arguments.size() == 3 && arguments.at(0) == QLatin1String("build"))
            return build(arguments.at(1), arguments.at(2));
    } catch (const SourceError &error) {
        err() << error.message() << '\n';
        return Problems;
    }
    return usage();
}
