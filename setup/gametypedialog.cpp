// SPDX-License-Identifier: GPL-3.0-or-later
#include "gametypedialog.h"

#include "look.h"
#include "radiogroup.h"
#include "ui_gametypedialog.h"

#include <QPushButton>
#include <QRadioButton>

namespace {
constexpr int SinglePlayerItem = 0;
constexpr int MultiplePlayersItem = 1;
} // namespace

GameTypeDialog::GameTypeDialog(QWidget *parent)
    : QDialog(parent, FixedDialogFlags())
    , m_ui(std::make_unique<Ui::GameTypeDialog>())
{
    // The game's sans serif is mapped at run time, so it comes from code;
    // set first, the controls take it as they are made.
    setFont(SansFont(11));
    m_ui->setupUi(this);
    KeepUnnamed({m_ui->typePanel, m_ui->playersPanel, m_ui->playPanel});
    m_ui->Wallpaper1->setWallpaperFile(ImagePath(QStringLiteral("gametype-tile.png")));
    m_typeChoice = m_ui->radioGrpType;
    m_playerChoice = m_ui->radioGrpPlayers;
    m_playButton = m_ui->btnPlay;
    putPlayLastForTab();

    connect(m_typeChoice, &RadioGroup::itemClicked, this, &GameTypeDialog::typeChosen);
    connect(m_playButton, &QPushButton::clicked, this, &GameTypeDialog::playClicked);
}

GameTypeDialog::~GameTypeDialog() = default;

// The groups make their buttons when the form gives them their items, after
// every other control: Play goes back behind each group's buttons in turn,
// so Tab (and a screen reader's list of stops) meets the groups first, as
// they stand on the screen.
void GameTypeDialog::putPlayLastForTab()
{
    for (const RadioGroup *group : {m_typeChoice, m_playerChoice})
        QWidget::setTabOrder(group->button(group->count() - 1), m_playButton);
}

void GameTypeDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    startOver();
}

// Every game's set-up starts as a single-player game, whatever the last
// game was.
void GameTypeDialog::startOver()
{
    m_typeChoice->setItemIndex(SinglePlayerItem);
    m_playerChoice->setItemIndex(-1);
    m_playerChoice->setEnabled(false);
    m_playButton->setFocus();
}

void GameTypeDialog::typeChosen(int index)
{
    const bool multiplePlayers = index == MultiplePlayersItem;
    m_playerChoice->setEnabled(multiplePlayers);
    m_playerChoice->setItemIndex(multiplePlayers ? 0 : -1);
}

void GameTypeDialog::playClicked()
{
    if (m_typeChoice->itemIndex() == MultiplePlayersItem) {
        m_mode = GameMode::MultiplePlayers;
        m_playerCount = 2 + m_playerChoice->itemIndex();
    } else {
        m_playerChoice->setItemIndex(-1);
        m_mode = GameMode::SinglePlayer;
        m_playerCount = 1;
    }
    accept();
}

void GameTypeDialog::reject()
{
    // A game cannot start without a game type: Escape does not close this.
}
