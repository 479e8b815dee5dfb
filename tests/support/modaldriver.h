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
#include <source_location>

// Answers modal windows from inside their own event loops. Modal windows
// block in exec(), so the steps are armed before the click that opens them:
// each step runs once, on the next modal window that appears, in order.
// A step should queue its clicks (see Click) so loops do not nest.
//
// A step armed for a named window fails the test at once when another
// window comes instead, and so does a click on a button the window does not
// have. From then on the driver closes every modal window that appears, so
// the test goes on to report the failure instead of waiting in a window
// nobody answers.
class ModalDriver : public QObject
{
    Q_OBJECT

public:
    using Step = std::function<void(QWidget *modal)>;

    ModalDriver();
    ~ModalDriver() override;

    // A step for the window named `expected`: a dialog's object name
    // ("frmGameType") or a message box's title ("Confirm", "Information",
    // "Warning").
    ModalDriver &then(const QString &expected, Step step,
                      std::source_location armedAt = std::source_location::current());
    // A step for whatever window comes next, for steps that look at what
    // they met themselves.
    ModalDriver &then(Step step);
    bool finished() const { return m_steps.isEmpty(); }
    int stepsLeft() const { return int(m_steps.size()); }
    // Why the driver failed the test, or empty.
    QString failure() const { return m_failure; }
    // What the steps saw, for checks after the windows have closed.
    QStringList log;

    // Fails the running test with `message` at `where`, closes `modal` and
    // every modal window after it. Without a driver, only closes `modal`.
    static void failAt(QWidget *modal, const QString &message,
                       std::source_location where = std::source_location::current());

    // Rejects every modal window left open: keeps a failed test from hanging.
    static void closeLeftovers();

    // How a failure reaches the test: QTest::qFail, unless the driver's own
    // test records it instead.
    using Reporter = std::function<void(const QString &message, const std::source_location &where)>;
    static void setReporter(Reporter reporter);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct ArmedStep
    {
        QString expected; // empty: any window
        Step step;
        std::source_location armedAt;
    };

    void poll();
    void fail(QWidget *modal, const QString &message, const std::source_location &where);
    static void report(const QString &message, const std::source_location &where);

    QList<ArmedStep> m_steps;
    QTimer m_timer;
    QPointer<QWidget> m_lastHandled;
    QString m_failure;
    static ModalDriver *s_running;
    static Reporter s_reporter;
};

// How a failure names a window: its object name, or a message box by its
// title and text.
QString DescribeWindow(QWidget *window);

// Queues a click on a button of the modal window found by object name; a
// window without that button fails the test.
void Click(QWidget *window, const QString &buttonName,
           std::source_location where = std::source_location::current());
// Queues a click on the message box button with this text; a box without
// that button fails the test.
void ClickBoxButton(QWidget *box, const QString &text,
                    std::source_location where = std::source_location::current());
// Queues any action to run from the event loop.
void Later(std::function<void()> action);
// The text of a message box, or an empty string if `modal` is none.
QString BoxText(QWidget *modal);
