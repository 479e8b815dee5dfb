// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "helptopic.h"
#include "language.h"

#include <QDir>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class QSoundEffect;
class Wallpaper;

// The five sound cues of the game.
enum class Cue { Intro, About, Correct, Wrong, Finish };

// Plays a wave file without waiting for it. Tests put in a recorder.
class CuePlayer
{
public:
    virtual ~CuePlayer() = default;
    virtual void play(const QString &path) = 0;
};

// Plays cues through Qt Multimedia, one at a time: a new cue stops the one
// still sounding (two effects would otherwise mix). Without a sound server
// nothing is heard and nothing fails. A wave file cut short is not played.
class SoundEffectPlayer : public CuePlayer
{
public:
    SoundEffectPlayer();
    ~SoundEffectPlayer() override;
    void play(const QString &path) override;

private:
    std::map<QString, std::unique_ptr<QSoundEffect>> m_effects; // one per file
    QSoundEffect *m_sounding = nullptr;
};

// The media rules: which file each cue plays, the sound switch, how a
// picture file is loaded, and the warning when a file is missing.
class Media
{
public:
    using Warn = std::function<void(const QString &text, HelpTopic helpTopic)>;

    Media(const QDir &folder, CuePlayer &player, Warn warn = showWarningBox);

    // Pictures with words on them (the category pictures, the end-of-game
    // picture) come from the language's folder beside the game when it has
    // them there, else the English ones serve; English until set.
    void setLanguage(const QString &language) { m_language = language; }

    bool soundOn() const { return m_soundOn; }
    void setSoundOn(bool on) { m_soundOn = on; }

    // Plays a cue unless the sound is off (the intro plays regardless);
    // a missing file gives its warning instead.
    void PlayCue(Cue cue);

    // Loads a bitmap file into a wallpaper panel; when it cannot, the panel
    // keeps its picture and `warning` is shown. When the panel is shown at
    // twice the pixel density or more (zoomed), the file's twice-as-large
    // drawing beside it ("Leaves@2x.bmp") is shown instead, if it is there
    // and readable and exactly twice the size; otherwise, without a word,
    // the normal one.
    void LoadPanelPicture(Wallpaper *panel, const QString &fileName, const QString &warning, HelpTopic helpTopic);

    static QString fileOf(Cue cue);
    static void showWarningBox(const QString &text, HelpTopic helpTopic);

private:
    void loadDoubleSizePicture(Wallpaper *panel, const QString &normalPath);

    QDir m_folder;
    QString m_language = EnglishLanguage;
    CuePlayer &m_player;
    Warn m_warn;
    bool m_soundOn = true;
};
