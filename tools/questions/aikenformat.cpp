// SPDX-License-Identifier: GPL-3.0-or-later
// Written here by hand: no library kept on Debian reads Aiken, a format of
// a few line patterns.
#include "aikenformat.h"

#include "choicequestion.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// A question being read: its text, its options by letter, where it starts.
struct AikenQuestion
{
    QString text;
    QStringList letters;
    QStringList options;
    int line = 0;
    QString fault; // why it is left out, once known
};

const QRegularExpression &optionPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*([A-Za-z])\\s*[.)]\\s+(.*)$"));
    return pattern;
}

const QRegularExpression &answerPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*ANSWER\\s*:\\s*(.*?)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

class AikenReader
{
public:
    ReadQuestions read;

    void readLine(const QString &line, int number, bool afterBlank)
    {
        if (line.trimmed().isEmpty())
            return;
        if (const QRegularExpressionMatch answer = answerPattern().match(line); answer.hasMatch()) {
            finish(answer.captured(1), number);
            return;
        }
        const QRegularExpressionMatch option = optionPattern().match(line);
        if (option.hasMatch() && !m_question.text.isEmpty()) {
            addOption(option.captured(1).toUpper(), option.captured(2));
            return;
        }
        if (!m_question.options.isEmpty() || (afterBlank && !m_question.text.isEmpty()))
            leaveOut(QStringLiteral("the question has no ANSWER: line after its options"));
        if (m_question.text.isEmpty())
            m_question.line = number;
        else
            m_question.text += QLatin1Char(' ');
        m_question.text += line.trimmed();
    }

    void end()
    {
        if (!m_question.text.isEmpty())
            leaveOut(QStringLiteral("the question has no ANSWER: line after its options"));
    }

private:
    void addOption(const QString &letter, const QString &text)
    {
        if (m_question.fault.isEmpty() && m_question.letters.contains(letter))
            m_question.fault = QStringLiteral("option %1 is given twice").arg(letter);
        m_question.letters.append(letter);
        m_question.options.append(text);
    }

    void finish(const QString &letter, int number)
    {
        if (m_question.text.isEmpty()) {
            read.leftOut.append({number, QStringLiteral("an ANSWER: line without a question before it")});
            return;
        }
        const qsizetype right = m_question.letters.indexOf(letter.toUpper());
        if (m_question.fault.isEmpty() && m_question.options.isEmpty())
            m_question.fault = QStringLiteral("the question has no options (A. ..., B. ...)");
        if (m_question.fault.isEmpty() && right < 0)
            m_question.fault = QStringLiteral("ANSWER: %1 names none of its options (%2)")
                                   .arg(letter, m_question.letters.join(QStringLiteral(", ")));
        if (!m_question.fault.isEmpty()) {
            leaveOut(m_question.fault);
            return;
        }
        ChoiceQuestion choice{m_question.text, m_question.options.at(right), m_question.options, m_question.line};
        choice.wrong.removeAt(right);
        KeepChoiceQuestion(read, choice);
        m_question = {};
    }

    void leaveOut(const QString &reason)
    {
        read.leftOut.append({m_question.line, reason});
        m_question = {};
    }

    AikenQuestion m_question;
};

} // namespace

ReadQuestions ParseAikenQuestions(const QString &text)
{
    AikenReader reader;
    reader.read.format = QStringLiteral("Aiken");
    QString body = text;
    if (body.startsWith(QChar(0xFEFF)))
        body.remove(0, 1);
    const QStringList lines = body.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    bool afterBlank = false;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        reader.readLine(lines.at(index), int(index) + 1, afterBlank);
        afterBlank = lines.at(index).trimmed().isEmpty();
    }
    reader.end();
    return reader.read;
}
