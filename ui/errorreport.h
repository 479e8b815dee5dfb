// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <exception>
#include <utility>

// The top-level error report: an error that a handler does not handle
// itself ends that handler and is shown to the player in a message box. The
// game goes on with whatever state the handler had reached.
void ShowErrorReport(const QString &message);

// Runs a handler under the error report: nothing it throws leaves it.
template <typename Handler>
void ReportErrors(Handler &&handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception &error) {
        ShowErrorReport(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowErrorReport(QString());
    }
}
