// SPDX-License-Identifier: GPL-3.0-or-later
// Written here by hand: no library kept on Debian reads GIFT, and the part
// the game takes (multiple choice with one right answer) is small.
#include "giftformat.h"

#include "choicequestion.h"
#include "htmlentities.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

constexpr QChar Backslash = QLatin1Char('\\');

// One question's lines, joined, and the line it starts on.
struct GiftBlock
{
    QString text;
    int line = 0;
};

bool isComment(const QString &line)
{
    return line.trimmed().startsWith(QLatin1String("//"));
}

bool isCategory(const QString &line)
{
    return line.trimmed().startsWith(QLatin1String("$CATEGORY:"), Qt::CaseInsensitive);
}

// Index of the first `wanted` at or after `from` that no backslash escapes,
// or -1.
qsizetype unescapedIndex(const QString &text, QChar wanted, qsizetype from = 0)
{
    for (qsizetype index = from; index < text.size(); ++index) {
        if (text.at(index) == Backslash)
            ++index;
        else if (text.at(index) == wanted)
            return index;
    }
    return -1;
}

// The text with its escapes resolved: "\n" is a line break, "\x" is x.
QString unescaped(const QString &text)
{
    QString plain;
    for (qsizetype index = 0; index < text.size(); ++index) {
        QChar c = text.at(index);
        if (c == Backslash && index + 1 < text.size()) {
            c = text.at(++index);
            if (c == QLatin1Char('n'))
                c = QLatin1Char('\n');
        }
        plain += c;
    }
    return plain;
}

// Splits the file into questions at blank lines, dropping comment lines and
// taking the categories it names.
QList<GiftBlock> blocksOf(const QString &text, ReadQuestions &read)
{
    QList<GiftBlock> blocks;
    GiftBlock current;
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QString &line = lines.at(index);
        if (isComment(line))
            continue;
        if (isCategory(line)) {
            NameCategory(read, LastCategoryPart(line.trimmed().mid(10).trimmed()));
            continue;
        }
        if (line.trimmed().isEmpty()) {
            if (!current.text.isEmpty())
                blocks.append(current);
            current = {};
            continue;
        }
        if (current.text.isEmpty())
            current.line = int(index) + 1;
        else
            current.text += QLatin1Char('\n');
        current.text += line;
    }
    if (!current.text.isEmpty())
        blocks.append(current);
    return blocks;
}

// A question text as plain text: without its [html], [plain], [moodle] or
// [markdown] mark, and without tags when it was HTML.
QString plainQuestionText(QString text)
{
    static const QRegularExpression mark(QStringLiteral("^\\s*\\[(html|plain|moodle|markdown)\\]"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = mark.match(text);
    if (!match.hasMatch())
        return unescaped(text);
    text.remove(0, match.capturedLength());
    const bool html = match.captured(1).compare(QLatin1String("html"), Qt::CaseInsensitive) == 0;
    return html ? PlainTextOfHtml(unescaped(text)) : unescaped(text);
}

// The answers between the braces split at each unescaped "=" or "~", each
// with its mark; feedback after "#" dropped.
struct GiftAnswer
{
    QChar mark;
    QString text; // still escaped
};

QList<GiftAnswer> answersOf(const QString &inside)
{
    QList<GiftAnswer> answers;
    for (qsizetype index = 0; index < inside.size(); ++index) {
        const QChar c = inside.at(index);
        if (c == Backslash) {
            if (!answers.isEmpty())
                answers.last().text += inside.mid(index, 2);
            ++index;
        } else if (c == QLatin1Char('=') || c == QLatin1Char('~')) {
            answers.append({c, QString()});
        } else if (!answers.isEmpty()) {
            answers.last().text += c;
        }
    }
    for (GiftAnswer &answer : answers) {
        const qsizetype feedback = unescapedIndex(answer.text, QLatin1Char('#'));
        if (feedback >= 0)
            answer.text.truncate(feedback);
    }
    return answers;
}

// Why the answers are no multiple choice with one right answer, or empty.
QString kindProblem(const QString &inside, const QList<GiftAnswer> &answers)
{
    static const QRegularExpression trueFalse(QStringLiteral("^(T|F|TRUE|FALSE)\\s*(#.*)?$"),
                                              QRegularExpression::CaseInsensitiveOption
                                                  | QRegularExpression::DotMatchesEverythingOption);
    const QString trimmed = inside.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("an essay question (no answers); the game asks multiple choice");
    if (trueFalse.match(trimmed).hasMatch())
        return QStringLiteral("a true/false question; the game asks multiple choice with four answers");
    if (trimmed.startsWith(QLatin1Char('#')))
        return QStringLiteral("a numeric question; the game asks multiple choice");
    int right = 0;
    int wrong = 0;
    for (const GiftAnswer &answer : answers) {
        if (answer.text.contains(QLatin1String("->")))
            return QStringLiteral("a matching question; the game asks multiple choice");
        if (answer.text.trimmed().startsWith(QLatin1Char('%')))
            return QStringLiteral("an answer gives part marks (%...%); the game knows one right answer only");
        (answer.mark == QLatin1Char('=') ? right : wrong) += 1;
    }
    if (answers.isEmpty())
        return QStringLiteral("its answers have no = or ~ marks");
    if (wrong == 0)
        return QStringLiteral("a short-answer question (answers with = only); the game asks multiple choice");
    if (right == 0)
        return QStringLiteral("no answer is marked right with =");
    if (right > 1)
        return QStringLiteral("%1 answers are marked right with =; the game knows one right answer only").arg(right);
    return {};
}

// Reads one question into `read`.
void readBlock(ReadQuestions &read, const GiftBlock &block)
{
    QString text = block.text;
    if (text.trimmed().startsWith(QLatin1String("::"))) {
        const qsizetype start = unescapedIndex(text, QLatin1Char(':'));
        const qsizetype end = text.indexOf(QLatin1String("::"), start + 2);
        if (end < 0) {
            read.leftOut.append({block.line, QStringLiteral("the title's closing :: is missing")});
            return;
        }
        text.remove(0, end + 2);
    }
    const qsizetype open = unescapedIndex(text, QLatin1Char('{'));
    if (open < 0) {
        read.leftOut.append({block.line, QStringLiteral("it has no answers in { }; a \"{\" in a text is written \\{")});
        return;
    }
    const qsizetype close = unescapedIndex(text, QLatin1Char('}'), open + 1);
    if (close < 0) {
        read.leftOut.append({block.line, QStringLiteral("the answers' closing } is missing")});
        return;
    }
    const QString inside = text.mid(open + 1, close - open - 1);
    const QList<GiftAnswer> answers = answersOf(inside);
    const QString problem = kindProblem(inside, answers);
    if (!problem.isEmpty()) {
        read.leftOut.append({block.line, problem});
        return;
    }
    // Text after the answers makes a question with a gap where they go.
    const QString after = text.mid(close + 1).trimmed();
    QString question = plainQuestionText(text.left(open)).trimmed();
    if (!after.isEmpty())
        question += QStringLiteral(" _____ ") + plainQuestionText(after);
    ChoiceQuestion choice{question, QString(), {}, block.line};
    for (const GiftAnswer &answer : answers) {
        if (answer.mark == QLatin1Char('='))
            choice.right = unescaped(answer.text);
        else
            choice.wrong.append(unescaped(answer.text));
    }
    KeepChoiceQuestion(read, choice);
}

} // namespace

ReadQuestions ParseGiftQuestions(const QString &text)
{
    ReadQuestions read;
    read.format = QStringLiteral("GIFT");
    QString body = text;
    if (body.startsWith(QChar(0xFEFF)))
        body.remove(0, 1);
    for (const GiftBlock &block : blocksOf(body, read))
        readBlock(read, block);
    return read;
}
