// SPDX-License-Identifier: GPL-3.0-or-later
#include "opentdb.h"

#include "categorynames.h"
#include "htmlentities.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {

// Where the Open Trivia DB's categories belong among ours. Categories not
// listed (such as General Knowledge) are left out unless mapped by the user.
const std::pair<const char *, const char *> BuiltInCategories[] = {
    {"Art", "Arts & Literature"},
    {"Entertainment: Books", "Arts & Literature"},
    {"Mythology", "Arts & Literature"},
    {"Entertainment: Music", "Music"},
    {"Entertainment: Film", "Entertainment"},
    {"Entertainment: Television", "Entertainment"},
    {"Entertainment: Video Games", "Entertainment"},
    {"Entertainment: Board Games", "Entertainment"},
    {"Entertainment: Comics", "Entertainment"},
    {"Entertainment: Musicals & Theatres", "Entertainment"},
    {"Entertainment: Japanese Anime & Manga", "Entertainment"},
    {"Entertainment: Cartoon & Animations", "Entertainment"},
    {"Celebrities", "Entertainment"},
    {"Science & Nature", "Science"},
    {"Science: Computers", "Science"},
    {"Science: Mathematics", "Science"},
    {"Science: Gadgets", "Science"},
    {"Animals", "Science"},
    {"Geography", "Geography"},
    {"History", "History"},
    {"Politics", "History"},
    {"Sports", "Sports"},
};

[[noreturn]] void fail(const QString &fileName, const QString &what)
{
    throw SourceError(QStringLiteral("%1: %2").arg(fileName, what));
}

int lineAtOffset(const QByteArray &data, qsizetype offset)
{
    return int(data.left(offset).count('\n')) + 1;
}

// JSON may escape half of a surrogate pair on its own ("\ud800"), which is
// no character and cannot be written to a file: it becomes U+FFFD, as a
// character reference to a number that is no character does.
QString decodedText(const QJsonValue &value)
{
    QString text = DecodeHtmlEntities(value.toString());
    for (qsizetype index = 0; index < text.size(); ++index) {
        const bool pair = text.at(index).isHighSurrogate() && index + 1 < text.size()
                          && text.at(index + 1).isLowSurrogate();
        if (pair)
            ++index;
        else if (text.at(index).isSurrogate())
            text[index] = QChar::ReplacementCharacter;
    }
    return text;
}

// One result of the answer; false for a result that is not a multiple-choice
// question with three wrong answers.
bool readItem(const QJsonValue &value, int number, const QString &fileName, TriviaItem &item)
{
    const QJsonObject object = value.toObject();
    if (!value.isObject() || !object.value(QLatin1String("type")).isString())
        fail(fileName, QStringLiteral("result %1 is not a question with a \"type\"").arg(number));
    if (object.value(QLatin1String("type")).toString() != QLatin1String("multiple"))
        return false;
    const QJsonValue wrong = object.value(QLatin1String("incorrect_answers"));
    if (!object.value(QLatin1String("question")).isString() || !object.value(QLatin1String("correct_answer")).isString()
        || !wrong.isArray())
        fail(fileName, QStringLiteral("result %1 lacks its \"question\", \"correct_answer\" or \"incorrect_answers\"")
                           .arg(number));
    const QJsonArray wrongAnswers = wrong.toArray();
    if (wrongAnswers.size() != 3)
        return false;
    item.category = decodedText(object.value(QLatin1String("category")));
    item.record.question = decodedText(object.value(QLatin1String("question")));
    item.record.answer = decodedText(object.value(QLatin1String("correct_answer")));
    for (int index = 0; index < 3; ++index) {
        if (!wrongAnswers.at(index).isString())
            fail(fileName, QStringLiteral("result %1 has an incorrect answer that is not a text").arg(number));
        item.record.wrong[index] = decodedText(wrongAnswers.at(index));
    }
    return true;
}

QJsonObject answerOf(const QByteArray &json, const QString &fileName)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        throw SourceError(QStringLiteral("%1:%2: %3 (this is not valid JSON)")
                              .arg(fileName, QString::number(lineAtOffset(json, error.offset)), error.errorString()));
    if (!document.isObject() || !document.object().value(QLatin1String("results")).isArray())
        fail(fileName, QStringLiteral("this is no Open Trivia DB answer: it has no \"results\" list"));
    return document.object();
}

} // namespace

TriviaAnswer ParseOpenTriviaAnswer(const QByteArray &json, const QString &fileName)
{
    const QJsonObject object = answerOf(json, fileName);
    const QJsonArray results = object.value(QLatin1String("results")).toArray();
    TriviaAnswer answer;
    answer.responseCode = object.value(QLatin1String("response_code")).toInt();
    for (int index = 0; index < results.size(); ++index) {
        TriviaItem item;
        if (readItem(results.at(index), index + 1, fileName, item))
            answer.items.append(item);
        else
            ++answer.skipped;
    }
    return answer;
}

TriviaAnswer ReadOpenTriviaAnswer(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(path, file.errorString());
    return ParseOpenTriviaAnswer(file.readAll(), path);
}

QString MapTriviaCategory(const QString &triviaCategory, const QHash<QString, QString> &overrides)
{
    for (auto it = overrides.constBegin(); it != overrides.constEnd(); ++it) {
        if (it.key().compare(triviaCategory, Qt::CaseInsensitive) == 0)
            return OurCategoryName(it.value());
    }
    for (const auto &[theirs, ours] : BuiltInCategories) {
        if (triviaCategory.compare(QLatin1String(theirs), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(ours);
    }
    return {};
}
