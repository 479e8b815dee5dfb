// SPDX-License-Identifier: GPL-3.0-or-later
#include "quizrandom.h"

#include <QDateTime>

QuizRandom::QuizRandom(Clock millisecondsSinceMidnight)
    : m_clock(std::move(millisecondsSinceMidnight))
{
    reseed();
}

void QuizRandom::reseed()
{
    m_generator.seed(m_clock());
}

int QuizRandom::below(int n)
{
    return n > 0 ? static_cast<int>(m_generator.bounded(quint32(n))) : 0;
}

QuizRandom::Clock QuizRandom::systemClock()
{
    return [] { return quint32(QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay()); };
}
