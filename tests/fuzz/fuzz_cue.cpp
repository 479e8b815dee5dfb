// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a sound cue (.wav), under any letter case of its name
// and beside a folder or another file of the same name in other letters:
// the media rules hand the player a file of that name (the exact name first)
// when the cue is due, never a folder, and warn of nothing; the game's player
// then plays it, or leaves out a file Qt Multimedia would never finish
// reading, and quits without waiting for ever.

#include "fuzzsupport.h"

#include "media.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace {

class RecordingCues : public CuePlayer
{
public:
    void play(const QString &path) override { played.append(path); }
    QStringList played;
};

constexpr std::array<Cue, 5> Cues = {Cue::Intro, Cue::About, Cue::Correct, Cue::Wrong, Cue::Finish};

// A whole cue the game may play beside the fuzzer's, the same file for the
// whole run, as the game's cues are.
QString wholeCue()
{
    static const QString path = [] {
        const QString file = GameTablesFolder().filePath(QStringLiteral("whole.wav"));
        QByteArray wave("RIFF\x34\x00\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00\x40\x1f\x00\x00"
                        "\x80\x3e\x00\x00\x02\x00\x10\x00" "data\x10\x00\x00\x00",
                        44);
        WriteBytes(file, wave + QByteArray(16, '\x10'));
        return file;
    }();
    return path;
}

// Plays the file as the game does, then another cue, and quits once that
// one is loaded (so Qt has begun to read the first). While any sound is still
// loading, Qt Multimedia makes the release of every other wait for it: a
// file the player took but Qt never finishes reading hangs the release here,
// which libFuzzer reports as a timeout.
void playForReal(const QString &path)
{
    SoundEffectPlayer player;
    player.play(path);
    player.play(wholeCue());
    QSoundEffect whole;
    whole.setSource(QUrl::fromLocalFile(wholeCue()));
    const QDeadlineTimer deadline(5000);
    while (whole.status() != QSoundEffect::Ready && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    FUZZ_CHECK(whole.status() == QSoundEffect::Ready, QStringLiteral("a whole cue did not load"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    EmptyFuzzFolder();
    const Cue cue = Cues.at(data[0] % Cues.size());
    const bool soundOn = (data[0] & 0x80) == 0;
    // A folder of its own per input: Qt Multimedia keeps what it read per file.
    QDir folder = FuzzFolder();
    const QString subfolder = FreshName(QStringLiteral("cues"), QString());
    FUZZ_CHECK(folder.mkdir(subfolder) && folder.cd(subfolder), subfolder);
    const QString exact = Media::fileOf(cue);
    const QString name = CasedName(Media::fileOf(cue), data[1]);
    WriteBytes(folder.filePath(name), Bytes(data + 3, size - 3));
    if ((data[2] & 1) && name != exact)
        FUZZ_CHECK(folder.mkdir(exact), exact);
    if ((data[2] & 2) && name != exact.toUpper())
        WriteBytes(folder.filePath(exact.toUpper()), {});

    RecordingCues cues;
    QStringList warnings;
    Media media(folder, cues, [&warnings](const QString &text, HelpTopic) { warnings.append(text); });
    media.setSoundOn(soundOn);
    media.PlayCue(cue);
    FUZZ_CHECK(warnings.isEmpty(), warnings.join(QLatin1Char('\n')));
    if (!soundOn && cue != Cue::Intro) {
        FUZZ_CHECK(cues.played.isEmpty(), cues.played.join(QLatin1Char('\n')));
        return 0;
    }
    FUZZ_CHECK(cues.played.size() == 1, cues.played.join(QLatin1Char('\n')));
    const QFileInfo played(cues.played.first());
    FUZZ_CHECK(played.isFile() && played.fileName().compare(exact, Qt::CaseInsensitive) == 0, played.filePath());
    if (name == exact)
        FUZZ_CHECK(played.fileName() == exact, played.filePath());
    playForReal(played.filePath());
    return 0;
}
