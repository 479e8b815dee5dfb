// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

struct GameSession;
class RadioGroup;
class QPushButton;

// The first set-up dialog: a single-player game, or a game for two, three
// or four players.
class GameTypeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit GameTypeDialog(GameSession &session, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;

private:
    void FormShow();
    void radioGrpTypeClick(int index);
    void btnPlayClick();

    GameSession &m_session;
    RadioGroup *m_radioGrpType;
    RadioGroup *m_radioGrpPlayers;
    QPushButton *m_btnPlay;
};
