// SPDX-License-Identifier: GPL-3.0-or-later
// Each translation is complete and keeps what the code fills in, the game
// loads it, and the keys of every menu and dialog stay unambiguous in it.

#include "fixtures.h"
#include "language.h"
#include "mainwindow.h"
#include "modaldriver.h"
#include "setupsteps.h"
#include "startup.h"
#include "testlanguage.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One message of a .ts file.
struct Message
{
    QString context;
    QString source;
    QStringList translations; // one, or one for each plural form
    QString type; // "unfinished", "obsolete", "vanished" or empty
};

// The text of the element the reader stands on, up to its end: lupdate
// writes a carriage return as <byte value="xd"/>.
QString ReadText(QXmlStreamReader &xml)
{
    QString text;
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QLatin1String("byte"))
                text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return text;
}

QList<Message> ReadTranslationFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(" cannot be read");
        return {};
    }
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = ReadText(xml);
        } else if (xml.name() == QLatin1String("message")) {
            Message message{context, {}, {}, {}};
            const bool numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    message.source = ReadText(xml);
                } else if (xml.name() == QLatin1String("translation")) {
                    message.type = xml.attributes().value(QLatin1String("type")).toString();
                    if (numerus) {
                        while (xml.readNextStartElement())
                            message.translations.append(ReadText(xml));
                    } else {
                        message.translations.append(ReadText(xml));
                    }
                } else {
                    xml.skipCurrentElement();
                }
            }
            messages.append(message);
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("%1: %2").arg(path, xml.errorString());
    return messages;
}

QString TranslationFile(const QString &language)
{
    return QStringLiteral(ASKWRIGHT_TRANSLATIONS_DIR "/askwright_%1.ts").arg(language);
}

// The places the code fills in, in order of their numbers.
QStringList Placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    found.sort();
    return found;
}

// The letter that Alt and the key choose, lower case, or an empty string.
QString Mnemonic(const QString &text)
{
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (text.at(at) != QLatin1Char('&'))
            continue;
        if (text.at(at + 1) == QLatin1Char('&')) {
            ++at; // "&&" is a plain "&"
            continue;
        }
        // "&" before a space is a plain one in a text that takes no key.
        return text.at(at + 1).isLetterOrNumber() ? QString(text.at(at + 1).toLower()) : QString();
    }
    return {};
}

// The texts in `texts` whose keys clash, as "key: text, text".
QStringList Clashes(const QStringList &texts)
{
    QHash<QString, QStringList> byKey;
    for (const QString &text : texts) {
        if (const QString key = Mnemonic(text); !key.isEmpty())
            byKey[key].append(text);
    }
    QStringList clashes;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
        if (it.value().size() > 1)
            clashes.append(QStringLiteral("%1: %2").arg(it.key(), it.value().join(QStringLiteral(", "))));
    }
    return clashes;
}

// The texts of a dialog's controls that take a key: buttons, group boxes
// and labels for a field.
QStringList KeyedTexts(QWidget *dialog)
{
    QStringList texts;
    for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
        texts.append(button->text());
    for (const QGroupBox *group : dialog->findChildren<QGroupBox *>())
        texts.append(group->title());
    for (const QLabel *label : dialog->findChildren<QLabel *>()) {
        if (label->buddy())
            texts.append(label->text());
    }
    return texts;
}

} // namespace

class TranslationsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyLanguageHasItsFile();
    void translationFile_data();
    void translationFile();
    void windowsSpeakTheLanguage();

private:
    // The text the game should show for `source`: English as written, or the
    // translation the .ts file holds.
    QString expected(const QString &context, const QString &source) const;

    QList<Message> m_messages; // of this run's language
};

void TranslationsTest::initTestCase()
{
    const QString failure = InstallTestLanguage();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    if (TestLanguage() != EnglishLanguage) {
        QString error;
        m_messages = ReadTranslationFile(TranslationFile(TestLanguage()), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
}

QString TranslationsTest::expected(const QString &context, const QString &source) const
{
    for (const Message &message : m_messages) {
        if (message.context == context && message.source == source)
            return message.translations.value(0);
    }
    return source;
}

// The languages the game offers are those it has translations for.
void TranslationsTest::everyLanguageHasItsFile()
{
    QStringList files = QDir(QStringLiteral(ASKWRIGHT_TRANSLATIONS_DIR)).entryList({QStringLiteral("askwright_*.ts")});
    QStringList languages;
    for (const QString &file : files)
        languages << file.section(QLatin1Char('_'), 1).chopped(3);
    QStringList offered = GameLanguages();
    offered.removeOne(EnglishLanguage);
    languages.sort();
    offered.sort();
    QCOMPARE(languages, offered);
}

void TranslationsTest::translationFile_data()
{
    QTest::addColumn<QString>("language");
    // The English run checks every file; a language's run its own.
    for (const QString &language : GameLanguages()) {
        if (language != EnglishLanguage && (TestLanguage() == EnglishLanguage || TestLanguage() == language))
            QTest::newRow(qPrintable(language)) << language;
    }
}

void TranslationsTest::translationFile()
{
    QFETCH(QString, language);
    QString error;
    const QList<Message> messages = ReadTranslationFile(TranslationFile(language), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());
    QStringList faults;
    for (const Message &message : messages) {
        const QString where = QStringLiteral("%1 \"%2\"").arg(message.context, message.source);
        if (!message.type.isEmpty()) {
            faults << QStringLiteral("%1 is %2").arg(where, message.type);
            continue;
        }
        for (const QString &translation : message.translations) {
            if (translation.trimmed().isEmpty())
                faults << where + QStringLiteral(" has an empty translation");
            // A plural form may say "one" in words where English has %n.
            QStringList wanted = Placeholders(message.source);
            QStringList got = Placeholders(translation);
            if (message.translations.size() > 1) {
                wanted.removeAll(QStringLiteral("%n"));
                got.removeAll(QStringLiteral("%n"));
            }
            if (got != wanted)
                faults << QStringLiteral("%1: \"%2\" fills in %3, the source %4")
                              .arg(where, translation, got.join(QLatin1Char(' ')), wanted.join(QLatin1Char(' ')));
            if (Mnemonic(message.source).isEmpty() != Mnemonic(translation).isEmpty())
                faults << QStringLiteral("%1: \"%2\" and its source differ in having a key").arg(where, translation);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
}

// The game in this run's language, from its set-up dialogs to its menus:
// each window's title is the translated one, and no two controls of a
// dialog or items of a menu answer to the same key.
void TranslationsTest::windowsSpeakTheLanguage()
{
    GameFolder folder;
    RecordingCuePlayer cues;
    ModalDriver driver;
    AskwrightGame game(folder.dir(), cues, [] { return quint32(7); }, {}, TestLanguage());
    QHash<QString, QString> titles; // by window
    QStringList clashes;
    QStringList log;
    for (const ModalDriver::Step &step : SetupSteps(Setup(2, {0, 1, 2, 3, 4}, "2", {"Ann", "Bob"}), &log)) {
        driver.then([&titles, &clashes, step](QWidget *dialog) {
            titles.insert(dialog->objectName(), dialog->windowTitle());
            for (const QString &clash : Clashes(KeyedTexts(dialog)))
                clashes << dialog->objectName() + QStringLiteral(": ") + clash;
            step(dialog);
        });
    }
    QVERIFY(game.start());
    QVERIFY(driver.finished());

    QCOMPARE(titles.value("frmGameType"), expected("GameTypeDialog", "Select a game type to play"));
    QCOMPARE(titles.value("frmCategories"), expected("CategoriesDialog", "Categories and Questions"));
    QCOMPARE(titles.value("frmPlayerName"), expected("PlayerNameDialog", "Player Name Entry"));
    if (TestLanguage() != EnglishLanguage)
        QVERIFY2(titles.value("frmGameType") != QLatin1String("Select a game type to play"),
                 "the game type dialog is in English");

    const QMenuBar *menus = game.mainForm()->menuBar();
    QStringList menuTitles;
    for (const QAction *menu : menus->actions()) {
        menuTitles << menu->text();
        if (!menu->menu())
            continue;
        QStringList items;
        for (const QAction *item : menu->menu()->actions()) {
            if (!item->isSeparator())
                items << item->text();
        }
        for (const QString &clash : Clashes(items))
            clashes << menu->text() + QStringLiteral(" menu: ") + clash;
    }
    for (const QString &clash : Clashes(menuTitles))
        clashes << QStringLiteral("menu bar: ") + clash;
    QCOMPARE(menuTitles.value(0), expected("MainWindow", "&File"));
    QVERIFY2(clashes.isEmpty(), qPrintable(QLatin1Char('\n') + clashes.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
