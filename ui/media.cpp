// SPDX-License-Identifier: GPL-3.0-or-later
#include "media.h"

#include "folderfiles.h"
#include "look.h"
#include "messagebox.h"
#include "wallpaper.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFile>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>

namespace {

struct CueFacts
{
    const char *file;
    bool followsSoundSwitch;
    const char *warning;
};

CueFacts factsOf(Cue cue)
{
    switch (cue) {
    case Cue::Intro:
        return {"intro.wav", false, QT_TRANSLATE_NOOP("Media", "Intro.wav file not found")};
    case Cue::About:
        return {"about.wav", true, QT_TRANSLATE_NOOP("Media", "About.wav file not found")};
    case Cue::Correct:
        return {"correct.wav", true, QT_TRANSLATE_NOOP("Media", "Correct.wav file not found")};
    case Cue::Wrong:
        return {"wrong.wav", true, QT_TRANSLATE_NOOP("Media", "Wrong.wav file not found")};
    case Cue::Finish:
        return {"finish.wav", true, QT_TRANSLATE_NOOP("Media", "Finish.wav file not found")};
    }
    return {};
}

// The RIFF chunks of a wave file, walked as Qt Multimedia's decoder walks
// them: other chunks are skipped with their pad byte, "fmt " without it.
class WaveChunks
{
public:
    explicit WaveChunks(QFile &file)
        : m_file(file)
    {
    }

    // Moves to the next chunk named `id`; false when the file has none.
    bool find(const char *id)
    {
        while (read()) {
            if (m_id == id)
                return true;
            m_pos += 8 + m_size + (m_size & 1);
        }
        return false;
    }
    qint64 size() const { return m_size; }
    qint64 bytesAfterHeader() const { return m_file.size() - m_pos - 8; }
    // The first `size` bytes of the chunk.
    QByteArray body(qint64 size) { return m_file.seek(m_pos + 8) ? m_file.read(size) : QByteArray(); }
    void skip() { m_pos += 8 + m_size; }

private:
    bool read()
    {
        if (!m_file.seek(m_pos))
            return false;
        const QByteArray header = m_file.read(8);
        if (header.size() < 8)
            return false;
        m_id = header.left(4);
        m_size = qFromLittleEndian<quint32>(header.constData() + 4);
        return true;
    }

    QFile &m_file;
    qint64 m_pos = 12; // after "RIFF", its size and "WAVE"
    QByteArray m_id;
    qint64 m_size = 0;
};

// Whether the wave file at `path` holds its whole header and all the sound
// data it announces, in whole samples. Qt Multimedia waits for the rest of a
// file cut short (an empty one too) for ever, as for the rest of a sample it
// never reads, and while one sound is loading, releasing any other sound
// waits for it: the game would hang when it quits. Qt reads 8-, 16- and
// 32-bit samples as they are; 24-bit ones it reads as 16-bit ones.
bool HoldsWholeWave(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8) != "WAVE")
        return false;
    WaveChunks chunks(file);
    constexpr qint64 FormatSize = 16;
    if (!chunks.find("fmt ") || chunks.size() < FormatSize || chunks.bytesAfterHeader() < chunks.size())
        return false;
    const QByteArray format = chunks.body(FormatSize);
    const int bitsPerSample = format.size() == FormatSize ? qFromLittleEndian<quint16>(format.constData() + 14) : 0;
    if (bitsPerSample != 8 && bitsPerSample != 16 && bitsPerSample != 32)
        return false;
    chunks.skip();
    if (!chunks.find("data"))
        return false;
    // A data size of 0 stands for "up to the end" of a 44-byte header.
    constexpr qint64 PlainHeaderSize = 44;
    const qint64 dataSize = chunks.size() > 0 ? chunks.size() : file.size() - PlainHeaderSize;
    return dataSize > 0 && dataSize % (bitsPerSample / 8) == 0 && chunks.bytesAfterHeader() >= dataSize;
}

} // namespace

SoundEffectPlayer::SoundEffectPlayer() = default;

SoundEffectPlayer::~SoundEffectPlayer() = default;

void SoundEffectPlayer::play(const QString &path)
{
    if (m_sounding)
        m_sounding->stop();
    m_sounding = nullptr;
    // A file cut short stays silent, as one Qt cannot decode does.
    if (!HoldsWholeWave(path))
        return;
    std::unique_ptr<QSoundEffect> &effect = m_effects[path];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(path));
    }
    effect->play();
    m_sounding = effect.get();
}

Media::Media(const QDir &folder, CuePlayer &player, Warn warn)
    : m_folder(folder)
    , m_player(player)
    , m_warn(std::move(warn))
{
}

QString Media::fileOf(Cue cue)
{
    return QString::fromLatin1(factsOf(cue).file);
}

void Media::PlayCue(Cue cue)
{
    const CueFacts facts = factsOf(cue);
    if (facts.followsSoundSwitch && !m_soundOn)
        return;
    const QString path = FindFileIgnoringCase(m_folder, QString::fromLatin1(facts.file));
    if (path.isEmpty()) {
        m_warn(QCoreApplication::translate("Media", facts.warning), HelpTopic::MissingSound);
        return;
    }
    m_player.play(path);
}

void Media::LoadPanelPicture(Wallpaper *panel, const QString &fileName, const QString &warning,
                             HelpTopic helpTopic)
{
    const QString path = FindGameFile(m_folder, m_language, fileName);
    if (path.isEmpty() || !panel->loadBitmapFile(path)) {
        m_warn(warning, helpTopic);
        return;
    }
    if (WantsDoubleSizePictures(panel->devicePixelRatio()))
        loadDoubleSizePicture(panel, path);
}

void Media::loadDoubleSizePicture(Wallpaper *panel, const QString &normalPath)
{
    const QImage normal = panel->wallpaper();
    // The double lies beside the picture it doubles, in the same language.
    const QFileInfo normalFile(normalPath);
    const QString path = FindFileIgnoringCase(normalFile.dir(), DoubleSizeName(normalFile.fileName()));
    if (path.isEmpty() || !panel->loadBitmapFile(path))
        return; // the panel keeps the normal picture
    QImage sharper = panel->wallpaper();
    // A double that does not match (say, left over from a picture the
    // player replaced) would show something else, or at another size.
    if (sharper.size() != normal.size() * 2) {
        panel->setWallpaper(normal);
        return;
    }
    sharper.setDevicePixelRatio(2);
    panel->setWallpaper(sharper);
}

void Media::showWarningBox(const QString &text, HelpTopic helpTopic)
{
    ShowMessage(MessageKind::Warning, text, helpTopic);
}
