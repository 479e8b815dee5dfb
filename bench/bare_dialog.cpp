// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of bench/startup.sh: the game's first dialog built bare. A
// main window with the game's menu bar (created, never shown) and, as a
// modal dialog before the event loop, the game type dialog's caption, size,
// radio groups and button in the game's fonts - and nothing else: no splash
// screen, no sound, no tables, no pictures, no other windows. Written with
// plain Qt on purpose: it links none of the game's libraries, so what the
// game does beyond this shows in the comparison.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QVBoxLayout>

namespace {

// The game's type faces, mapped as the game maps them at start-up.
void installFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
}

void addItem(QMenu *menu, const QString &caption, const QKeySequence &shortcut, const QString &hint)
{
    QAction *action = menu->addAction(caption);
    action->setShortcut(shortcut);
    action->setStatusTip(hint);
}

// The game's menu bar, item for item.
void addMenus(QMainWindow &window)
{
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    addItem(file, QStringLiteral("&New Game"), Qt::CTRL | Qt::Key_N, QStringLiteral("Start a new game of Askwright"));
    addItem(file, QStringLiteral("&Sound"), Qt::CTRL | Qt::Key_S, QString());
    file->actions().constLast()->setCheckable(true);
    file->actions().constLast()->setChecked(true);
    file->addSeparator();
    addItem(file, QStringLiteral("E&xit"), Qt::CTRL | Qt::Key_X, QStringLiteral("Exit Askwright"));

    QMenu *categories = window.menuBar()->addMenu(QStringLiteral("Categories"));
    categories->menuAction()->setVisible(false);
    for (const char *caption :
         {"Arts && Literature", "Entertainment", "Geography", "History", "Music", "Science", "Sports"}) {
        QAction *item = categories->addAction(QString::fromLatin1(caption));
        item->setCheckable(true);
        item->setEnabled(false);
    }

    QMenu *help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    addItem(help, QStringLiteral("&Contents"), Qt::Key_F1, QStringLiteral("Display the help contents screen"));
    addItem(help, QStringLiteral("&About"), QKeySequence(), QStringLiteral("Show program information"));
}

QGroupBox *addGroup(QWidget *parent, const QString &caption, const QRect &geometry, const QStringList &items)
{
    auto *group = new QGroupBox(caption, parent);
    group->setGeometry(geometry);
    auto *layout = new QVBoxLayout(group);
    layout->setContentsMargins(4, 2, 2, 2);
    layout->setSpacing(0);
    for (const QString &item : items)
        layout->addWidget(new QRadioButton(item, group));
    return group;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutes();
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Askwright v1.1"));
    window.setFont(font);
    addMenus(window);

    QDialog dialog(&window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog.setWindowTitle(QStringLiteral("Select a game type to play"));
    dialog.setFixedSize(296, 145);
    dialog.setFont(font);
    QGroupBox *type = addGroup(&dialog, QStringLiteral("Game Type"), {29, 17, 116, 72},
                               {QStringLiteral("Single Player"), QStringLiteral("Multiple Players")});
    QGroupBox *players = addGroup(&dialog, QStringLiteral("No. of players"), {178, 17, 94, 103},
                                  {QStringLiteral("2 Players"), QStringLiteral("3 Players"), QStringLiteral("4 Players")});
    type->findChild<QRadioButton *>()->setChecked(true);
    players->setEnabled(false);
    auto *play = new QPushButton(QStringLiteral("&Play"), &dialog);
    play->setGeometry(47, 108, 75, 25);
    play->setDefault(true);
    QObject::connect(play, &QPushButton::clicked, &dialog, &QDialog::accept);
    return dialog.exec();
}
