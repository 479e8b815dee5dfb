// SPDX-License-Identifier: GPL-3.0-or-later
// The XML is read with QXmlStreamReader; what Moodle means by its elements
// (question kinds, fractions, text formats) is read here by hand, since no
// library kept on Debian knows Moodle's quiz format.
#include "moodlexmlformat.h"

#include "choicequestion.h"
#include "htmlentities.h"

#include <QHash>
#include <QXmlStreamReader>

namespace {

// A <text> and the format it is written in.
struct MoodleText
{
    QString text;
    QString format; // "html", "moodle_auto_format", "plain_text", "markdown"
};

struct MoodleAnswer
{
    double fraction = 0;
    MoodleText text;
};

// What one <question> holds that the game can use.
struct MoodleQuestion
{
    QString type;
    int line = 0;
    MoodleText questionText;
    QList<MoodleAnswer> answers;
    QString single; // "true", "false", or empty when not given
    QString category;
};

QString plainText(const MoodleText &text)
{
    if (text.format.isEmpty() || text.format == QLatin1String("html") || text.format == QLatin1String("moodle_auto_format"))
        return PlainTextOfHtml(text.text);
    return text.text;
}

// Reads the element the reader stands on (<questiontext>, <answer>,
// <category>, ...) for the text of its <text> child, skipping the rest.
MoodleText readTextElement(QXmlStreamReader &xml)
{
    MoodleText text{QString(), xml.attributes().value(QLatin1String("format")).toString()};
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("text"))
            text.text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else
            xml.skipCurrentElement();
    }
    return text;
}

MoodleAnswer readAnswer(QXmlStreamReader &xml)
{
    bool ok = false;
    const double fraction = xml.attributes().value(QLatin1String("fraction")).toDouble(&ok);
    return {ok ? fraction : 0, readTextElement(xml)};
}

MoodleQuestion readQuestion(QXmlStreamReader &xml)
{
    MoodleQuestion question;
    question.type = xml.attributes().value(QLatin1String("type")).toString();
    question.line = int(xml.lineNumber());
    while (xml.readNextStartElement()) {
        const QStringView name = xml.name();
        if (name == QLatin1String("questiontext"))
            question.questionText = readTextElement(xml);
        else if (name == QLatin1String("answer"))
            question.answers.append(readAnswer(xml));
        else if (name == QLatin1String("single"))
            question.single = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed().toLower();
        else if (name == QLatin1String("category"))
            question.category = readTextElement(xml).text;
        else
            xml.skipCurrentElement();
    }
    return question;
}

QString kindName(const QString &type)
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("truefalse"), QStringLiteral("a true/false question")},
        {QStringLiteral("shortanswer"), QStringLiteral("a short-answer question")},
        {QStringLiteral("matching"), QStringLiteral("a matching question")},
        {QStringLiteral("numerical"), QStringLiteral("a numeric question")},
        {QStringLiteral("essay"), QStringLiteral("an essay question")},
        {QStringLiteral("description"), QStringLiteral("a description, no question")},
        {QStringLiteral("cloze"), QStringLiteral("an embedded-answers (cloze) question")},
    };
    return names.value(type, QStringLiteral("a question of type \"%1\"").arg(type));
}

bool isRight(const MoodleAnswer &answer)
{
    return answer.fraction >= 99.99;
}

// Files one multiple-choice question under `read`, or leaves it out.
void readChoice(ReadQuestions &read, const MoodleQuestion &question)
{
    int right = 0;
    int partial = 0;
    ChoiceQuestion choice{plainText(question.questionText), QString(), {}, question.line};
    for (const MoodleAnswer &answer : question.answers) {
        if (isRight(answer)) {
            ++right;
            choice.right = plainText(answer.text);
        } else {
            partial += answer.fraction > 0 ? 1 : 0;
            choice.wrong.append(plainText(answer.text));
        }
    }
    if (question.single == QLatin1String("false") && right + partial > 1)
        read.leftOut.append({question.line, QStringLiteral("several answers count as right (<single>false</single>); "
                                                           "the game knows one right answer only")});
    else if (partial > 0)
        read.leftOut.append({question.line, QStringLiteral("an answer gives part marks; the game knows one right "
                                                           "answer only")});
    else if (right == 0)
        read.leftOut.append({question.line, QStringLiteral("no answer has fraction=\"100\"")});
    else if (right > 1)
        read.leftOut.append({question.line, QStringLiteral("%1 answers have fraction=\"100\"; the game knows one "
                                                           "right answer only")
                                                .arg(right)});
    else
        KeepChoiceQuestion(read, choice);
}

[[noreturn]] void fail(const QString &fileName, const QXmlStreamReader &xml, const QString &what)
{
    throw SourceError(QStringLiteral("%1:%2: %3").arg(fileName).arg(xml.lineNumber()).arg(what));
}

} // namespace

ReadQuestions ParseMoodleXmlQuestions(const QByteArray &bytes, const QString &fileName)
{
    ReadQuestions read;
    read.format = QStringLiteral("Moodle XML");
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement()) {
        fail(fileName, xml, xml.hasError() ? QStringLiteral("not an XML file: %1").arg(xml.errorString())
                                           : QStringLiteral("not an XML file"));
    }
    if (xml.name() != QLatin1String("quiz"))
        fail(fileName, xml, QStringLiteral("not a Moodle XML quiz: its first element is <%1>, not <quiz>")
                                .arg(xml.name().toString()));
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("question")) {
            xml.skipCurrentElement();
            continue;
        }
        const MoodleQuestion question = readQuestion(xml);
        if (question.type == QLatin1String("category"))
            NameCategory(read, LastCategoryPart(question.category));
        else if (question.type == QLatin1String("multichoice"))
            readChoice(read, question);
        else
            read.leftOut.append({question.line, QStringLiteral("%1; the game asks multiple choice with four "
                                                               "answers")
                                                    .arg(kindName(question.type))});
    }
    // Everything after </quiz> must be well-formed too, and a file cut
    // short reads as an error here.
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError())
        fail(fileName, xml, QStringLiteral("the XML is broken (%1); save or export the file again")
                                .arg(xml.errorString()));
    return read;
}
