// SPDX-License-Identifier: GPL-3.0-or-later
#include "statsform.h"

#include "gamesession.h"
#include "look.h"
#include "quizgame.h"
#include "ui_statsform.h"

#include <QPushButton>

StatisticsWindow::StatisticsWindow(QWidget *parent)
    : QDialog(parent, FixedDialogFlags() | Qt::WindowStaysOnTopHint)
    , m_ui(std::make_unique<Ui::StatisticsWindow>())
{
    // The game's sans serif is mapped at run time, so it comes from code;
    // set first, the controls take it as they are made.
    setFont(SansFont(11));
    m_ui->setupUi(this);
    m_ui->Wallpaper1->setWallpaperFile(ImagePath(QStringLiteral("stats-tile.png")));
    m_statisticsGroup = m_ui->GrpBoxStats;
    m_rows = {{{m_ui->lblPlayer1, m_ui->lblCorrect1, m_ui->lblScore1},
               {m_ui->lblPlayer2, m_ui->lblCorrect2, m_ui->lblScore2},
               {m_ui->lblPlayer3, m_ui->lblCorrect3, m_ui->lblScore3},
               {m_ui->lblPlayer4, m_ui->lblCorrect4, m_ui->lblScore4}}};
    setUpFonts();
    SetHint(m_statisticsGroup, tr("Displays player(s) statistics at end of game | "
                                  "Displays player(s) statistics at end of game"));
    for (int player = 1; player <= MaxPlayers; ++player)
        m_rows.at(player - 1).name->setText(PlayerLabel(player));
    connect(m_ui->BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    m_ui->Wallpaper1->setFocus();
}

StatisticsWindow::~StatisticsWindow() = default;

// Names in the group's bold serif, numbers in the plain one, the column
// headers smaller and underlined.
void StatisticsWindow::setUpFonts()
{
    m_statisticsGroup->setFont(SerifFont(13, true));
    QFont header = SerifFont(11, true);
    header.setUnderline(true);
    m_ui->lblCorrectPercentage->setFont(header);
    m_ui->lblScore->setFont(header);
    for (const Row &row : m_rows) {
        row.name->setFont(m_statisticsGroup->font());
        row.correct->setFont(SerifFont(13));
        row.score->setFont(SerifFont(13));
    }
}

void StatisticsWindow::showRow(const Row &row, bool visible)
{
    row.name->setVisible(visible);
    row.correct->setVisible(visible);
    row.score->setVisible(visible);
}

void StatisticsWindow::showResults(const QList<PlayerResult> &results)
{
    m_statisticsGroup->show();
    for (int player = 1; player <= MaxPlayers; ++player) {
        const Row &row = m_rows.at(player - 1);
        const bool plays = player <= results.size();
        if (plays) {
            const PlayerResult &result = results.at(player - 1);
            row.name->setText(result.name);
            row.score->setText(ScoreText(result.score));
            row.correct->setText(result.percentage);
        }
        showRow(row, plays);
    }
}

void StatisticsWindow::hideStatistics()
{
    m_statisticsGroup->hide();
}

void StatisticsWindow::reject()
{
    // Escape closes the report as "OK" and Enter do.
    accept();
}
