// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finds every text a window shows and what keeps it from showing whole:
// cut by its own widget or a widget it lies on, lying on a frame line, or
// too close to another text. Kept in a header of its own (inline, as only
// the text-fit test uses it) so the test itself stays short.

#include "banner.h"
#include "bevelpanel.h"
#include "fittedlabel.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QGroupBox>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>
#include <QtMath>

namespace textfit {

inline const QChar Ellipsis(0x2026);

inline QString describe(const QWidget *widget, const QString &text)
{
    const QString name = widget->objectName().isEmpty() ? widget->metaObject()->className() : widget->objectName();
    return QStringLiteral("%1 \"%2\"").arg(name, text.simplified().left(48));
}

inline QRect inWindow(const QWidget *widget, const QRect &rect)
{
    return rect.translated(widget->mapTo(widget->window(), QPoint()));
}

// Where the glyphs of `text` laid out in `layout` really are: its width, and
// from the top of its first line's letters to the bottom of its last line's
// (an underline included).
inline QRect inkOf(const QFont &font, const QRect &layout, const QString &text)
{
    const QFontMetrics metrics(font);
    const QRect glyphs = metrics.tightBoundingRect(text.simplified());
    const int lastBaseline = layout.bottom() + 1 - metrics.descent();
    int bottom = lastBaseline + glyphs.bottom();
    if (font.underline())
        bottom = std::max(bottom, lastBaseline + metrics.underlinePos() + metrics.lineWidth());
    return QRect(QPoint(layout.left(), layout.top() + metrics.ascent() + glyphs.top()), QPoint(layout.right(), bottom));
}

// The inside of a group box's frame, measured on the group as the style
// paints it (without its children): from the middle outward, as far as the
// frame's inside colour goes.
inline QRect insideOf(QGroupBox *group)
{
    QImage image(group->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    group->render(&image, QPoint(), QRegion(), {});
    const QPoint middle = group->rect().center();
    const QRgb inside = image.pixel(middle);
    auto reach = [&](QPoint step) {
        QPoint point = middle;
        while (image.rect().contains(point + step) && image.pixel(point + step) == inside)
            point += step;
        return point;
    };
    return QRect(QPoint(reach({-1, 0}).x(), reach({0, -1}).y()), QPoint(reach({1, 0}).x(), reach({0, 1}).y()));
}

inline QRect insideOf(BevelPanel *panel)
{
    const int inset = panel->frameInset();
    return panel->rect().adjusted(inset, inset, -inset, -inset);
}

// The tool tip a widget shows when the pointer rests on it.
inline QString toolTipShown(QWidget *widget)
{
    QHelpEvent help(QEvent::ToolTip, widget->rect().center(), widget->mapToGlobal(widget->rect().center()));
    QApplication::sendEvent(widget, &help);
    const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return tip;
}

// Collects every text a window shows, where its glyphs lie, and what keeps
// it from showing whole.
class FitCheck {
public:
    explicit FitCheck(QWidget *window);
    QStringList faults;
    QStringList texts; // every text it found, as set (the whole text of a cut one)

private:
    struct TextBox {
        QWidget *owner;
        QString what;
        QRect ink; // in window coordinates
        int gap; // the least room beside it: half its font's size
        bool field;
        bool cut = false; // already named as cut
    };
    void addText(QWidget *owner, const QString &text, const QRect &area, const QRect &layout, const QRect &extra = {});
    void addLabel(QLabel *label);
    void addButton(QAbstractButton *button);
    void addTitle(QGroupBox *group);
    void addBanner(Banner *banner);
    void checkClipping();
    void checkFrames();
    void checkOverlaps();

    QWidget *m_window;
    QList<TextBox> m_boxes;
};

inline FitCheck::FitCheck(QWidget *window)
    : m_window(window)
{
    if (!window->isVisible())
        faults << describe(window, window->windowTitle()) + " is not shown";
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible() || widget->isWindow())
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget))
            addLabel(label);
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            addButton(button);
        else if (auto *banner = qobject_cast<Banner *>(widget))
            addBanner(banner);
        else if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QAbstractSpinBox *>(widget))
            m_boxes.append({widget, describe(widget, QString()), inWindow(widget, widget->rect()), 0, true});
        if (auto *group = qobject_cast<QGroupBox *>(widget); group && !group->title().isEmpty())
            addTitle(group);
        if (auto *panel = qobject_cast<BevelPanel *>(widget); panel && !panel->caption().isEmpty())
            addText(panel, panel->caption(), insideOf(panel),
                panel->fontMetrics().boundingRect(insideOf(panel), Qt::AlignLeft | Qt::AlignVCenter, panel->caption()));
    }
    checkClipping();
    checkFrames();
    checkOverlaps();
}

// `layout` is where the text's lines fall, `area` what its widget paints it
// into: a text larger than its area is cut there.
inline void FitCheck::addText(
    QWidget *owner, const QString &text, const QRect &area, const QRect &layout, const QRect &extra)
{
    texts << (qobject_cast<QLabel *>(owner) ? static_cast<QLabel *>(owner)->text() : text);
    const bool cut = layout.width() > area.width() || layout.height() > area.height();
    if (cut)
        faults << QStringLiteral("%1 is cut: needs %2 x %3, has %4 x %5")
                      .arg(describe(owner, text))
                      .arg(layout.width())
                      .arg(layout.height())
                      .arg(area.width())
                      .arg(area.height());
    const QRect ink = inkOf(owner->font(), layout, text).united(extra.isNull() ? QRect() : extra);
    m_boxes.append({owner, describe(owner, text), inWindow(owner, ink), owner->font().pixelSize() / 2, false, cut});
}

inline void FitCheck::addLabel(QLabel *label)
{
    QString text = label->text();
    if (text.trimmed().isEmpty())
        return;
    if (auto *fitted = qobject_cast<FittedLabel *>(label); fitted && fitted->isElided()) {
        text = fitted->shownText();
        if (!text.endsWith(Ellipsis) || toolTipShown(label) != label->text())
            faults << describe(label, label->text()) + " is cut without \"…\" and its whole text as tool tip";
    }
    const int margin = label->margin();
    const QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const int flags = int(QStyle::visualAlignment(label->layoutDirection(), label->alignment()))
        | (label->wordWrap() ? Qt::TextWordWrap : 0);
    addText(label, text, area, label->fontMetrics().boundingRect(area, flags, text));
}

inline void FitCheck::addButton(QAbstractButton *button)
{
    if (button->text().isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QStyle *style = button->style();
    const QFontMetrics metrics = button->fontMetrics();
    if (qobject_cast<QPushButton *>(button)) {
        const QRect area = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QSize textSize = metrics.size(Qt::TextShowMnemonic, option.text);
        const int iconWidth = option.icon.isNull() ? 0 : option.iconSize.width() + 4;
        const QRect layout = QStyle::alignedRect(
            Qt::LeftToRight, Qt::AlignCenter, {textSize.width() + iconWidth, textSize.height()}, area);
        addText(button, option.text, area, layout);
        return;
    }
    const bool radio = qobject_cast<QRadioButton *>(button);
    const QRect area
        = style->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
    const QRect indicator = style->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
    const QRect layout
        = metrics.boundingRect(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, option.text);
    addText(button, option.text, area, layout, indicator);
}

inline void FitCheck::addTitle(QGroupBox *group)
{
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.textAlignment = group->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect area = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    addText(group, option.text, area,
        group->fontMetrics().boundingRect(area, Qt::AlignLeft | Qt::TextShowMnemonic, option.text));
}

// The credits scroll through the whole banner, so each line must fit its width.
inline void FitCheck::addBanner(Banner *banner)
{
    for (const QString &line : banner->lines()) {
        const int width = qCeil(QFontMetricsF(banner->font()).horizontalAdvance(line));
        if (width > banner->width())
            faults << QStringLiteral("%1 is cut: needs %2, has %3")
                          .arg(describe(banner, line))
                          .arg(width)
                          .arg(banner->width());
    }
    m_boxes.append({banner, describe(banner, banner->lines().join(' ')), inWindow(banner, banner->rect()),
        banner->font().pixelSize() / 2, false});
}

// A text must lie inside every widget it is painted on.
inline void FitCheck::checkClipping()
{
    for (const TextBox &box : std::as_const(m_boxes)) {
        if (box.cut)
            continue;
        for (QWidget *holder = box.owner; holder && holder != m_window; holder = holder->parentWidget()) {
            if (!inWindow(holder, holder->rect()).contains(box.ink)) {
                faults << box.what + " runs out of " + describe(holder, QString());
                break;
            }
        }
    }
}

// A text on a group or bevelled panel keeps inside its frame lines; a text
// outside a group stays off it altogether.
inline void FitCheck::checkFrames()
{
    for (QWidget *widget : m_window->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        auto *group = qobject_cast<QGroupBox *>(widget);
        auto *panel = qobject_cast<BevelPanel *>(widget);
        if (!group && !(panel && panel->frameInset() > 0))
            continue;
        const QRect outer = inWindow(widget, widget->rect());
        const QRect inner = inWindow(widget, group ? insideOf(group) : insideOf(panel));
        for (const TextBox &box : std::as_const(m_boxes)) {
            if (box.field || (group && box.owner == group))
                continue;
            const bool on = box.owner == widget || widget->isAncestorOf(box.owner);
            if ((on || (panel && outer.intersects(box.ink))) && !inner.contains(box.ink))
                faults << box.what + " lies on the frame of " + describe(widget, QString());
            else if (!on && group && outer.intersects(box.ink))
                faults << box.what + " lies over " + describe(widget, QString());
        }
    }
}

// Texts side by side keep half an em apart, so they never read as one; texts
// above each other keep a pixel; no text lies under an entry field.
inline void FitCheck::checkOverlaps()
{
    for (int first = 0; first < m_boxes.size(); ++first) {
        for (int second = first + 1; second < m_boxes.size(); ++second) {
            const TextBox &a = m_boxes.at(first);
            const TextBox &b = m_boxes.at(second);
            if (a.owner == b.owner || (a.field && b.field))
                continue;
            const int across = std::max(b.ink.left() - a.ink.right(), a.ink.left() - b.ink.right()) - 1;
            const int down = std::max(b.ink.top() - a.ink.bottom(), a.ink.top() - b.ink.bottom()) - 1;
            const bool clash
                = a.field || b.field ? a.ink.intersects(b.ink) : down < 1 && across < std::max(a.gap, b.gap);
            if (clash)
                faults << a.what + " and " + b.what + " overlap or touch";
        }
    }
}

} // namespace textfit
