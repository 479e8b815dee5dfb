// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers modal windows from inside their own event loops. Modal windows
// block in exec(), so the steps are armed before the click that opens them:
// each step runs once, on the next modal window that appears, in order.
// A step should queue its clicks (see Click) so loops do not nest.
class ModalDriver : public QObject
{
    Q_OBJECT

public:
    using Step = std::function<void(QWidget *modal)>;

    ModalDriver();
    ~ModalDriver() override;

    ModalDriver &then(Step step);
    bool finished() const { return m_steps.isEmpty(); }
    int stepsLeft() const { return int(m_steps.size()); }
    // What the steps saw, for checks after the windows have closed.
    QStringList log;

    // Rejects every modal window left open: keeps a failed test from hanging.
    static void closeLeftovers();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void poll();

    QList<Step> m_steps;
    QTimer m_timer;
    QPointer<QWidget> m_lastHandled;
};

// Queues a click on a button of the modal window found by object name.
void Click(QWidget *window, const QString &buttonName);
// Queues a click on the message box button with this text.
void ClickBoxButton(QWidget *box, const QString &text);
// Queues any action to run from the event loop.
void Later(std::function<void()> action);
// The text of a message box, or an empty string if `modal` is none.
QString BoxText(QWidget *modal);
