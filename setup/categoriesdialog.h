// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "category.h"

#include <QDialog>
#include <QList>

#include <array>
#include <memory>

namespace Ui {
class CategoriesDialog;
}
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
    ~CategoriesDialog() override;

    // What OK took: the categories ticked, in their order, and the questions
    // each gets.
    QList<Category> chosenCategories() const { return m_chosenCategories; }
    int questionsPerCategory() const { return m_questionsPerCategory; }

    int checkedCount() const { return m_checkedCount; }
    // The box of the category at `index` in the categories' order.
    QCheckBox *categoryBox(int index) const { return m_categoryBoxes.at(index); }
    // Unticks every box, as New Game does; each box that was ticked counts
    // itself off.
    void untickAll();

protected:
    void reject() override;
    void showEvent(QShowEvent *event) override;

private:
    void setUpFonts();
    void setUpCategoryBoxes();
    void setUpQuestionsField();
    void categoryToggled(bool ticked);
    void okClicked();
    QList<Category> tickedCategories() const;
    bool tablesHoldEnoughQuestions(const QList<Category> &categories, int questionsPerCategory);

    QuestionStore &m_store;
    std::unique_ptr<Ui::CategoriesDialog> m_ui;
    std::array<QCheckBox *, 7> m_categoryBoxes{};
    SpinEdit *m_questionsField;
    QPushButton *m_okButton;
    QList<Category> m_chosenCategories;
    int m_questionsPerCategory = 5;
    int m_checkedCount = 0;
};
