// SPDX-License-Identifier: GPL-3.0-or-later
#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mediagen {

namespace {

constexpr double kPi = std::numbers::pi;

// The colour of a tone: the relative loudness of its harmonics, and how much
// faster the higher harmonics fade than the fundamental.
struct Timbre
{
    std::vector<double> harmonics;
    double brightnessFade = 0;  // extra fading per second, per harmonic number
};

// One note: when it starts, how long it lasts (until silent), its pitch and
// loudness and the shape of its envelope (soft attack, exponential decay,
// and a smooth release to silence at its end).
struct Note
{
    double start;
    double length;
    double freq;
    double gain = 1.0;
    double attack = 0.012;
    double decay = 0.35;     // time constant of the fade after the attack
    double release = 0.08;
    double glide = 0.0;      // relative pitch change over the note, e.g. -0.05
    double vibrato = 0.0;    // relative depth of a 5.5 Hz vibrato
};

// Adds a note to the buffer. Every envelope starts and ends at zero, so there
// are no clicks.
void addNote(std::vector<double> &buffer, const Note &n, const Timbre &timbre)
{
    const int first = static_cast<int>(std::lround(n.start * kSampleRate));
    const int count = static_cast<int>(std::lround(n.length * kSampleRate));
    if (buffer.size() < static_cast<size_t>(first + count))
        buffer.resize(static_cast<size_t>(first + count), 0.0);

    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const double t = i / double(kSampleRate);
        const double left = n.length - t;
        double env = std::exp(-std::max(0.0, t - n.attack) / n.decay);
        if (t < n.attack)
            env *= 0.5 - 0.5 * std::cos(kPi * t / n.attack);
        if (left < n.release)
            env *= 0.5 - 0.5 * std::cos(kPi * std::max(0.0, left) / n.release);

        double f = n.freq * (1.0 + n.glide * t / n.length);
        f *= 1.0 + n.vibrato * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t / 0.25);
        phase += 2 * kPi * f / kSampleRate;

        double s = 0;
        for (size_t h = 0; h < timbre.harmonics.size(); ++h) {
            const double k = double(h + 1);
            if (f * k >= kSampleRate * 0.45)
                break;
            s += timbre.harmonics[h] * std::exp(-timbre.brightnessFade * (k - 1) * t)
                 * std::sin(k * phase);
        }
        buffer[static_cast<size_t>(first + i)] += n.gain * env * s;
    }
}

// Scales the sound so its loudest sample reaches peak, converts it to 16-bit
// samples and appends 1.5 s of silence (the sound player cuts off the end of
// a sound, so the silence goes instead of the music).
std::vector<qint16> toSamples(const std::vector<double> &buffer, double peak)
{
    double loudest = 0;
    for (double s : buffer)
        loudest = std::max(loudest, std::abs(s));
    const double scale = loudest > 0 ? peak / loudest : 0.0;
    std::vector<qint16> samples;
    samples.reserve(buffer.size() + kSampleRate * 3 / 2);
    for (double s : buffer)
        samples.push_back(static_cast<qint16>(std::lround(s * scale)));
    samples.insert(samples.end(), kSampleRate * 3 / 2, 0);
    return samples;
}

double noteFreq(int semitonesFromA4)
{
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// Named pitches (semitones from A4) used by the cues.
enum Pitch : int {
    Bb3 = -11, C4 = -9, D4 = -7, E4 = -5, F4 = -4, G4 = -2,
    C5 = 3, E5 = 7, G5 = 10, B5 = 14, C6 = 15, D6 = 17, E6 = 19, G6 = 22
};

const Timbre kMallet{{1.0, 0.28, 0.10, 0.04}, 2.0};
const Timbre kBell{{1.0, 0.45, 0.22, 0.10, 0.05}, 4.0};
const Timbre kWarm{{1.0, 0.22, 0.08}, 1.0};
const Timbre kBrass{{1.0, 0.55, 0.38, 0.22, 0.12, 0.06}, 1.5};

} // namespace

std::vector<qint16> introCue()
{
    std::vector<double> b;
    const int steps[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i) {
        const double start = i * 0.16;
        addNote(b, {start, 1.2 - start, noteFreq(steps[i]), 1.0, 0.015, 0.40, 0.25}, kMallet);
    }
    addNote(b, {0.0, 1.2, noteFreq(C4), 0.30, 0.20, 1.2, 0.45}, kWarm);
    addNote(b, {0.0, 1.2, noteFreq(G4), 0.22, 0.25, 1.2, 0.45}, kWarm);
    return toSamples(b, 15000);
}

std::vector<qint16> aboutCue()
{
    std::vector<double> b;
    addNote(b, {0.00, 0.70, noteFreq(G5), 1.0, 0.010, 0.22, 0.20}, kBell);
    addNote(b, {0.07, 0.63, noteFreq(D6), 0.7, 0.010, 0.20, 0.20}, kBell);
    return toSamples(b, 13000);
}

std::vector<qint16> correctCue()
{
    std::vector<double> b;
    const int steps[] = {C6, E6, G6};
    for (int i = 0; i < 3; ++i) {
        const double start = i * 0.085;
        addNote(b, {start, 0.5 - start, noteFreq(steps[i]), 1.0, 0.006, 0.16, 0.12}, kBell);
    }
    return toSamples(b, 16000);
}

std::vector<qint16> wrongCue()
{
    std::vector<double> b;
    addNote(b, {0.00, 0.24, noteFreq(E4), 1.0, 0.025, 0.30, 0.08}, kWarm);
    Note low{0.19, 0.31, noteFreq(C4), 1.0, 0.030, 0.35, 0.16};
    low.glide = -0.04;
    addNote(b, low, kWarm);
    return toSamples(b, 14000);
}

std::vector<qint16> finishCue()
{
    std::vector<double> b;
    const struct { double start; double length; int pitch; } calls[] = {
        {0.00, 0.16, G4}, {0.14, 0.16, C5}, {0.28, 0.16, E5}, {0.42, 0.28, G5}, {0.64, 0.16, E5},
    };
    for (const auto &c : calls)
        addNote(b, {c.start, c.length, noteFreq(c.pitch), 1.0, 0.012, 0.35, 0.05}, kBrass);
    for (int pitch : {C5, E5, G5, C6}) {
        Note chord{0.78, 0.72, noteFreq(pitch), pitch == C6 ? 0.8 : 0.55, 0.015, 0.7, 0.30};
        chord.vibrato = 0.004;
        addNote(b, chord, kBrass);
    }
    return toSamples(b, 16000);
}

} // namespace mediagen
