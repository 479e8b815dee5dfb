// SPDX-License-Identifier: GPL-3.0-or-later
#include "modaldriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>

// The timer catches every modal window; watching the application's windows
// appear lets a step run as soon as its window's event loop runs, instead of
// up to one timer period later (which adds up over many games).
ModalDriver::ModalDriver()
{
    connect(&m_timer, &QTimer::timeout, this, &ModalDriver::poll);
    m_timer.start(5);
    qApp->installEventFilter(this);
}

ModalDriver::~ModalDriver()
{
    qApp->removeEventFilter(this);
}

ModalDriver &ModalDriver::then(Step step)
{
    m_steps.append(std::move(step));
    return *this;
}

void ModalDriver::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || modal == m_lastHandled || m_steps.isEmpty())
        return;
    m_lastHandled = modal;
    modal->installEventFilter(this);
    const Step step = m_steps.takeFirst();
    step(modal);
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
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->done(QDialog::Rejected);
        else
            modal->close();
        QApplication::processEvents();
    }
}

void Later(std::function<void()> action)
{
    QTimer::singleShot(0, qApp, std::move(action));
}

void Click(QWidget *window, const QString &buttonName)
{
    QPointer<QAbstractButton> button = window->findChild<QAbstractButton *>(buttonName);
    Later([button] {
        if (button)
            button->click();
    });
}

void ClickBoxButton(QWidget *box, const QString &text)
{
    for (QAbstractButton *button : box->findChildren<QAbstractButton *>()) {
        if (button->text() == text) {
            QPointer<QAbstractButton> target = button;
            Later([target] {
                if (target)
                    target->click();
            });
            return;
        }
    }
}

QString BoxText(QWidget *modal)
{
    auto *box = qobject_cast<QMessageBox *>(modal);
    return box ? box->text() : QString();
}
