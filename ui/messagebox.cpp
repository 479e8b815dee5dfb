// SPDX-License-Identifier: GPL-3.0-or-later
#include "messagebox.h"

#include "help.h"
#include "look.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QHash>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>

#include <algorithm>

namespace {

struct BoxStyle
{
    QString caption;
    QMessageBox::Icon icon;
    bool asksYesNo;
};

BoxStyle styleOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning:
        return {QApplication::translate("Message", "Warning"), QMessageBox::Warning, false};
    case MessageKind::Information:
        return {QApplication::translate("Message", "Information"), QMessageBox::Information, false};
    case MessageKind::Confirmation:
        return {QApplication::translate("Message", "Confirm"), QMessageBox::Question, true};
    case MessageKind::Error:
        return {ProgramTitle(), QMessageBox::Critical, false};
    }
    return {};
}

// The game's own message-box icons (from ui/images, each also drawn at
// twice its size) in place of the style's, which come at one size only and
// turn blurred when the game is zoomed. Set on each box, a proxy of the
// application's style leaves QMessageBox its own handling of icons, so the
// box still tells its kind (icon()) and lays out as before.
class MessageIconStyle : public QProxyStyle
{
public:
    MessageIconStyle()
        : QProxyStyle(QApplication::style()->name())
    {
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
    {
        const QString picture = pictureOf(icon);
        if (picture.isEmpty())
            return QProxyStyle::standardIcon(icon, option, widget);
        // One icon a picture: Qt caches an icon's pixmaps under the icon's
        // own key, so a new icon for every box would fill the cache.
        auto known = m_icons.find(icon);
        if (known == m_icons.end())
            known = m_icons.insert(icon, QIcon(ImagePath(picture)));
        return *known;
    }

    // The size the icons are drawn at: the box then takes the picture of
    // twice the size, unscaled, when zoomed.
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_MessageBoxIconSize)
            return IconSize;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    static constexpr int IconSize = 32;
    mutable QHash<StandardPixmap, QIcon> m_icons;

    static QString pictureOf(StandardPixmap icon)
    {
        switch (icon) {
        case SP_MessageBoxWarning:
            return QStringLiteral("message-warning.png");
        case SP_MessageBoxInformation:
            return QStringLiteral("message-information.png");
        case SP_MessageBoxQuestion:
            return QStringLiteral("message-question.png");
        case SP_MessageBoxCritical:
            return QStringLiteral("message-error.png");
        default:
            return {};
        }
    }
};

// One proxy serves every box: a style made anew for each box would build
// its caches anew too, and a long session would keep growing.
QStyle *messageIconStyle()
{
    static QPointer<MessageIconStyle> style;
    if (!style) {
        style = new MessageIconStyle;
        style->setParent(qApp); // goes with the application
    }
    return style;
}

// The window a box belongs to when its caller names none: the modal window
// or the active one. At start-up neither exists while the splash screen is
// up; a box that belongs to it stays above it under every window manager.
QWidget *defaultParent()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto splash = std::find_if(windows.cbegin(), windows.cend(), [](const QWidget *window) {
        return window->windowType() == Qt::SplashScreen && window->isVisible();
    });
    return splash != windows.cend() ? *splash : nullptr;
}

} // namespace

bool ShowMessage(MessageKind kind, const QString &text, HelpTopic helpTopic, QWidget *parent)
{
    const BoxStyle style = styleOf(kind);
    if (!parent)
        parent = defaultParent();
    QMessageBox box(QMessageBox::NoIcon, style.caption,
                    QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")), QMessageBox::NoButton, parent);
    box.setStyle(messageIconStyle());
    box.setIcon(style.icon);
    box.setTextFormat(Qt::PlainText);
    SetHelpContext(&box, helpTopic);
    QPushButton *accept = nullptr;
    if (style.asksYesNo) {
        accept = box.addButton(QApplication::translate("Message", "&Yes"), QMessageBox::YesRole);
        box.setDefaultButton(accept);
        box.addButton(QApplication::translate("Message", "&No"), QMessageBox::NoRole);
    } else {
        accept = box.addButton(QApplication::translate("Message", "OK"), QMessageBox::AcceptRole);
        box.setDefaultButton(accept);
    }
    box.exec();
    return box.clickedButton() == accept;
}
