// SPDX-License-Identifier: GPL-3.0-or-later
#include "banner.h"

#include <QEvent>
#include <QPainter>
#include <QTimerEvent>
#include <QtMath>

Banner::Banner(QWidget *parent)
    : QWidget(parent)
{
    // Stopped until someone enables it: lines alone do not start it.
    setEnabled(false);
}

void Banner::setLines(const QStringList &lines)
{
    m_lines = lines;
    update();
}

int Banner::blockHeight() const
{
    return int(m_lines.size()) * fontMetrics().height();
}

void Banner::scrollStep()
{
    m_blockTop -= ScrollPixels;
    if (m_blockTop + blockHeight() <= 0)
        m_blockTop = height();
    update();
}

void Banner::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        updateTimer();
    QWidget::changeEvent(event);
}

void Banner::resizeEvent(QResizeEvent *event)
{
    // The block first enters just below the bottom edge.
    if (!m_placed) {
        m_blockTop = height();
        m_placed = true;
    }
    QWidget::resizeEvent(event);
}

void Banner::updateTimer()
{
    if (isEnabled())
        m_timer.start(ScrollInterval, this);
    else
        m_timer.stop();
}

void Banner::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_timer.timerId())
        scrollStep();
    else
        QWidget::timerEvent(event);
}

void Banner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Scrolling or stopped, the credits keep their colours.
    painter.fillRect(rect(), palette().color(QPalette::Active, QPalette::Button));
    painter.setPen(palette().color(QPalette::Active, QPalette::WindowText));
    // Advances are fractional: the block is as wide as the widest line
    // rounded up, or drawText would cut that line's last sliver.
    const QFontMetricsF metrics(font());
    int blockWidth = 0;
    for (const QString &line : m_lines)
        blockWidth = std::max(blockWidth, qCeil(metrics.horizontalAdvance(line)));
    const int pitch = fontMetrics().height();
    for (int index = 0; index < m_lines.size(); ++index) {
        const QRect lineRect(0, m_blockTop + index * pitch, blockWidth, pitch);
        if (lineRect.intersects(rect()))
            painter.drawText(lineRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, m_lines.at(index));
    }
}
