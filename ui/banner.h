// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBasicTimer>
#include <QStringList>
#include <QWidget>

// Credits that scroll upward without end: the lines form one block, each
// line centred on the widest, against the left edge. While the banner is
// enabled the block moves up one pixel every 40 ms, entering at the bottom
// edge and starting again there once its last line has left the top.
// Disabling stops it where it is, so the next start resumes there. (Qt has
// no scrolling-text control, hence this small one of our own.)
class Banner : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ScrollInterval = 40;
    static constexpr int ScrollPixels = 1;

    explicit Banner(QWidget *parent = nullptr);

    void setLines(const QStringList &lines);
    QStringList lines() const { return m_lines; }
    // Top of the text block relative to the banner's top edge.
    int blockTop() const { return m_blockTop; }
    int blockHeight() const;
    // Moves the block as one timer tick does.
    void scrollStep();

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateTimer();

    QStringList m_lines;
    QBasicTimer m_timer;
    int m_blockTop = 0;
    bool m_placed = false;
};
