// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamesession.h"

#include <QDialog>

class RadioGroup;
class QPushButton;

// The first set-up dialog: a single-player game, or a game for two, three
// or four players.
class GameTypeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit GameTypeDialog(QWidget *parent = nullptr);

    // What Play chose: the game type and the number of players.
    GameMode mode() const { return m_mode; }
    int playerCount() const { return m_playerCount; }

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;

private:
    void FormShow();
    void radioGrpTypeClick(int index);
    void btnPlayClick();

    GameMode m_mode = GameMode::SinglePlayer;
    int m_playerCount = 1;
    RadioGroup *m_radioGrpType;
    RadioGroup *m_radioGrpPlayers;
    QPushButton *m_btnPlay;
};
