// SPDX-License-Identifier: GPL-3.0-or-later
// Bad files and bad texts beside the real game: each case spoils one thing
// in a copy of the game's folder, plays a whole game through the real
// windows and compares every window that came up with the case's one
// outcome. No case may write to the folder.
//
// Covered elsewhere, so not here: a table that vanishes during a game
// (tst_game, tableVanishesDuringGame) and a table with fewer questions than
// a category asks (tst_setupdialogs, shortTablesAreNamed: the category
// dialog names it).

#include "fixtures.h"
#include "gamesession.h"
#include "look.h"
#include "mainwindow.h"
#include "media.h"
#include "modaldriver.h"
#include "setupsteps.h"
#include "startup.h"

#include <QAction>
#include <QBuffer>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include <unistd.h>

namespace {

// Every case spoils the first category of the game, Arts & Literature.
const QString CaseTable = QStringLiteral("ArtsLiterature.db");
const QString CasePicture = QStringLiteral("ArtsLiterature.bmp");
// ReplaceCues() overwrites all of these; single cases spoil one of them by name.
const QStringList CueFiles = {QStringLiteral("intro.wav"), QStringLiteral("about.wav"), QStringLiteral("correct.wav"),
                              QStringLiteral("wrong.wav"), QStringLiteral("finish.wav")};

// The seed is fixed, so a case sees the same bytes in each run and a failure can be repeated.
QByteArray Noise(int size)
{
    QRandomGenerator generator(20260101);
    QByteArray bytes(size, '\0');
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// A quarter second of a tone as a wave file of 32-bit samples: PCM
// (format 1) or IEEE floating point (format 3).
QByteArray WaveFile(quint16 format)
{
    constexpr quint32 Rate = 8000;
    // 8000 / 4 gives 2000 frames, which at four bytes each are 8000 bytes of samples.
    constexpr int Frames = Rate / 4;
    QByteArray samples(Frames * 4, '\0');
    auto *out = reinterpret_cast<uchar *>(samples.data());
    for (int frame = 0; frame < Frames; ++frame) {
        // The sine is scaled to 0.3, so the integer branch stays well inside the range of qint32.
        const double value = 0.3 * std::sin(2 * std::numbers::pi * 440 * frame / Rate);
        if (format == 3)
            qToLittleEndian(float(value), out + 4 * frame);
        else
            qToLittleEndian(qint32(value * 2147483647.0), out + 4 * frame);
    }
    QByteArray header(44, '\0');
    auto *h = reinterpret_cast<uchar *>(header.data());
    memcpy(h, "RIFF", 4);
    // The RIFF size leaves out its own first eight bytes: 36 + 8000 = 8036 for a file of 8044
    // bytes.
    qToLittleEndian(quint32(36 + samples.size()), h + 4);
    // One copy fills two neighbouring fields, the form type at offset 8 and the id of the format
    // chunk at offset 12.
    memcpy(h + 8, "WAVEfmt ", 8);
    qToLittleEndian(quint32(16), h + 16);
    qToLittleEndian(format, h + 20);
    qToLittleEndian(quint16(1), h + 22);     // channels
    qToLittleEndian(Rate, h + 24);
    qToLittleEndian(Rate * 4, h + 28);       // bytes per second
    qToLittleEndian(quint16(4), h + 32);     // bytes per frame
    qToLittleEndian(quint16(32), h + 34);    // bits per sample
    memcpy(h + 36, "data", 4);
    qToLittleEndian(quint32(samples.size()), h + 40);
    return header + samples;
}

// A picture that is valid in itself, so the case it serves differs from a good one in format and
// not in damage.
QByteArray PngFile()
{
    QImage image(40, 24, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// A well-formed 24-bit bitmap header claiming 60000 x 60000 pixels, then
// one row of them.
QByteArray GiganticBitmap()
{
    QByteArray bytes(54, '\0');
    auto *b = reinterpret_cast<uchar *>(bytes.data());
    memcpy(b, "BM", 2);
    // The size field is true to the bytes returned, 180054. The pixels claimed would take 60000 *
    // 180000 bytes, about 10.8 GB, so a reader that allocates by the header asks for that much.
    qToLittleEndian(quint32(54 + 3 * 60000), b + 2);
    qToLittleEndian(quint32(54), b + 10); // pixel data offset
    qToLittleEndian(quint32(40), b + 14); // info header size
    qToLittleEndian(qint32(60000), b + 18);
    qToLittleEndian(qint32(60000), b + 22);
    qToLittleEndian(quint16(1), b + 26);  // planes
    qToLittleEndian(quint16(24), b + 28); // bits per pixel
    // A row of 180000 bytes is a multiple of four and needs no padding.
    return bytes + QByteArray(3 * 60000, '\x7f');
}

// An 8-bit bitmap with a table of two colours whose pixels all name colour
// 200, which it has not.
QByteArray BitmapBeyondItsColours()
{
    // The colour table has four bytes per entry and follows the 54 bytes of headers, so the pixels
    // begin at 54 + 8 = 62. Valid pixel values are 0 and 1.
    constexpr int Width = 8, Height = 4, Colours = 2, Offset = 54 + 4 * Colours;
    QByteArray bytes(Offset, '\0');
    auto *b = reinterpret_cast<uchar *>(bytes.data());
    memcpy(b, "BM", 2);
    qToLittleEndian(quint32(Offset + Width * Height), b + 2);
    qToLittleEndian(quint32(Offset), b + 10); // pixel data offset
    qToLittleEndian(quint32(40), b + 14);     // info header size
    qToLittleEndian(qint32(Width), b + 18);
    qToLittleEndian(qint32(Height), b + 22);
    qToLittleEndian(quint16(1), b + 26);      // planes
    qToLittleEndian(quint16(8), b + 28);      // bits per pixel
    qToLittleEndian(quint32(Colours), b + 46); // colours in the table
    // Offset 58 is 54 + 4, the second entry; the first stays zero, which is black. Stored
    // little-endian the value gives the bytes 00 00 ff 00, in the order blue, green, red, unused.
    qToLittleEndian(quint32(0x00ff0000), b + 58); // the second colour: red
    return bytes + QByteArray(Width * Height, char(200));
}

// How a case spoils the game's folder.
using Spoil = std::function<void(const QDir &)>;

// The name and content are captured by value, because the returned function runs long after the
// arguments are gone.
Spoil Replace(const QString &name, const QByteArray &content)
{
    return [name, content](const QDir &folder) { WriteFile(folder.filePath(name), content); };
}

Spoil RemoveFile(const QString &name)
{
    // QVERIFY returns from the lambda alone, so badInput() asks currentTestFailed() after
    // spoiling.
    return [name](const QDir &folder) { QVERIFY(QFile::remove(folder.filePath(name))); };
}

Spoil ReplaceCues(const QByteArray &content)
{
    return [content](const QDir &folder) {
        for (const QString &cue : CueFiles)
            WriteFile(folder.filePath(cue), content);
    };
}

Spoil CaseSql(const QStringList &statements)
{
    return [statements](const QDir &folder) {
        // The fixture's own table is removed first, so the statements build the database from
        // nothing.
        QFile::remove(folder.filePath(CaseTable));
        WriteSqlite(folder.filePath(CaseTable), statements);
    };
}

// The case's table: three records of these texts (question, answer, three
// wrong answers), so whichever two the draw picks show the same.
Spoil CaseTexts(const QStringList &texts)
{
    return [texts](const QDir &folder) {
        QuestionRecord record;
        record.question = texts.at(0);
        record.answer = texts.at(1);
        record.wrong = {texts.at(2), texts.at(3), texts.at(4)};
        WriteTable(folder, CaseTable, {record, record, record});
    };
}

// For the parts of an expected line that must match to the letter; badInput() joins them with real
// patterns such as "Right \d+".
QString Exactly(const QString &text)
{
    return QRegularExpression::escape(text);
}

// Decides which windows badInput() expects and whether playGame() looks at the first question's
// texts.
enum class Outcome {
    StartRefused, // the one start-up warning; start() returns false
    ErrorReport,  // choosing the category reports an error; New Game plays on
    Plays,        // the whole game is played; only the listed boxes come up
};

// One row of Cases(). The fields with defaults are named there just where a case departs from
// them, and designated initialisers must keep the order of declaration, so a new field has to go
// where the existing rows still compile.
struct BadInput
{
    const char *name;
    Spoil spoil;
    Outcome outcome = Outcome::Plays;
    // The texts of the case's table as the board must show them: question,
    // answer, wrong answers. Empty: the folder's marked questions.
    QStringList texts = {};
    // A box shown every time the case's category is chosen, and one shown
    // just before the wrong-answer box.
    QString onChoose = {};
    QString onWrong = {};
    // The number of names is also the number of players in the set-up, and it selects the figures
    // expected in the statistics.
    QStringList names = {QStringLiteral("Ann")};
    // Plays the cues through SoundEffectPlayer, for cases that are about the content of the sound
    // files; the other cases use RecordingCuePlayer.
    bool realSound = false;
    // Takes write permission from the folder after it has been spoiled and before the game is
    // made.
    bool readOnly = false;
};

// Builds the list anew at each call. badInput_data() hands over a row number and badInput() looks
// it up in a second list, so the order must not vary between calls.
QList<BadInput> Cases()
{
    const QString fiveColumns = QStringLiteral("CREATE TABLE questions (Question, Answer, Wrong1, Wrong2, Wrong3)");
    // Shared by all picture cases: a file that is there but cannot be used is expected to give the
    // same warning as one that is missing.
    const QString pictureWarning = QStringLiteral("Warning: The image %1 is missing !").arg(CasePicture);
    // The sentence has 27 characters; 3800 of them make 102600, enough to cut to exactly 102400.
    const QStringList hugeTexts = {QStringLiteral("How long is this question? ").repeated(3800).left(100 * 1024),
                                   QStringLiteral("Long"), QStringLiteral("Short"), QStringLiteral("Brief"),
                                   QStringLiteral("Terse")};
    // Four UTF-8 bytes, one character, but two QChar units in a QString, so eleven of them have a
    // length of 22.
    const QString smiley = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QStringList markupTexts = {
        QStringLiteral("<b>Bold</b> or <img src=\"missing.png\">? &amp; <a href=\"x\">link</a>"),
        QStringLiteral("<i>Italic</i> & <u>under</u>"), QStringLiteral("<b>x</b>"),
        QStringLiteral("<img src=/no/such.png>"), smiley.repeated(11)};
    // The answers differ in how the ampersand is written. If one were decoded or swallowed on the
    // way to the buttons, the sorted lists in checkFirstQuestion() would no longer agree.
    const QStringList ampersandTexts = {QStringLiteral("Which pair chases through the cartoon?"),
                                        QStringLiteral("Tom & Jerry"), QStringLiteral("Tom and Jerry"),
                                        QStringLiteral("Tom &amp; Jerry"), QStringLiteral("&Jerry")};
    // The wrong answer and the right one differ by an invisible U+FEFF,
    // which must not be taken for a file's byte order mark and dropped.
    const QStringList byteOrderMarkTexts = {QStringLiteral("Who chases Jerry?"), QStringLiteral("\uFEFFTom"),
                                            QStringLiteral("Tom"), QStringLiteral("Spike"), QStringLiteral("Tyke")};
    // Four players, so this case also covers players who get no turn in the ten questions.
    const QStringList names = {QStringLiteral("<b>x</b>"), QStringLiteral("<img src=x>"), QStringLiteral("Tom & Jerry"),
                               smiley.repeated(11)};
    // A case without an outcome is played through. The refused tables cannot be opened as
    // five-column questions at all; those with NULL fields get past the start and fail when the
    // category is chosen. Where a table is doubled by INSERT ... SELECT, one record becomes two
    // and then four, so a draw of two questions has enough to pick from.
    return {
        {.name = "table of zero bytes", .spoil = Replace(CaseTable, {}), .outcome = Outcome::StartRefused},
        {.name = "table of random bytes", .spoil = Replace(CaseTable, Noise(4096)), .outcome = Outcome::StartRefused},
        {.name = "text file named .db",
         .spoil = Replace(CaseTable, "Question;Answer;Wrong1;Wrong2;Wrong3\n"),
         .outcome = Outcome::StartRefused},
        {.name = "SQLite file without questions",
         .spoil = CaseSql({QStringLiteral("CREATE TABLE quiz (Question, Answer, Wrong1, Wrong2, Wrong3)"),
                           QStringLiteral("INSERT INTO quiz VALUES ('q', 'a', 'w1', 'w2', 'w3')")}),
         .outcome = Outcome::StartRefused},
        {.name = "questions with four columns",
         .spoil = CaseSql({QStringLiteral("CREATE TABLE questions (Question, Answer, Wrong1, Wrong2)"),
                           QStringLiteral("INSERT INTO questions VALUES ('q', 'a', 'w1', 'w2')")}),
         .outcome = Outcome::StartRefused},
        {.name = "NULL answer fields, folder read-only",
         .spoil = CaseSql({fiveColumns, QStringLiteral("INSERT INTO questions VALUES ('q1', 'a', 'w1', NULL, 'w3')"),
                           QStringLiteral("INSERT INTO questions VALUES ('q2', 'a', 'w1', NULL, 'w3')"),
                           QStringLiteral("INSERT INTO questions VALUES ('q3', NULL, NULL, NULL, NULL)")}),
         .outcome = Outcome::ErrorReport,
         .readOnly = true},
        {.name = "NULL questions",
         .spoil = CaseSql({fiveColumns, QStringLiteral("INSERT INTO questions VALUES (NULL, 'a', 'w1', 'w2', 'w3')"),
                           QStringLiteral("INSERT INTO questions SELECT * FROM questions"),
                           QStringLiteral("INSERT INTO questions SELECT * FROM questions")}),
         .outcome = Outcome::ErrorReport},
        {.name = "100 KB question", .spoil = CaseTexts(hugeTexts), .texts = hugeTexts},
        // "Caf", a lone Latin-1 e-acute byte, " au lait?"; the answer "OK"
        // and half of a two-byte sequence. Doubled twice: four records.
        {.name = "invalid UTF-8",
         .spoil = CaseSql({fiveColumns,
                           QStringLiteral("INSERT INTO questions VALUES (CAST(X'436166E9206175206C6169743F' AS TEXT), "
                                          "CAST(X'4F4BC3' AS TEXT), 'w1', 'w2', 'w3')"),
                           QStringLiteral("INSERT INTO questions SELECT * FROM questions"),
                           QStringLiteral("INSERT INTO questions SELECT * FROM questions")}),
         .texts = {QStringLiteral("Caf\uFFFD au lait?"), QStringLiteral("OK\uFFFD"), QStringLiteral("w1"),
                   QStringLiteral("w2"), QStringLiteral("w3")}},
        {.name = "picture missing", .spoil = RemoveFile(CasePicture), .onChoose = pictureWarning},
        {.name = "PNG named .bmp", .spoil = Replace(CasePicture, PngFile()), .onChoose = pictureWarning},
        {.name = "text named .bmp",
         .spoil = Replace(CasePicture, "Arts and Literature: a picture of a book\n"),
         .onChoose = pictureWarning},
        {.name = "truncated bitmap",
         .spoil =
             [](const QDir &folder) {
                 const QByteArray bitmap = ReadFile(folder.filePath(CasePicture));
                 // Makes sure that the half kept is at least 500 bytes, so the bitmap's headers
                 // survive and just the pixels are cut off.
                 QVERIFY(bitmap.size() > 1000);
                 WriteFile(folder.filePath(CasePicture), bitmap.left(bitmap.size() / 2));
             },
         .onChoose = pictureWarning},
        {.name = "bitmap claiming 60000 x 60000", .spoil = Replace(CasePicture, GiganticBitmap()),
         .onChoose = pictureWarning},
        {.name = "bitmap whose pixels name colours it has not",
         .spoil = Replace(CasePicture, BitmapBeyondItsColours()),
         .onChoose = pictureWarning},
        {.name = "wrong-answer cue missing",
         .spoil = RemoveFile(QStringLiteral("wrong.wav")),
         .onWrong = QStringLiteral("Warning: Wrong.wav file not found")},
        {.name = "cues of 32-bit float", .spoil = ReplaceCues(WaveFile(3)), .realSound = true},
        {.name = "cues of 32-bit PCM", .spoil = ReplaceCues(WaveFile(1)), .realSound = true},
        {.name = "cues of random bytes", .spoil = ReplaceCues(Noise(8192)), .realSound = true},
        // Qt Multimedia never finishes reading these, and would make the
        // game wait for them when it quits.
        {.name = "empty intro cue", .spoil = Replace(QStringLiteral("intro.wav"), {}), .realSound = true},
        {.name = "wrong-answer cue cut short",
         .spoil = Replace(QStringLiteral("wrong.wav"), WaveFile(1).left(1000)),
         .realSound = true},
        {.name = "markup, ampersand and emoji in names", .spoil = [](const QDir &) {}, .names = names},
        {.name = "markup in question and answers", .spoil = CaseTexts(markupTexts), .texts = markupTexts},
        {.name = "ampersand in the answer", .spoil = CaseTexts(ampersandTexts), .texts = ampersandTexts},
        {.name = "answer led by U+FEFF", .spoil = CaseTexts(byteOrderMarkTexts), .texts = byteOrderMarkTexts},
    };
}

// Every file under the folder with a digest of its content.
QMap<QString, QByteArray> Snapshot(const QDir &folder)
{
    QMap<QString, QByteArray> files;
    // Hidden and system entries are included, so a journal or lock file left beside a table would
    // show up too.
    QDirIterator it(folder.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QCryptographicHash hash(QCryptographicHash::Sha256);
        QFile file(path);
        // Folders, and files that cannot be opened, get the digest of no data; for those a
        // comparison notices that they appear or vanish, not what they hold.
        if (it.fileInfo().isFile() && file.open(QIODevice::ReadOnly))
            hash.addData(&file);
        files.insert(folder.relativeFilePath(path), hash.result().toHex());
    }
    return files;
}

// The files added, removed or changed between two snapshots.
QString Changes(const QMap<QString, QByteArray> &before, const QMap<QString, QByteArray> &after)
{
    // An empty result means that the snapshots agree, and that is what badInput() compares with.
    // Otherwise the names make the failure message, such as "added x.tmp, removed intro.wav".
    QStringList changes;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()))
            changes.append(QStringLiteral("added ") + it.key());
        else if (before.value(it.key()) != it.value())
            changes.append(QStringLiteral("changed ") + it.key());
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            changes.append(QStringLiteral("removed ") + it.key());
    }
    return changes.join(QStringLiteral(", "));
}

void SetWritable(const QDir &folder, bool writable)
{
    const QFileDevice::Permissions write = QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup
                                           | QFileDevice::WriteOther;
    // The folder itself is in the list, because creating or deleting a file needs write permission
    // on the folder, not on the file.
    QStringList paths = {folder.path()};
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
        paths.append(folder.filePath(name));
    for (const QString &path : paths) {
        const QFileDevice::Permissions now = QFile::permissions(path);
        // Taking away clears the write bits of owner, group and others; giving back sets the
        // owner's alone. The read bits stay as they were in both directions.
        QFile::setPermissions(path, writable ? now | QFileDevice::WriteOwner | QFileDevice::WriteUser : now & ~write);
    }
}

// A label shows its text as written unless it may render markup.
bool ShowsPlainText(const QLabel *label)
{
    // With AutoText, QLabel picks the format by Qt::mightBeRichText(), so the same test tells how
    // this text will be drawn. Rich text and Markdown formats count as not plain, whatever the
    // text is.
    return label->textFormat() == Qt::PlainText
           || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
}

// Returns an empty string when all labels are plain. Appended to a transcript line, it then leaves
// the line alone, while a label that renders markup adds a suffix the expected pattern does not
// match.
QString RichTextLabels(QWidget *window)
{
    QStringList rich;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!ShowsPlainText(label))
            rich.append(label->objectName());
    }
    return rich.isEmpty() ? QString() : QStringLiteral(" [rich text: %1]").arg(rich.join(QLatin1Char(',')));
}

QString LabelText(QWidget *root, const QString &name)
{
    auto *label = root->findChild<QLabel *>(name);
    // A missing label yields a text that names it, so the comparison fails with a useful message
    // instead of a null pointer being followed.
    return label ? label->text() : QStringLiteral("no label %1").arg(name);
}

} // namespace

// Plays one game per row of Cases(). The modal windows run their own event loops inside start(), a
// click or a menu action, so dispatch() answers them from within, while badInput() and playGame()
// work the board between them. What came up is gathered in m_transcript and compared once, at the
// end.
class BadInputTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void badInput_data();
    void badInput();

private:
    // Answers whatever modal window comes up and writes it to the
    // transcript; it stays armed for the next one.
    void dispatch(QWidget *modal);
    void playGame(const BadInput &input);
    void checkFirstQuestion(const BadInput &input);
    // Looked up at each call; it needs m_game, and finds a board just after a start that was not
    // refused.
    QWidget *board() const { return m_game->mainForm()->findChild<QWidget *>(QStringLiteral("frmQuiz")); }

    // The game holds on to the folder's files and to the cue player it was given, so these members
    // are declared in that order and are destroyed in the reverse one.
    std::unique_ptr<GameFolder> m_folder;
    std::unique_ptr<CuePlayer> m_cues;
    std::unique_ptr<AskwrightGame> m_game;
    std::unique_ptr<ModalDriver> m_driver;
    // Steps for the set-up dialogs still to come, taken from the front by dispatch(). It must be
    // filled before whatever opens the dialogs.
    QList<ModalDriver::Step> m_setupSteps;
    // One entry for each window, in the order they came up.
    QStringList m_transcript;
};

// Runs after each row, also when a check failed halfway, so any of the members may still be null
// here.
void BadInputTest::cleanup()
{
    // Windows left open by a failed row are closed while the game that owns them still exists;
    // then the driver goes, the game, and the cue player the game refers to.
    ModalDriver::closeLeftovers();
    m_driver.reset();
    m_game.reset();
    m_cues.reset();
    // The read-only case took write permission away; without it the files in the folder could not
    // be deleted.
    if (m_folder)
        SetWritable(m_folder->dir(), true);
    m_folder.reset();
    m_setupSteps.clear();
    m_transcript.clear();
}

void BadInputTest::dispatch(QWidget *modal)
{
    // Armed again before anything is clicked, because a click below can open the next window while
    // this call is still running.
    m_driver->then([this](QWidget *next) { dispatch(next); });
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        // The format and the inner labels are recorded as well, so a box that would render a name
        // or an answer as markup fails the comparison even if its text is right.
        m_transcript.append(box->windowTitle() + QStringLiteral(": ") + box->text()
                            + (box->textFormat() == Qt::PlainText ? QString() : QStringLiteral(" [rich text]"))
                            + RichTextLabels(box));
        // A box with a Yes button is a question, such as the one New Game asks, and is agreed to;
        // the others are acknowledged with OK.
        const bool asks = std::ranges::any_of(box->buttons(), [](const QAbstractButton *button) {
            return button->text() == QLatin1String("&Yes");
        });
        ClickBoxButton(box, asks ? QStringLiteral("&Yes") : QStringLiteral("OK"));
    } else if (modal->objectName() == QLatin1String("frmStats")) {
        QStringList rows;
        for (int player = 1; player <= MaxPlayers; ++player) {
            // isVisibleTo() tells whether the label would show along with the window, so rows
            // hidden for absent players are left out whatever the state of the window itself.
            if (modal->findChild<QLabel *>(QStringLiteral("lblPlayer%1").arg(player))->isVisibleTo(modal)) {
                // Name, percentage and score joined by spaces, for example "Ann 90 17".
                rows.append(QStringList{LabelText(modal, QStringLiteral("lblPlayer%1").arg(player)),
                                        LabelText(modal, QStringLiteral("lblCorrect%1").arg(player)),
                                        LabelText(modal, QStringLiteral("lblScore%1").arg(player))}
                                .join(QLatin1Char(' ')));
            }
        }
        m_transcript.append(QStringLiteral("frmStats: ") + rows.join(QStringLiteral(" | ")) + RichTextLabels(modal));
        Click(modal, QStringLiteral("BitBtn1"));
    } else if (!m_setupSteps.isEmpty()) {
        // The step leaves the list before it runs, so a dialog opened from inside it gets the next
        // one. The steps were given m_transcript and make their own entries there.
        m_setupSteps.takeFirst()(modal);
    } else {
        m_transcript.append(QStringLiteral("unexpected window ") + modal->objectName());
        // The window may be destroyed before the delayed call runs; the QPointer is null by then
        // and nothing is done.
        QPointer<QWidget> window = modal;
        // An unexpected window is closed rather than left waiting, so the test goes on to the
        // comparison and reports it there instead of hanging.
        Later([window] {
            if (auto *dialog = qobject_cast<QDialog *>(window.data()))
                dialog->done(QDialog::Rejected);
            else if (window)
                window->close();
        });
    }
}

// Its checks return from this method alone; playGame() therefore asks currentTestFailed() after
// the call.
void BadInputTest::checkFirstQuestion(const BadInput &input)
{
    QWidget *quiz = board();
    const QString question = LabelText(quiz, QStringLiteral("DBText1"));
    // Without texts of its own the case leaves the table as the fixture made it, and the draw
    // decides the number at the end of the question, so just the beginning is compared.
    if (input.texts.isEmpty())
        QVERIFY2(question.startsWith(QStringLiteral("ArtsLiterature question ")), qPrintable(question));
    else
        QCOMPARE(question, input.texts.at(0));
    QStringList shown;
    for (const QRadioButton *entry :
         quiz->findChild<QWidget *>(QStringLiteral("RadioGrpAnswers"))->findChildren<QRadioButton *>())
        shown.append(entry->text());
    if (!input.texts.isEmpty()) {
        // A button's "&&" shows one "&"; a single "&" would vanish.
        QStringList stored;
        // mid(1) leaves out the question; the right answer and the three wrong ones remain. "Tom &
        // Jerry" is expected on its button as "Tom && Jerry".
        for (const QString &answer : input.texts.mid(1))
            stored.append(EscapeMnemonics(answer));
        // The order of the answers on the board is not known here, so both lists are sorted and
        // compared as sets that may hold duplicates.
        stored.sort();
        shown.sort();
        QCOMPARE(shown, stored);
    }
    QCOMPARE(LabelText(quiz, QStringLiteral("lblCurrentPlayer")), input.names.first());
    for (int player = 1; player <= input.names.size(); ++player)
        QCOMPARE(LabelText(quiz, QStringLiteral("lblPlayer%1").arg(player)), input.names.at(player - 1));
    // None of the board's labels may render markup, neither the question nor the players' names.
    QCOMPARE(RichTextLabels(quiz), QString());
}

// Ten questions, always from the first category listed: the first answered
// wrongly, the other nine rightly.
void BadInputTest::playGame(const BadInput &input)
{
    // The board and its groups are looked up once and stay in use for the whole game; their radio
    // buttons are fetched again for each question.
    QWidget *quiz = board();
    auto *categories = quiz->findChild<QWidget *>(QStringLiteral("RadioGrpCategories"));
    auto *answers = quiz->findChild<QWidget *>(QStringLiteral("RadioGrpAnswers"));
    auto *next = quiz->findChild<QPushButton *>(QStringLiteral("BitBtn1"));
    // Five categories with two questions each, as badInput() sets the game up.
    for (int question = 0; question < 10; ++question) {
        // The first category listed is the case's own for the first two questions, unless the case
        // reports an error and New Game left it out.
        const QList<QRadioButton *> listed = categories->findChildren<QRadioButton *>();
        QVERIFY2(!listed.isEmpty(), qPrintable(QStringLiteral("question %1").arg(question + 1)));
        listed.first()->click();
        // After an error report the game is played with other categories, whose questions are not
        // the case's texts.
        if (question == 0 && input.outcome == Outcome::Plays) {
            checkFirstQuestion(input);
            if (QTest::currentTestFailed())
                return;
        }
        QRadioButton *right = nullptr;
        QRadioButton *wrong = nullptr;
        for (QRadioButton *entry : answers->findChildren<QRadioButton *>()) {
            // The fixture's right answers begin with "Right "; for a table of the case's own, the
            // button must equal the stored answer exactly. That tells "Tom" from the same word led
            // by U+FEFF, which look alike on the screen.
            const bool isRight = entry->text().startsWith(QStringLiteral("Right "))
                                 || (!input.texts.isEmpty() && entry->text() == EscapeMnemonics(input.texts.at(1)));
            QVERIFY2(!isRight || !right, "two right answers");
            (isRight ? right : wrong) = entry;
        }
        // `wrong` is the last wrong answer found; which of the three it is makes no difference to
        // the boxes expected.
        QVERIFY2(right && wrong, qPrintable(QStringLiteral("question %1").arg(question + 1)));
        (question == 0 ? wrong : right)->click();
        // click() on a disabled button does nothing, so without this check the game would stall
        // and fail later for a less obvious reason.
        QVERIFY(next->isEnabled());
        // Boxes that this brings up, such as the one for a wrong answer, are answered by
        // dispatch() before the next round.
        next->click();
    }
}

void BadInputTest::badInput_data()
{
    QTest::addColumn<int>("row");
    const QList<BadInput> cases = Cases();
    for (int row = 0; row < cases.size(); ++row)
        QTest::newRow(cases.at(row).name) << row;
}

// Spoils a fresh folder, photographs it, plays and then compares twice: the transcript with the
// patterns gathered on the way, and the folder with its photograph.
void BadInputTest::badInput()
{
    QFETCH(int, row);
    const BadInput input = Cases().at(row);
    m_folder = std::make_unique<GameFolder>(10);
    input.spoil(m_folder->dir());
    if (QTest::currentTestFailed())
        return;
    // Comes after the spoiling, which itself has to write to the folder.
    if (input.readOnly) {
        SetWritable(m_folder->dir(), false);
        // The superuser writes through any permission, so as root the
        // snapshot below is what shows that nothing was written.
        if (geteuid() != 0)
            QVERIFY(!QFileInfo(m_folder->dir().path()).isWritable());
    }
    // Taken once the folder is spoiled and its permissions are set, so the case's own changes do
    // not count as the game's.
    const QMap<QString, QByteArray> before = Snapshot(m_folder->dir());

    if (input.realSound)
        m_cues = std::make_unique<SoundEffectPlayer>();
    else
        m_cues = std::make_unique<RecordingCuePlayer>();
    // The function returns 4242 at each call, so whatever the game draws from it is the same in
    // every run.
    m_game = std::make_unique<AskwrightGame>(m_folder->dir(), *m_cues, [] { return quint32(4242); });
    m_driver = std::make_unique<ModalDriver>();
    // Armed before start(), which opens the warning or the set-up dialogs and does not return
    // until they are answered.
    m_driver->then([this](QWidget *modal) { dispatch(modal); });
    const SetupAnswers setup = Setup(int(input.names.size()), {0, 1, 2, 3, 4}, QStringLiteral("2"), input.names);
    m_setupSteps = SetupSteps(setup, &m_transcript);

    const QStringList setupDialogs = {QStringLiteral("frmGameType"), QStringLiteral("frmCategories"),
                                      QStringLiteral("frmPlayerName")};
    // Each entry must match a whole transcript line; fixed texts go through Exactly(), and the
    // dialog names have no characters that need it.
    QStringList expected; // patterns, one per window in the order they come up
    const bool started = m_game->start();
    QCOMPARE(started, input.outcome != Outcome::StartRefused);
    if (!started) {
        expected.append(Exactly(QStringLiteral("Warning: An error has occured while trying to initialize\n"
                                               "databases. Application will now be aborted !")));
        QVERIFY(!m_game->board());
    } else {
        expected.append(setupDialogs);
        if (input.outcome == Outcome::ErrorReport) {
            // The first category listed is the spoiled one, and choosing it is what reads its
            // records.
            board()->findChild<QWidget *>(QStringLiteral("RadioGrpCategories"))->findChildren<QRadioButton *>().first()->click();
            QVERIFY(!board()->findChild<QWidget *>(QStringLiteral("RadioGrpCategories"))->isEnabled());
            // The wording between the title and the table's name is left open; what counts is that
            // the report names the file.
            expected.append(Exactly(ProgramTitle() + QStringLiteral(": ")) + QStringLiteral(".*")
                            + Exactly(CaseTable) + QStringLiteral(".*"));
            // New Game starts over without the broken category.
            m_setupSteps = SetupSteps(Setup(1, {1, 2, 3, 4, 5}, QStringLiteral("2"), input.names), &m_transcript);
            // The steps were filled again just before, because the trigger opens the confirmation
            // and the three dialogs and comes back after them.
            m_game->mainForm()->findChild<QAction *>(QStringLiteral("FileNewItem"))->trigger();
            expected.append(Exactly(QStringLiteral("Confirm: Are you sure you wish\nto start a new game?")));
            expected.append(setupDialogs);
        }
        playGame(input);
        // The answer is expected as stored, without doubled ampersands, since the box is no button
        // and shows its text literally.
        const QString rightAnswer = input.texts.isEmpty() ? QStringLiteral("Right \\d+") : Exactly(input.texts.at(1));
        // This is the order in which they come up: the first when the category is chosen, the
        // second when the wrong answer is judged. For "picture missing" the whole list is three
        // dialogs, the warning, the wrong answer, the warning again and the statistics.
        for (const QString &box : {input.onChoose, input.onWrong}) {
            if (!box.isEmpty())
                expected.append(Exactly(box));
        }
        expected.append(Exactly(QStringLiteral("Information: Wrong Answer - the correct answer is:\n\n")) + rightAnswer);
        if (!input.onChoose.isEmpty()) // the second question of the category
            expected.append(Exactly(input.onChoose));
        // The first player answered wrongly and passed the turn; the next
        // answered the other nine rightly.
        QStringList statistics;
        for (int player = 1; player <= input.names.size(); ++player) {
            // The scores fit two points for a right answer and one lost for a wrong one. Alone, a
            // player has nine of ten right: 90 percent and 9 * 2 - 1 = 17. With more players the
            // first has 0 and -1, the second 100 and 18, and the others show a dash and 0.
            const QString figures = input.names.size() == 1 ? QStringLiteral("90 17")
                                    : player == 1           ? QStringLiteral("0 -1")
                                    : player == 2           ? QStringLiteral("100 18")
                                                            : QStringLiteral("\u2013 0");
            statistics.append(input.names.at(player - 1) + QLatin1Char(' ') + figures);
        }
        expected.append(Exactly(QStringLiteral("frmStats: ") + statistics.join(QStringLiteral(" | "))));
    }
    // The game ends before the folder is looked at again, so anything it wrote on quitting would
    // be noticed too.
    m_game.reset();

    QString mismatch;
    // Runs to the longer of the two lists, so a window that failed to come up and one too many are
    // both found.
    for (int index = 0; index < qMax(expected.size(), m_transcript.size()); ++index) {
        // Anchored, so that a suffix such as " [rich text]" is not overlooked. The dot also
        // matches line breaks, which a report's text may hold.
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(expected.value(index)),
                                         QRegularExpression::DotMatchesEverythingOption);
        // The bounds are tested first: value() past the end gives an empty string, and an empty
        // pattern would match an empty line.
        if (index >= expected.size() || index >= m_transcript.size() || !pattern.match(m_transcript.at(index)).hasMatch()) {
            mismatch = QStringLiteral("window %1: saw \"%2\", expected \"%3\"")
                           .arg(index + 1)
                           .arg(m_transcript.value(index).left(300), expected.value(index).left(300));
            // One window missing shifts all that follow, so the first difference is the one worth
            // reporting.
            break;
        }
    }
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // Checked for all rows, those with a refused start included.
    QCOMPARE(Changes(before, Snapshot(m_folder->dir())), QString());
}

// Supplies the main function with a QApplication, which the real windows need.
QTEST_MAIN(BadInputTest)
#include "tst_badinput.moc"
