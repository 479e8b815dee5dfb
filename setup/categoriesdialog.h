// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "category.h"

#include <QDialog>
#include <QList>

#include <array>

class QuestionStore;
class SpinEdit;
class QCheckBox;
class QPushButton;

// The second set-up dialog: exactly five of the seven categories, and how
// many questions each gets. OK takes the choice only when every chosen
// category's table holds that many questions.
class CategoriesDialog : public QDialog
{
    Q_OBJECT

public:
    CategoriesDialog(QuestionStore &store, QWidget *parent = nullptr);

    // What OK took: the categories ticked, in their order, and the questions
    // each gets.
    QList<Category> chosenCategories() const { return m_chosenCategories; }
    int questionsPerCategory() const { return m_questionsPerCategory; }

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
    QList<Category> tickedCategories() const;
    bool tablesHoldEnoughQuestions(const QList<Category> &categories, int questionsPerCategory);

    QuestionStore &m_store;
    QList<Category> m_chosenCategories;
    int m_questionsPerCategory = 5;
    std::array<QCheckBox *, 7> m_checkBoxes{};
    SpinEdit *m_spnEditQuesPerCat = nullptr;
    QPushButton *m_btnOK = nullptr;
    int m_checkedCount = 0;
};
