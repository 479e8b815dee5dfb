// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include "tablelocations.h"

#include <QDir>

#include <array>

struct GameSession;
class SpinEdit;
class QAction;
class QCheckBox;
class QPushButton;

// The second set-up dialog: exactly five of the seven categories, and how
// many questions each gets. OK records the choice as the check marks of the
// main window's hidden category items and in the game session.
class CategoriesDialog : public QDialog
{
    Q_OBJECT

public:
    using CategoryItems = std::array<QAction *, 7>;

    CategoriesDialog(GameSession &session, const CategoryItems &categoryItems, const TableLocations &tables,
                   QWidget *parent = nullptr);

    int checkedCount() const { return m_checkedCount; }
    QCheckBox *checkBox(int index) const { return m_checkBoxes.at(index); }
    // Unticks every box, as New Game does; each box that was ticked counts
    // itself off.
    void untickAll();

protected:
    void reject() override;
    void showEvent(QShowEvent *event) override;

private:
    void buildBackground(QWidget *wallpaper);
    void buildCategoryGroup(QWidget *wallpaper);
    void buildQuestionsField(QWidget *wallpaper);
    void CheckBoxClick(bool ticked);
    void btnOKClick();
    QStringList tickedCaptions() const;
    bool tablesHoldEnoughQuestions(const QStringList &captions, int questionsPerCategory);

    GameSession &m_session;
    CategoryItems m_categoryItems;
    TableLocations m_tables;
    std::array<QCheckBox *, 7> m_checkBoxes{};
    SpinEdit *m_spnEditQuesPerCat = nullptr;
    QPushButton *m_btnOK = nullptr;
    int m_checkedCount = 0;
};
