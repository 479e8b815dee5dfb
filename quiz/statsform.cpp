// SPDX-License-Identifier: GPL-3.0-or-later
#include "statsform.h"

#include "bevelpanel.h"
#include "fittedlabel.h"
#include "gamesession.h"
#include "help.h"
#include "look.h"
#include "statistics.h"
#include "wallpaper.h"

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int StatsHelpContext = 18;
constexpr std::array<int, 4> RowTops = {33, 54, 76, 97};
// The column headers start below the group's frame line, which the style
// draws under the title; the rows keep their places.
constexpr int HeaderTop = 21;
// A name may run up to half an em before the widest share, "100", begins;
// a longer one is cut there.
constexpr int NameWidth = 96;

template <typename Label = QLabel>
Label *addLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry, const QFont &font)
{
    auto *label = new Label(parent);
    label->setText(text);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    return label;
}
} // namespace

StatisticsWindow::StatisticsWindow(QWidget *parent)
    : QDialog(parent, FixedDialogFlags() | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmStats"));
    setWindowTitle(tr("Game Statistics"));
    setFixedSize(314, 201);
    setFont(SansFont(11));
    SetHelpContext(this, StatsHelpContext);

    Wallpaper *wallpaper = AddDialogWallpaper(this, QStringLiteral("stats-tile.png"));
    wallpaper->setFocusPolicy(Qt::StrongFocus);
    SetHelpContext(wallpaper, StatsHelpContext);
    AddBevelPanel(wallpaper, {23, 16, 262, 130})->setObjectName(QStringLiteral("Panel3"));
    AddBevelPanel(wallpaper, {112, 149, 84, 33})->setObjectName(QStringLiteral("Panel1"));

    auto *ok = new QPushButton(QIcon(ImagePath(QStringLiteral("ok.png"))), tr("OK"), wallpaper);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setGeometry(117, 153, 75, 25);
    ok->setDefault(true);
    SetHelpContext(ok, StatsHelpContext);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    m_grpBoxStats = new QGroupBox(tr("Statistics"), wallpaper);
    m_grpBoxStats->setObjectName(QStringLiteral("GrpBoxStats"));
    m_grpBoxStats->setGeometry(31, 20, 246, 120);
    m_grpBoxStats->setFont(SerifFont(13, true));
    SetHint(m_grpBoxStats, tr("Displays player(s) statistics at end of game | "
                              "Displays player(s) statistics at end of game"));
    SetHelpContext(m_grpBoxStats, StatsHelpContext);
    buildRows(m_grpBoxStats);
    m_grpBoxStats->hide();
    wallpaper->setFocus();
}

void StatisticsWindow::buildRows(QGroupBox *group)
{
    QFont header = SerifFont(11, true);
    header.setUnderline(true);
    addLabel(group, QStringLiteral("lblCorrectPercentage"), tr("% Correct"), {95, HeaderTop, 53, 13}, header);
    addLabel(group, QStringLiteral("lblScore"), tr("Score"), {178, HeaderTop, 29, 13}, header);
    for (int player = 1; player <= MaxPlayers; ++player) {
        const int top = RowTops.at(player - 1);
        Row &row = m_rows.at(player - 1);
        row.name = addLabel<FittedLabel>(group, QStringLiteral("lblPlayer%1").arg(player), PlayerLabel(player),
                                          {10, top, NameWidth, 15}, group->font());
        row.correct = addLabel(group, QStringLiteral("lblCorrect%1").arg(player), QStringLiteral("0"),
                               {108, top, 30, 15}, SerifFont(13));
        row.score = addLabel(group, QStringLiteral("lblScore%1").arg(player), QStringLiteral("0"), {180, top, 30, 15},
                             SerifFont(13));
        row.correct->setAlignment(Qt::AlignCenter);
        row.score->setAlignment(Qt::AlignCenter);
        showRow(row, player == 1);
    }
}

void StatisticsWindow::showRow(const Row &row, bool visible)
{
    row.name->setVisible(visible);
    row.correct->setVisible(visible);
    row.score->setVisible(visible);
}

void StatisticsWindow::FillGameStatistics(const GameSession &session)
{
    m_grpBoxStats->show();
    for (int player = 1; player <= MaxPlayers; ++player) {
        const Row &row = m_rows.at(player - 1);
        const bool plays = player <= session.playerCount;
        if (plays) {
            row.name->setText(session.playerName[player]);
            row.score->setText(ScoreText(session.score[player]));
            row.correct->setText(PercentageText(session.correctCount[player], session.answeredCount[player]));
        }
        showRow(row, plays);
    }
}

void StatisticsWindow::hideStatistics()
{
    m_grpBoxStats->hide();
}

void StatisticsWindow::reject()
{
    // Escape closes the report as "OK" and Enter do.
    accept();
}
