// SPDX-License-Identifier: GPL-3.0-or-later
// Media: which file each sound cue plays, the sound switch, the warning for a
// missing cue, and how a picture file reaches a wallpaper panel.
#include "fixtures.h"
#include "language.h"
#include "media.h"
#include "wallpaper.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A warning as the tests record it: "text (help context)".
QString Warning(const QString &text, int helpContext)
{
    return QStringLiteral("%1 (%2)").arg(text).arg(helpContext);
}

const QString PictureWarning = QStringLiteral("Leaves.bmp could not be loaded");
constexpr HelpTopic PictureHelpContext = HelpTopic::Board;

void PutLE(QByteArray &bytes, int offset, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[offset + i] = char((value >> (8 * i)) & 0xff);
}

// A well-formed 24-bit bitmap header that claims 60000 x 60000 pixels,
// followed by a single row of pixel data.
QByteArray GiganticBitmapHeader()
{
    QByteArray bytes(54, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutLE(bytes, 2, 54 + 3 * 60000, 4); // file size as the header tells it
    PutLE(bytes, 10, 54, 4);            // offset of the pixel data
    PutLE(bytes, 14, 40, 4);            // info header size
    PutLE(bytes, 18, 60000, 4);         // width
    PutLE(bytes, 22, 60000, 4);         // height
    PutLE(bytes, 26, 1, 2);             // planes
    PutLE(bytes, 28, 24, 2);            // bits per pixel
    return bytes + QByteArray(3 * 60000, '\x7f');
}

// The process's peak memory since the last ResetPeakMemory(), from Linux's
// VmHWM (a high-water mark; without the reset it counts from the start).
qint64 PeakMemoryKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

void ResetPeakMemory()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

} // namespace

Q_DECLARE_METATYPE(Cue)

class TestMedia : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void playCue_data();
    void playCue();
    void loadsBitmap_data();
    void loadsBitmap();
    void loadsGamePictures_data();
    void loadsGamePictures();
    void picturesInTheLanguage_data();
    void picturesInTheLanguage();
    void badPictureKeepsPanel_data();
    void badPictureKeepsPanel();

private:
    Media makeMedia(const QString &folder)
    {
        return Media(QDir(folder), m_player, [this](const QString &text, HelpTopic context) {
            m_warnings.append(Warning(text, int(context)));
        });
    }
    RecordingCuePlayer m_player;
    QStringList m_warnings;
};

void TestMedia::playCue_data()
{
    QTest::addColumn<Cue>("cue");
    QTest::addColumn<QString>("fileOnDisk");
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<bool>("followsSwitch");
    QTest::addColumn<QString>("warning");

    struct Row
    {
        const char *name;
        Cue cue;
        const char *fileOnDisk; // letter case differs from the cue's file on purpose
        bool followsSwitch;
        const char *warning;
    };
    const Row rows[] = {
        {"intro", Cue::Intro, "intro.wav", false, "Intro.wav file not found"},
        {"about", Cue::About, "About.WAV", true, "About.wav file not found"},
        {"correct", Cue::Correct, "CORRECT.wav", true, "Correct.wav file not found"},
        {"wrong", Cue::Wrong, "Wrong.wav", true, "Wrong.wav file not found"},
        {"finish", Cue::Finish, "finish.Wav", true, "Finish.wav file not found"},
    };
    for (const Row &row : rows) {
        for (const bool present : {true, false}) {
            for (const bool soundOn : {true, false}) {
                QTest::addRow("%s %s sound %s", row.name, present ? "present" : "missing", soundOn ? "on" : "off")
                    << row.cue << QString::fromLatin1(row.fileOnDisk) << present << soundOn << row.followsSwitch
                    << QString::fromLatin1(row.warning);
            }
        }
    }
}

void TestMedia::playCue()
{
    QFETCH(Cue, cue);
    QFETCH(QString, fileOnDisk);
    QFETCH(bool, present);
    QFETCH(bool, soundOn);
    QFETCH(bool, followsSwitch);
    QFETCH(QString, warning);

    QTemporaryDir dir;
    // The other cues' files are always there: only this cue's file may be missing.
    for (const char *other : {"intro.wav", "about.wav", "correct.wav", "wrong.wav", "finish.wav"}) {
        if (QString::fromLatin1(other).compare(fileOnDisk, Qt::CaseInsensitive) != 0)
            WriteFile(dir.filePath(QString::fromLatin1(other)), "RIFF");
    }
    if (present)
        WriteFile(dir.filePath(fileOnDisk), "RIFF");
    m_player.played.clear();
    m_warnings.clear();
    Media media = makeMedia(dir.path());
    media.setSoundOn(soundOn);

    media.PlayCue(cue);

    const bool heard = soundOn || !followsSwitch;
    QCOMPARE(m_player.played, heard && present ? QStringList{fileOnDisk} : QStringList{});
    QCOMPARE(m_warnings, heard && !present ? QStringList{Warning(warning, 17)} : QStringList{});
}

void TestMedia::loadsBitmap_data()
{
    QTest::addColumn<QString>("fileOnDisk");
    QTest::addColumn<QString>("requested");

    QTest::newRow("exact name") << "Leaves.bmp"
                                << "Leaves.bmp";
    QTest::newRow("other letter case") << "leaves.bmp"
                                       << "Leaves.bmp";
    QTest::newRow("bitmap under another extension") << "Leaves.png"
                                                    << "Leaves.png";
}

void TestMedia::loadsBitmap()
{
    QFETCH(QString, fileOnDisk);
    QFETCH(QString, requested);

    QTemporaryDir dir;
    const QImage picture = Checkerboard(6, Qt::darkRed, Qt::yellow);
    WriteFile(dir.filePath(fileOnDisk), BitmapBytes(picture));
    m_warnings.clear();
    Media media = makeMedia(dir.path());
    Wallpaper panel;
    panel.setWallpaper(Checkerboard(4, Qt::black, Qt::white));

    media.LoadPanelPicture(&panel, requested, PictureWarning, PictureHelpContext);

    QCOMPARE(m_warnings, QStringList{});
    QCOMPARE(panel.wallpaper().convertToFormat(QImage::Format_RGB32), picture);
}

// A picture with words on it comes in the game's language where the
// language's folder has it, else in English.
void TestMedia::picturesInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QColor>("shown"); // the colour of the picture expected
    QTest::newRow("German picture") << "de" << QColor(Qt::darkGreen);
    QTest::newRow("no French one") << "fr" << QColor(Qt::darkRed);
    QTest::newRow("English") << "en" << QColor(Qt::darkRed);
}

void TestMedia::picturesInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QColor, shown);
    QTemporaryDir dir;
    WriteFile(dir.filePath("History.bmp"), BitmapBytes(Checkerboard(6, Qt::darkRed, Qt::yellow)));
    QVERIFY(QDir(dir.path()).mkpath("de"));
    WriteFile(dir.filePath("de/history.bmp"), BitmapBytes(Checkerboard(6, Qt::darkGreen, Qt::yellow)));
    m_warnings.clear();
    Media media = makeMedia(dir.path());
    media.setLanguage(language);
    Wallpaper panel;

    media.LoadPanelPicture(&panel, QStringLiteral("History.bmp"), PictureWarning, PictureHelpContext);

    QCOMPARE(m_warnings, QStringList{});
    QCOMPARE(panel.wallpaper().convertToFormat(QImage::Format_RGB32),
             Checkerboard(6, shown, Qt::yellow).convertToFormat(QImage::Format_RGB32));
}

// The pictures shipped with the game pass the same checks as any other.
void TestMedia::loadsGamePictures_data()
{
    QTest::addColumn<QString>("fileName");
    const QDir data(QStringLiteral(ASKWRIGHT_DATA_DIR));
    QStringList pictures = data.entryList({QStringLiteral("*.bmp")}, QDir::Files);
    QVERIFY(!pictures.isEmpty());
    for (const QString &language : GameLanguages()) {
        if (language == EnglishLanguage)
            continue;
        const QStringList own = QDir(data.filePath(language)).entryList({QStringLiteral("*.bmp")}, QDir::Files);
        QVERIFY2(own.size() == 16,
                 qPrintable(language + ": the seven category pictures and success.bmp, with their doubles"));
        for (const QString &picture : own)
            pictures << language + QLatin1Char('/') + picture;
    }
    for (const QString &picture : pictures)
        QTest::newRow(qPrintable(picture)) << picture;
}

void TestMedia::loadsGamePictures()
{
    QFETCH(QString, fileName);
    m_warnings.clear();
    // A language's picture is read from the language's folder.
    const QFileInfo picture(QStringLiteral(ASKWRIGHT_DATA_DIR "/") + fileName);
    Media media = makeMedia(picture.path());
    fileName = picture.fileName();
    Wallpaper panel;

    media.LoadPanelPicture(&panel, fileName, PictureWarning, PictureHelpContext);

    QCOMPARE(m_warnings, QStringList{});
    QVERIFY(!panel.wallpaper().isNull());
}

void TestMedia::badPictureKeepsPanel_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no file at all

    const QByteArray bitmap = BitmapBytes(Checkerboard(40, Qt::darkRed, Qt::yellow));
    QByteArray png;
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("picture.png"));
        Checkerboard(40, Qt::darkRed, Qt::yellow).save(path, "PNG");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        png = file.readAll();
    }

    QTest::newRow("missing file") << QByteArray();
    QTest::newRow("empty file") << QByteArray("");
    QTest::newRow("PNG named .bmp") << png;
    QTest::newRow("text named .bmp") << QByteArray("Leaves: a picture of autumn leaves\n");
    QTest::newRow("text starting with BM") << QByteArray("BMX is not a picture, just a line of text\n");
    QTest::newRow("bitmap cut after its header") << bitmap.left(60);
    QTest::newRow("bitmap cut in half") << bitmap.left(bitmap.size() / 2);
    QTest::newRow("header claims 60000 x 60000") << GiganticBitmapHeader();
}

void TestMedia::badPictureKeepsPanel()
{
    QFETCH(QByteArray, content);

    QTemporaryDir dir;
    if (!content.isNull())
        WriteFile(dir.filePath(QStringLiteral("Leaves.bmp")), content);
    m_warnings.clear();
    Media media = makeMedia(dir.path());
    Wallpaper panel;
    const QImage before = Checkerboard(4, Qt::black, Qt::white);
    panel.setWallpaper(before);
    ResetPeakMemory();
    const qint64 peakBefore = PeakMemoryKiB();

    media.LoadPanelPicture(&panel, QStringLiteral("Leaves.bmp"), PictureWarning, PictureHelpContext);

    QCOMPARE(m_warnings, QStringList{Warning(PictureWarning, int(PictureHelpContext))});
    QCOMPARE(panel.wallpaper(), before);
    // A header may claim any size: the load must give up, not fill memory.
    const qint64 growth = PeakMemoryKiB() - peakBefore;
    QVERIFY2(growth < 64 * 1024, qPrintable(QStringLiteral("peak memory grew by %1 KiB").arg(growth)));
}

QTEST_MAIN(TestMedia)
#include "tst_media.moc"
