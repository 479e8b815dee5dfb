// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "helptopic.h"
#include "language.h"

#include <QDir>
#include <QObject>
#include <QPointer>

class QTextBrowser;
class QWidget;

// Help contexts: the help topic that F1 opens for a window, control, menu
// item or message box, kept as its number in the object's "helpContext"
// property. HelpTopic::None means no topic. A window's form sets the
// property itself, as a number.
void SetHelpContext(QObject *object, HelpTopic topic);
HelpTopic HelpContextOf(const QObject *object);
// The context of `widget` or of its nearest enclosing widget that has one,
// within its window.
HelpTopic HelpContextFor(const QWidget *widget);

// The game's help: the help file "quiz.hlp" (an HTML document with one
// anchored topic per context number and a contents topic) shown in a help
// window of its own.
class HelpService : public QObject
{
    Q_OBJECT

public:
    // Help in `language` comes from the language's folder beside the game
    // when it has a help file there, else the English one serves.
    explicit HelpService(const QDir &folder, const QString &language = EnglishLanguage, QObject *parent = nullptr);
    ~HelpService() override;

    void showContents();
    // Opens `topic`; HelpTopic::None opens nothing.
    void showTopic(HelpTopic topic);

    // The window, created on first use; null until then.
    QWidget *window() const;
    QString shownAnchor() const { return m_shownAnchor; }

    static QString fileName() { return QStringLiteral("quiz.hlp"); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show(const QString &anchor);
    void ensureWindow();
    void fitOnScreen();
    void noteFocus(QWidget *now);
    void giveFocusBack();

    QDir m_folder;
    QString m_language;
    std::unique_ptr<QWidget> m_window;
    QTextBrowser *m_browser = nullptr;
    QString m_shownAnchor;
    // The control the keys went to before help opened, outside help and
    // outside the menus: they go there again once help closes.
    QPointer<QWidget> m_lastFocus;
    QMetaObject::Connection m_focusWatch;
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
