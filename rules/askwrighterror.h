// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <stdexcept>

// The base of the game's and the question tool's own errors, each with a
// message fit to show as it is. Every kind of error derives from it, so that
// a handler still catches exactly the kind it knows how to answer.
class AskwrightError : public std::runtime_error
{
public:
    explicit AskwrightError(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
    QString message() const { return QString::fromStdString(what()); }
};
