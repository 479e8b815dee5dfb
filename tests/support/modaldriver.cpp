// SPDX-License-Identifier: GPL-3.0-or-later
#include "modaldriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTest>

ModalDriver *ModalDriver::s_running = nullptr;
ModalDriver::Reporter ModalDriver::s_reporter;

namespace {

bool IsNamed(QWidget *window, const QString &name)
{
    if (window->objectName() == name)
        return true;
    return qobject_cast<QMessageBox *>(window) && window->windowTitle() == name;
}

void CloseModal(QWidget *modal)
{
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->done(QDialog::Rejected); // done(): the game's dialogs refuse reject()
    else
        modal->close();
}

} // namespace

// The timer catches every modal window; watching the application's windows
// appear lets a step run as soon as its window's event loop runs, instead of
// up to one timer period later (which adds up over many games).
ModalDriver::ModalDriver()
{
    connect(&m_timer, &QTimer::timeout, this, &ModalDriver::poll);
    m_timer.start(5);
    qApp->installEventFilter(this);
    s_running = this;
}

ModalDriver::~ModalDriver()
{
    qApp->removeEventFilter(this);
    if (s_running == this)
        s_running = nullptr;
}

ModalDriver &ModalDriver::then(const QString &expected, Step step, std::source_location armedAt)
{
    m_steps.append({expected, std::move(step), armedAt});
    return *this;
}

ModalDriver &ModalDriver::then(Step step)
{
    return then(QString(), std::move(step));
}

void ModalDriver::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || modal == m_lastHandled)
        return;
    if (!m_failure.isEmpty()) {
        CloseModal(modal);
        return;
    }
    if (m_steps.isEmpty())
        return;
    m_lastHandled = modal;
    modal->installEventFilter(this);
    const ArmedStep armed = m_steps.takeFirst();
    if (!armed.expected.isEmpty() && !IsNamed(modal, armed.expected)) {
        fail(modal, QStringLiteral("expected the window %1, met %2").arg(armed.expected, DescribeWindow(modal)),
             armed.armedAt);
        return;
    }
    armed.step(modal);
}

void ModalDriver::fail(QWidget *modal, const QString &message, const std::source_location &where)
{
    if (m_failure.isEmpty())
        m_failure = message;
    m_steps.clear();
    report(message, where);
    // Closed from the event loop, so a step that called this returns first.
    QPointer<QWidget> window = modal;
    Later([window] {
        if (window && window->isVisible())
            CloseModal(window);
    });
}

void ModalDriver::failAt(QWidget *modal, const QString &message, std::source_location where)
{
    if (s_running) {
        s_running->fail(modal, message, where);
        return;
    }
    report(message, where);
    CloseModal(modal);
}

void ModalDriver::setReporter(Reporter reporter)
{
    s_reporter = std::move(reporter);
}

void ModalDriver::report(const QString &message, const std::source_location &where)
{
    if (s_reporter)
        s_reporter(message, where);
    else
        QTest::qFail(qPrintable(message), where.file_name(), int(where.line()));
}

// A window handled once counts as new again after it has been hidden: the
// game shows its dialogs again for every game.
bool ModalDriver::eventFilter(QObject *watched, QEvent *event)
{
    // A window is shown before it becomes modal: poll once its loop runs.
    if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
        QMetaObject::invokeMethod(this, &ModalDriver::poll, Qt::QueuedConnection);
    if (event->type() == QEvent::Hide && watched == m_lastHandled) {
        watched->removeEventFilter(this);
        m_lastHandled = nullptr;
    }
    return QObject::eventFilter(watched, event);
}

void ModalDriver::closeLeftovers()
{
    for (int guard = 0; guard < 20; ++guard) {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        CloseModal(modal);
        QApplication::processEvents();
    }
}

QString DescribeWindow(QWidget *window)
{
    if (auto *box = qobject_cast<QMessageBox *>(window))
        return QStringLiteral("message box \"%1\" saying \"%2\"").arg(box->windowTitle(), box->text());
    const QString name = window->objectName();
    return name.isEmpty() ? QStringLiteral("an unnamed %1").arg(window->metaObject()->className()) : name;
}

void Later(std::function<void()> action)
{
    QTimer::singleShot(0, qApp, std::move(action));
}

void Click(QWidget *window, const QString &buttonName, std::source_location where)
{
    QPointer<QAbstractButton> button = window->findChild<QAbstractButton *>(buttonName);
    if (!button) {
        ModalDriver::failAt(window, QStringLiteral("%1 has no button named %2").arg(DescribeWindow(window), buttonName),
                            where);
        return;
    }
    Later([button] {
        if (button)
            button->click();
    });
}

void ClickBoxButton(QWidget *box, const QString &text, std::source_location where)
{
    QStringList seen;
    for (QAbstractButton *button : box->findChildren<QAbstractButton *>()) {
        if (button->text() == text) {
            QPointer<QAbstractButton> target = button;
            Later([target] {
                if (target)
                    target->click();
            });
            return;
        }
        seen.append(QLatin1Char('"') + button->text() + QLatin1Char('"'));
    }
    ModalDriver::failAt(box,
                        QStringLiteral("%1 has no button \"%2\" (its buttons: %3)")
                            .arg(DescribeWindow(box), text, seen.join(QStringLiteral(", "))),
                        where);
}

QString BoxText(QWidget *modal)
{
    auto *box = qobject_cast<QMessageBox *>(modal);
    return box ? box->text() : QString();
}
