// SPDX-License-Identifier: GPL-3.0-or-later
#include "media.h"

#include "folderfiles.h"
#include "look.h"
#include "messagebox.h"
#include "wallpaper.h"

#include <QCoreApplication>
#include <QSoundEffect>
#include <QUrl>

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

} // namespace

SoundEffectPlayer::SoundEffectPlayer() = default;

SoundEffectPlayer::~SoundEffectPlayer() = default;

void SoundEffectPlayer::play(const QString &path)
{
    std::unique_ptr<QSoundEffect> &effect = m_effects[path];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(path));
    }
    if (m_sounding)
        m_sounding->stop();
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
        m_warn(QCoreApplication::translate("Media", facts.warning), MissingSoundHelpContext);
        return;
    }
    m_player.play(path);
}

void Media::LoadPanelPicture(TWallpaper *panel, const QString &fileName, const QString &warning, int helpContext)
{
    const QString path = FindFileIgnoringCase(m_folder, fileName);
    if (path.isEmpty() || !panel->loadBitmapFile(path)) {
        m_warn(warning, helpContext);
        return;
    }
    if (WantsDoubleSizePictures(panel->devicePixelRatio()))
        loadDoubleSizePicture(panel, fileName);
}

void Media::loadDoubleSizePicture(TWallpaper *panel, const QString &fileName)
{
    const QImage normal = panel->wallpaper();
    const QString path = FindFileIgnoringCase(m_folder, DoubleSizeName(fileName));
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

void Media::showWarningBox(const QString &text, int helpContext)
{
    ShowMessage(MessageKind::Warning, text, helpContext);
}
