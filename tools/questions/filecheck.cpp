// SPDX-License-Identifier: GPL-3.0-or-later
#include "filecheck.h"

#include "allowlist.h"
#include "giveaways.h"
#include "tablereader.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {

bool isTable(const QString &path)
{
    return QFileInfo(path).suffix().toLower() == QLatin1String("db");
}

// Where a record is, for a warning printed at another record.
QString placeIn(const QuestionFile &file, int record)
{
    const QuestionRecord &found = file.records.at(record);
    const int line = found.fieldLines.at(0) > 0 ? found.fieldLines.at(0) : found.line;
    if (file.numbering == RecordNumbering::SourceLines && line > 0)
        return QStringLiteral("%1:%2").arg(file.path).arg(line);
    return QStringLiteral("%1, record %2").arg(file.path).arg(record + 1);
}

// Finds questions asked again among all the files, in the order read.
class RepeatFinder
{
public:
    RepeatFinder(const QList<QuestionFile> &files, CheckLanguage language)
        : m_files(files)
        , m_language(language)
    {
    }

    // The warning of a record that asks what one read before asks.
    QList<CheckProblem> check(int file, int record)
    {
        const QString question = m_files.at(file).records.at(record).question;
        const QString key = QuestionKey(question, m_language);
        // The same text twice in one file is a problem there already.
        const QString exact = question.trimmed().toCaseFolded();
        QSet<QString> &exactSeen = m_exactInFile[file];
        const bool reported = exactSeen.contains(exact);
        exactSeen.insert(exact);
        if (key.isEmpty() || reported)
            return {};
        const auto first = m_first.constFind(key);
        if (first == m_first.constEnd()) {
            m_first.insert(key, {file, record});
            return {};
        }
        return {{record, 0,
                 QStringLiteral("the question asks what the one of %1 asks (compared without %2)")
                     .arg(placeIn(m_files.at(first->first), first->second), ignoredDifferences())}};
    }

private:
    QString ignoredDifferences() const
    {
        if (m_language == CheckLanguage::English)
            return QStringLiteral("letter case, punctuation and small words");
        return QStringLiteral("letter case, accents, punctuation and small words");
    }

    const QList<QuestionFile> &m_files;
    const CheckLanguage m_language;
    QHash<QString, std::pair<int, int>> m_first; // key -> file and record that asked it first
    QHash<int, QSet<QString>> m_exactInFile;
};

// The allow-list of each folder, read once.
class AllowLists
{
public:
    const AllowList &beside(const QString &path)
    {
        const QString folder = QFileInfo(path).absolutePath();
        auto found = m_lists.find(folder);
        if (found == m_lists.end())
            found = m_lists.insert(folder, ReadAllowList(QDir(folder)));
        return *found;
    }

    QStringList problems() const
    {
        QStringList problems;
        for (const AllowList &list : m_lists)
            problems += list.problems;
        return problems;
    }

private:
    QMap<QString, AllowList> m_lists; // folder -> its list, in a fixed order
};

FileCheck checkAlone(const QuestionFile &file, int requiredRecords)
{
    FileCheck result;
    result.path = file.path;
    result.recordCount = int(file.records.size());
    if (!file.readError.isEmpty()) {
        result.problems.append(file.readError);
        return result;
    }
    for (const CheckProblem &problem : CheckRecords(file.records, file.numbering, requiredRecords))
        result.problems.append(ProblemLine(file.path, file.records, problem, file.numbering));
    return result;
}

QString warningLine(const QuestionFile &file, CheckProblem warning)
{
    warning.message.prepend(QStringLiteral("warning: "));
    return ProblemLine(file.path, file.records, warning, file.numbering);
}

} // namespace

bool IsCheckableFile(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("db") || suffix == QLatin1String("txt");
}

QuestionFile ReadQuestionFile(const QString &path)
{
    QuestionFile file;
    file.path = path;
    file.numbering = isTable(path) ? RecordNumbering::TableRecords : RecordNumbering::SourceLines;
    try {
        file.records = isTable(path) ? ReadQuestionTable(path) : ReadQuestionSource(path);
    } catch (const SourceError &error) {
        file.readError = error.message();
    }
    return file;
}

int CheckResult::problemCount() const
{
    int count = int(allowListProblems.size());
    for (const FileCheck &file : files)
        count += int(file.problems.size());
    return count;
}

int CheckResult::warningCount() const
{
    int count = 0;
    for (const FileCheck &file : files)
        count += int(file.warnings.size());
    return count;
}

CheckResult CheckQuestionFiles(const QList<QuestionFile> &files, int requiredRecords, CheckLanguage language)
{
    CheckResult result;
    RepeatFinder repeats(files, language);
    AllowLists allowLists;
    for (int index = 0; index < files.size(); ++index) {
        const QuestionFile &file = files.at(index);
        FileCheck checked = checkAlone(file, requiredRecords);
        const AllowList &allowList = allowLists.beside(file.path);
        for (int record = 0; record < file.records.size(); ++record) {
            const QList<CheckProblem> warnings = RecordWarnings(file.records.at(record), record, language)
                                                 + repeats.check(index, record);
            if (allowList.allows(file.records.at(record).question)) {
                result.allowed += int(warnings.size());
                continue;
            }
            for (const CheckProblem &warning : warnings)
                checked.warnings.append(warningLine(file, warning));
        }
        result.files.append(checked);
    }
    result.allowListProblems = allowLists.problems();
    return result;
}

FileCheck CheckQuestionFile(const QString &path)
{
    return CheckQuestionFiles({ReadQuestionFile(path)}).files.first();
}
