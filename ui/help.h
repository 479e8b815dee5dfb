// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QObject>
#include <QPointer>

class QTextBrowser;
class QWidget;

// Help contexts: the number of the help topic that F1 opens for a window,
// control, menu item or message box. 0 means no topic. A window's form sets
// it as the dynamic property "helpContext" (a number), as SetHelpContext does.
void SetHelpContext(QObject *object, int context);
int HelpContextOf(const QObject *object);
// The context of `widget` or of its nearest enclosing widget that has one,
// within its window.
int HelpContextFor(const QWidget *widget);

// The game's help: the help file "quiz.hlp" (an HTML document with one
// anchored topic per context number and a contents topic) shown in a help
// window of its own.
class HelpService : public QObject
{
    Q_OBJECT

public:
    explicit HelpService(const QDir &folder, QObject *parent = nullptr);
    ~HelpService() override;

    void showContents();
    // Opens the topic of `context`; context 0 opens nothing.
    void showTopic(int context);

    // The window, created on first use; null until then.
    QWidget *window() const;
    QString shownAnchor() const { return m_shownAnchor; }

    static QString fileName() { return QStringLiteral("quiz.hlp"); }

private:
    void show(const QString &anchor);
    void ensureWindow();

    QDir m_folder;
    std::unique_ptr<QWidget> m_window;
    QTextBrowser *m_browser = nullptr;
    QString m_shownAnchor;
};

// Routes F1 as players expect: on a highlighted menu item to that item's
// topic; inside a modal window or message box to the topic of the focused
// control or its nearest enclosing control; anywhere else to the contents.
class HelpKeyFilter : public QObject
{
    Q_OBJECT

public:
    explicit HelpKeyFilter(HelpService &help, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool helpKeyPressed();

    HelpService &m_help;
};
