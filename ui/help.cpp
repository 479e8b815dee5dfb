// SPDX-License-Identifier: GPL-3.0-or-later
#include "help.h"

#include "look.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <QDialogButtonBox>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "folderfiles.h"

namespace {
const char *const HelpContextProperty = "helpContext";

// The help window's size when the screen has room for it.
constexpr QSize HelpWindowSize(520, 560);

// The frame a window manager puts around the help window: its own once it
// has been on the screen, until then that of the window it opens from.
QMargins FrameOf(const QWidget *help, const QWidget *opener)
{
    for (const QWidget *window : {help, opener}) {
        if (window && window->windowHandle() && !window->windowHandle()->frameMargins().isNull())
            return window->windowHandle()->frameMargins();
    }
    return {};
}

bool IsMenu(const QWidget *widget)
{
    return qobject_cast<const QMenuBar *>(widget) || qobject_cast<const QMenu *>(widget);
}
} // namespace

void SetHelpContext(QObject *object, HelpTopic topic)
{
    object->setProperty(HelpContextProperty, int(topic));
}

HelpTopic HelpContextOf(const QObject *object)
{
    return object ? HelpTopic(object->property(HelpContextProperty).toInt()) : HelpTopic::None;
}

HelpTopic HelpContextFor(const QWidget *widget)
{
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (const HelpTopic topic = HelpContextOf(widget); topic != HelpTopic::None)
            return topic;
    }
    return HelpTopic::None;
}

HelpService::HelpService(const QDir &folder, const QString &language, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
    , m_language(language)
{
    if (auto *application = qobject_cast<QApplication *>(QCoreApplication::instance())) {
        m_focusWatch = connect(application, &QApplication::focusChanged, this,
                               [this](QWidget *, QWidget *now) { noteFocus(now); });
    }
}

HelpService::~HelpService()
{
    // Closing the window moves the focus: the service stops watching first.
    disconnect(m_focusWatch);
    if (m_window)
        m_window->removeEventFilter(this);
}

QWidget *HelpService::window() const
{
    return m_window.get();
}

void HelpService::showContents()
{
    show(QStringLiteral("contents"));
}

void HelpService::showTopic(HelpTopic topic)
{
    if (int(topic) > 0)
        show(QStringLiteral("topic%1").arg(int(topic)));
}

void HelpService::ensureWindow()
{
    if (m_window)
        return;
    m_window = std::make_unique<QWidget>(nullptr, Qt::Window);
    m_window->setObjectName(QStringLiteral("HelpViewer"));
    m_window->setWindowTitle(tr("Askwright Help"));
    m_window->resize(HelpWindowSize);
    m_window->setAttribute(Qt::WA_QuitOnClose, false); // help never keeps the game running
    m_window->installEventFilter(this);
    m_browser = new QTextBrowser(m_window.get());
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(false);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, m_window.get());
    buttons->setObjectName(QStringLiteral("HelpButtons"));
    buttons->setContentsMargins(0, 0, 6, 0);
    connect(buttons, &QDialogButtonBox::rejected, m_window.get(), &QWidget::close);
    // Escape closes help, as it closes a dialog.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), m_window.get());
    connect(escape, &QShortcut::activated, m_window.get(), &QWidget::close);
    auto *layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(m_browser);
    layout->addWidget(buttons);
}

void HelpService::show(const QString &anchor)
{
    ensureWindow();
    const QString path = FindGameFile(m_folder, m_language, fileName());
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly))
        m_browser->setHtml(QString::fromUtf8(file.readAll()));
    else
        m_browser->setPlainText(tr("The help file %1 was not found beside the game.").arg(fileName()));
    // A window opened while a modal window is up would take no input unless
    // it is modal itself; otherwise it stays beside the game.
    if (!m_window->isVisible()) {
        m_window->setWindowModality(QApplication::activeModalWidget() ? Qt::ApplicationModal : Qt::NonModal);
        fitOnScreen();
    }
    m_browser->scrollToAnchor(anchor);
    m_shownAnchor = anchor;
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

// Zoomed, the help window can be larger than the screen: it opens within
// the screen's free area, frame and all, so its Close button can be reached.
void HelpService::fitOnScreen()
{
    const QWidget *opener = QApplication::activeWindow();
    const QScreen *screen = opener ? opener->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QMargins frame = FrameOf(m_window.get(), opener);
    const QSize size = HelpWindowSize.boundedTo(room.size().shrunkBy(frame));
    m_window->resize(size);
    // The window's position is that of its frame; keep the frame inside.
    const QSize outer = size.grownBy(frame);
    const QPoint place(qBound(room.left(), m_window->x(), room.right() + 1 - outer.width()),
                       qBound(room.top(), m_window->y(), room.bottom() + 1 - outer.height()));
    if (place != m_window->pos())
        m_window->move(place);
}

void HelpService::noteFocus(QWidget *now)
{
    // Alt and a menu's letter give the menu bar the focus while the menu is
    // open; the control before it is where the keys belong.
    if (now && !IsMenu(now) && !(m_window && m_window->isAncestorOf(now)) && now != m_window.get())
        m_lastFocus = now;
}

bool HelpService::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window.get() && event->type() == QEvent::Hide)
        giveFocusBack();
    return QObject::eventFilter(watched, event);
}

// Closing help gives the keys back to the control that had them: after help
// from a highlighted menu item, the window would otherwise hand the focus to
// the menu bar, where no key does anything.
void HelpService::giveFocusBack()
{
    QWidget *control = m_lastFocus;
    if (!control || !control->isVisible())
        return;
    control->window()->activateWindow();
    control->setFocus(Qt::OtherFocusReason);
}

HelpKeyFilter::HelpKeyFilter(HelpService &help, QObject *parent)
    : QObject(parent)
    , m_help(help)
{
}

bool HelpKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (!isKey || static_cast<QKeyEvent *>(event)->key() != Qt::Key_F1
        || static_cast<QKeyEvent *>(event)->modifiers() != Qt::NoModifier)
        return QObject::eventFilter(watched, event);
    const bool inMenuOrModal = QApplication::activePopupWidget() || QApplication::activeModalWidget();
    if (event->type() == QEvent::ShortcutOverride) {
        // In a menu or a modal window F1 must reach us as a key press, not
        // as the main window's Help Contents shortcut.
        if (!inMenuOrModal)
            return false;
        event->accept();
        return true;
    }
    // A key press travels from the focused control up to its window; act on
    // it once, where it starts.
    const QObject *focus = QApplication::focusObject();
    if (focus && watched != focus && !qobject_cast<QMenu *>(watched))
        return false;
    return helpKeyPressed();
}

bool HelpKeyFilter::helpKeyPressed()
{
    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
        QAction *item = menu->activeAction();
        m_help.showTopic(item ? HelpContextOf(item) : HelpContextOf(menu));
        return true;
    }
    if (QWidget *modal = QApplication::activeModalWidget()) {
        const QWidget *focus = QApplication::focusWidget();
        m_help.showTopic(HelpContextFor(focus && modal->isAncestorOf(focus) ? focus : modal));
        return true;
    }
    m_help.showContents();
    return true;
}
