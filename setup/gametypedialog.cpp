// SPDX-License-Identifier: GPL-3.0-or-later
#include "gametypedialog.h"

#include "bevelpanel.h"
#include "gamesession.h"
#include "help.h"
#include "look.h"
#include "radiogroup.h"
#include "wallpaper.h"

#include <QIcon>
#include <QPushButton>

namespace {
constexpr int GameTypeHelpContext = 10;
constexpr int SinglePlayerItem = 0;
constexpr int MultiplePlayersItem = 1;
} // namespace

GameTypeDialog::GameTypeDialog(GameSession &session, QWidget *parent)
    : QDialog(parent, FixedDialogFlags())
    , m_session(session)
{
    setObjectName(QStringLiteral("frmGameType"));
    setWindowTitle(tr("Select a game type to play"));
    setFixedSize(296, 145);
    setFont(SansFont(11));
    SetHelpContext(this, GameTypeHelpContext);

    Wallpaper *wallpaper = AddDialogWallpaper(this, QStringLiteral("gametype-tile.png"));
    AddBevelPanel(wallpaper, {21, 12, 132, 84});
    AddBevelPanel(wallpaper, {170, 12, 109, 115});
    AddBevelPanel(wallpaper, {42, 103, 84, 34});

    m_radioGrpType = new RadioGroup(tr("Game Type"), wallpaper);
    m_radioGrpType->setObjectName(QStringLiteral("radioGrpType"));
    m_radioGrpType->setGeometry(29, 17, 116, 72);
    m_radioGrpType->setItems({tr("Single Player"), tr("Multiple Players")});

    m_radioGrpPlayers = new RadioGroup(tr("No. of players"), wallpaper);
    m_radioGrpPlayers->setObjectName(QStringLiteral("radioGrpPlayers"));
    m_radioGrpPlayers->setGeometry(178, 17, 94, 103);
    m_radioGrpPlayers->setItems({tr("2 Players"), tr("3 Players"), tr("4 Players")});

    m_btnPlay = new QPushButton(QIcon(ImagePath(QStringLiteral("play.png"))), tr("&Play"), wallpaper);
    m_btnPlay->setObjectName(QStringLiteral("btnPlay"));
    m_btnPlay->setGeometry(47, 108, 75, 25);
    m_btnPlay->setDefault(true);

    for (QWidget *control : {static_cast<QWidget *>(wallpaper), static_cast<QWidget *>(m_radioGrpType),
                             static_cast<QWidget *>(m_radioGrpPlayers), static_cast<QWidget *>(m_btnPlay)})
        SetHelpContext(control, GameTypeHelpContext);

    connect(m_radioGrpType, &RadioGroup::itemClicked, this, &GameTypeDialog::radioGrpTypeClick);
    connect(m_btnPlay, &QPushButton::clicked, this, &GameTypeDialog::btnPlayClick);
}

void GameTypeDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void GameTypeDialog::FormShow()
{
    m_radioGrpType->setItemIndex(SinglePlayerItem);
    m_radioGrpPlayers->setItemIndex(-1);
    m_radioGrpPlayers->setEnabled(false);
    m_btnPlay->setFocus();
}

void GameTypeDialog::radioGrpTypeClick(int index)
{
    const bool multiplePlayers = index == MultiplePlayersItem;
    m_radioGrpPlayers->setEnabled(multiplePlayers);
    m_radioGrpPlayers->setItemIndex(multiplePlayers ? 0 : -1);
}

void GameTypeDialog::btnPlayClick()
{
    if (m_radioGrpType->itemIndex() == MultiplePlayersItem) {
        m_session.mode = GameMode::MultiplePlayers;
        m_session.playerCount = 2 + m_radioGrpPlayers->itemIndex();
    } else {
        m_radioGrpPlayers->setItemIndex(-1);
        m_session.mode = GameMode::SinglePlayer;
        m_session.playerCount = 1;
    }
    accept();
}

void GameTypeDialog::reject()
{
    // A game cannot start without a game type: Escape does not close this.
}
