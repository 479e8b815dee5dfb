// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <array>
#include <memory>

namespace Ui {
class StatisticsWindow;
}
struct PlayerResult;
class QGroupBox;
class QLabel;

// The end-of-game report: each player's share of correct answers and final
// score. Filled and shown by the last answer of a game.
class StatisticsWindow : public QDialog
{
    Q_OBJECT

public:
    explicit StatisticsWindow(QWidget *parent = nullptr);
    ~StatisticsWindow() override;

    // Fills the report with each player's line, in the players' order.
    void showResults(const QList<PlayerResult> &results);
    // New Game hides the report until the next game ends.
    void hideStatistics();

protected:
    void reject() override;

private:
    // One player's line: name, share of correct answers and score.
    struct Row
    {
        QLabel *name;
        QLabel *correct;
        QLabel *score;
    };
    void setUpFonts();
    void showRow(const Row &row, bool visible);

    std::unique_ptr<Ui::StatisticsWindow> m_ui;
    QGroupBox *m_statisticsGroup;
    std::array<Row, 4> m_rows{};
};
