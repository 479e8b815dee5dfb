// SPDX-License-Identifier: GPL-3.0-or-later
#include "fittedlabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

FittedLabel::FittedLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

QRect FittedLabel::textArea() const
{
    // The labels this serves have no frame and no indent; the margin is all
    // QLabel takes off its contents.
    const int m = margin();
    return contentsRect().adjusted(m, m, -m, -m);
}

QString FittedLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, textArea().width());
}

bool FittedLabel::event(QEvent *event)
{
    // The tip is worked out when asked for, as the text may have been set by
    // anyone since; a label that shows its whole text keeps the usual tip.
    if (event->type() == QEvent::ToolTip && isElided()) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}

void FittedLabel::paintEvent(QPaintEvent *event)
{
    const QString shown = shownText();
    if (shown == text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, textArea(), int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
        isEnabled(), shown, foregroundRole());
}
