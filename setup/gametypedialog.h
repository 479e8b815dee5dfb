// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamesession.h"

#include <QDialog>

#include <memory>

namespace Ui {
class GameTypeDialog;
}
class RadioGroup;
class QPushButton;

// The first set-up dialog: a single-player game, or a game for two, three
// or four players.
class GameTypeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit GameTypeDialog(QWidget *parent = nullptr);
    ~GameTypeDialog() override;

    // What Play chose: the game type and the number of players.
    GameMode mode() const { return m_mode; }
    int playerCount() const { return m_playerCount; }

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;

private:
    void putPlayLastForTab();
    void startOver();
    void typeChosen(int index);
    void playClicked();

    std::unique_ptr<Ui::GameTypeDialog> m_ui;
    RadioGroup *m_typeChoice;
    RadioGroup *m_playerChoice;
    QPushButton *m_playButton;
    GameMode m_mode = GameMode::SinglePlayer;
    int m_playerCount = 1;
};
