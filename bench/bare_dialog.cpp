// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of bench/startup.sh: the least a Qt Widgets program does to
// put a modal dialog on the screen, the way the game shows its first set-up
// dialog (exec()).

#include <QApplication>
#include <QDialog>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Bare dialog"));
    return dialog.exec();
}
