// SPDX-License-Identifier: GPL-3.0-or-later
#include "setupsteps.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

SetupAnswers Setup(int players, const QList<int> &categories, const QString &questionsPerCategory,
                const QStringList &names)
{
    SetupAnswers setup;
    setup.players = players;
    setup.categories = categories;
    setup.questionsPerCategory = questionsPerCategory;
    setup.names = names;
    return setup;
}

QList<ModalDriver::Step> SetupSteps(const SetupAnswers &setup, QStringList *log)
{
    QList<ModalDriver::Step> steps;
    steps.append([setup, log](QWidget *dialog) {
        log->append(dialog->objectName());
        if (setup.onGameType)
            setup.onGameType(dialog);
        if (setup.players > 1) {
            auto *type = dialog->findChild<QWidget *>(QStringLiteral("radioGrpType"));
            type->findChildren<QRadioButton *>().at(1)->click();
            auto *players = dialog->findChild<QWidget *>(QStringLiteral("radioGrpPlayers"));
            players->findChildren<QRadioButton *>().at(setup.players - 2)->click();
        }
        Click(dialog, QStringLiteral("btnPlay"));
    });
    steps.append([setup, log](QWidget *dialog) {
        log->append(dialog->objectName());
        for (int index : setup.categories)
            dialog->findChild<QCheckBox *>(QStringLiteral("CheckBox%1").arg(index + 1))->setChecked(true);
        auto *field = dialog->findChild<QSpinBox *>(QStringLiteral("spnEditQuesPerCat"));
        field->findChild<QLineEdit *>()->setText(setup.questionsPerCategory);
        Click(dialog, QStringLiteral("btnOK"));
    });
    steps.append([setup, log](QWidget *dialog) {
        log->append(dialog->objectName());
        QPointer<QLineEdit> edit = dialog->findChild<QLineEdit *>(QStringLiteral("edtPlayerName"));
        QPointer<QAbstractButton> ok = dialog->findChild<QAbstractButton *>(QStringLiteral("btnOK"));
        if (!edit || !ok) {
            // A step that met another window than it was armed for.
            ModalDriver::failAt(dialog, QStringLiteral("%1 has no name field").arg(DescribeWindow(dialog)));
            return;
        }
        const QStringList names = setup.names;
        Later([edit, ok, names] {
            for (const QString &name : names) {
                if (!edit || !ok)
                    return;
                edit->setText(name);
                ok->click();
            }
        });
    });
    return steps;
}

QStringList SetupWindowNames()
{
    return {QStringLiteral("frmGameType"), QStringLiteral("frmCategories"), QStringLiteral("frmPlayerName")};
}

void AddSetupSteps(ModalDriver &driver, const SetupAnswers &setup)
{
    const QStringList windows = SetupWindowNames();
    QList<ModalDriver::Step> steps = SetupSteps(setup, &driver.log);
    for (int index = 0; index < steps.size(); ++index)
        driver.then(windows.at(index), std::move(steps[index]));
}
