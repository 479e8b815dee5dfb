// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRandomGenerator>

#include <functional>

// The game's one source of chance: uniform whole numbers 0..n-1, reseeded
// from the time of day (milliseconds since midnight, UTC) before each draw of
// questions and each shuffle of answers. The clock is passed in so that
// tests get a repeatable sequence.
class QuizRandom
{
public:
    using Clock = std::function<quint32()>;

    explicit QuizRandom(Clock millisecondsSinceMidnight = systemClock());

    void reseed();
    int below(int n);

    static Clock systemClock();

private:
    Clock m_clock;
    QRandomGenerator m_generator;
};
