// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modaldriver.h"

#include <QList>
#include <QStringList>

#include <functional>

// How a test sets up a game through the three set-up dialogs.
struct SetupAnswers
{
    int players = 1;                          // 1 = single player, 2..4
    QList<int> categories = {0, 1, 2, 3, 4}; // check box indexes, 0..6
    QString questionsPerCategory = QStringLiteral("2");
    QStringList names = {QStringLiteral("Ann")};
    // Runs first when the game type dialog is up, for checks at that moment.
    std::function<void(QWidget *)> onGameType;
};

SetupAnswers Setup(int players, const QList<int> &categories, const QString &questionsPerCategory,
                const QStringList &names);

// The object names of the three set-up dialogs, in the order they come.
QStringList SetupWindowNames();
// Arms the driver with the three steps that answer the set-up dialogs.
void AddSetupSteps(ModalDriver &driver, const SetupAnswers &setup);
// The same three steps, each logging its dialog's name to `log`, for a test
// that dispatches modal windows itself (`log` must outlive the steps).
QList<ModalDriver::Step> SetupSteps(const SetupAnswers &setup, QStringList *log);
