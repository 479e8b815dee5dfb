// SPDX-License-Identifier: GPL-3.0-or-later
#include "messagebox.h"

#include "help.h"
#include "look.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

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

} // namespace

bool ShowMessage(MessageKind kind, const QString &text, int helpContext, QWidget *parent)
{
    const BoxStyle style = styleOf(kind);
    if (!parent)
        parent = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    QMessageBox box(style.icon, style.caption, QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")),
                    QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    SetHelpContext(&box, helpContext);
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
