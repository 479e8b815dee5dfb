// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <array>

struct GameSession;
class QGroupBox;
class QLabel;

// The end-of-game report: each player's share of correct answers and final
// score. Filled and shown by the last answer of a game.
class StatisticsWindow : public QDialog
{
    Q_OBJECT

public:
    explicit StatisticsWindow(QWidget *parent = nullptr);

    void FillGameStatistics(const GameSession &session);
    // New Game hides the report until the next game ends.
    void hideStatistics();

protected:
    void reject() override;

private:
    struct Row
    {
        QLabel *name;
        QLabel *correct;
        QLabel *score;
    };
    void buildRows(QGroupBox *group);
    void showRow(const Row &row, bool visible);

    QGroupBox *m_grpBoxStats;
    std::array<Row, 4> m_rows{};
};
