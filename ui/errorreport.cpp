// SPDX-License-Identifier: GPL-3.0-or-later
#include "errorreport.h"

#include "messagebox.h"

#include <QCoreApplication>

void ShowErrorReport(const QString &message)
{
    ShowMessage(MessageKind::Error, message.isEmpty() ? QCoreApplication::translate("ErrorReport", "An unexpected error occurred.")
                                                      : message);
}
