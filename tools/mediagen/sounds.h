// SPDX-License-Identifier: GPL-3.0-or-later
//
// The five sound cues, synthesised from notes with simple timbres: 16-bit
// mono samples at kSampleRate, each ending in 1.5 s of silence (the game's
// sound player cuts off the end of a sound, so the silence goes instead of
// the music).
#pragma once

#include <QtGlobal>

#include <vector>

namespace mediagen {

constexpr int kSampleRate = 22050;

// A gentle rising arpeggio C-E-G-C over a soft low chord (~1.2 s).
std::vector<qint16> introCue();
// A soft short two-note chime (~0.7 s).
std::vector<qint16> aboutCue();
// A bright rising three-note chime C-E-G (~0.5 s), for a right answer.
std::vector<qint16> correctCue();
// A soft, low two-note fall that sags a little (~0.5 s), for a wrong answer.
std::vector<qint16> wrongCue();
// The end of a game: a short fanfare, G-C-E-G, a quick E and a held C major
// chord with a little vibrato (~1.5 s).
std::vector<qint16> finishCue();

} // namespace mediagen
