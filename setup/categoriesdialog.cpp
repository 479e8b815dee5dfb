// SPDX-License-Identifier: GPL-3.0-or-later
#include "categoriesdialog.h"

#include "errorreport.h"
#include "gamesession.h"
#include "look.h"
#include "messagebox.h"
#include "questiondraw.h"
#include "ui_categoriesdialog.h"

#include <QCheckBox>
#include <QPushButton>

namespace {
constexpr int RequiredCategories = 5;

QString displayed(QString caption)
{
    return caption.replace(QLatin1String("&&"), QLatin1String("&"));
}

// "History holds 3 questions.", and for a player's own table where it lies,
// so the players know which file to fill up.
QString shortfallLine(const TableShortfall &shortfall)
{
    const QString category = displayed(CategoryCaption(shortfall.category));
    // English has its singular written out, so the game needs no English
    // translation; the other languages take their plural forms from %n.
    const QString count = shortfall.recordCount == 1
                              ? CategoriesDialog::tr("%1 holds 1 question").arg(category)
                              : CategoriesDialog::tr("%1 holds %n questions", nullptr, shortfall.recordCount).arg(category);
    if (shortfall.origin == TableOrigin::Game)
        return count + QLatin1Char('.');
    return CategoriesDialog::tr("%1 in your table %2.").arg(count, QDir::toNativeSeparators(shortfall.path));
}
} // namespace

CategoriesDialog::CategoriesDialog(QuestionStore &store, QWidget *parent)
    : QDialog(parent, FixedDialogFlags())
    , m_store(store)
    , m_ui(std::make_unique<Ui::CategoriesDialog>())
{
    // The game's sans serif is mapped at run time, so it comes from code;
    // set first, the controls take it as they are made.
    setFont(SansFont(11));
    m_ui->setupUi(this);
    KeepUnnamed({m_ui->categoriesPanel, m_ui->questionsPanel, m_ui->okPanel, m_ui->instructionPanel,
                 m_ui->instructionLabel});
    m_ui->Wallpaper1->setWallpaperFile(ImagePath(QStringLiteral("categories-tile.png")));
    m_okButton = m_ui->btnOK;
    setUpFonts();
    setUpCategoryBoxes();
    setUpQuestionsField();
    connect(m_okButton, &QPushButton::clicked, this, [this] { ReportErrors([this] { okClicked(); }); });
    m_categoryBoxes.front()->setFocus();
}

CategoriesDialog::~CategoriesDialog() = default;

// Every game's set-up starts at the first category, wherever the last
// game's left the focus (OK, most likely).
void CategoriesDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_categoryBoxes.front()->setFocus();
}

void CategoriesDialog::setUpFonts()
{
    m_ui->instructionLabel->setFont(SerifFont(13, true, true));
    m_ui->GroupBox1->setFont(SansFont(11, true));
}

// The boxes show the categories in their order on the board; the group's
// bold title is not theirs.
void CategoriesDialog::setUpCategoryBoxes()
{
    m_categoryBoxes = {m_ui->CheckBox1, m_ui->CheckBox2, m_ui->CheckBox3, m_ui->CheckBox4,
                       m_ui->CheckBox5, m_ui->CheckBox6, m_ui->CheckBox7};
    const QList<Category> categories = AllCategories();
    for (int index = 0; index < int(m_categoryBoxes.size()); ++index) {
        QCheckBox *box = m_categoryBoxes.at(index);
        box->setText(CategoryCaption(categories.at(index)));
        box->setFont(SansFont(11));
        connect(box, &QCheckBox::toggled, this, &CategoriesDialog::categoryToggled);
    }
}

void CategoriesDialog::setUpQuestionsField()
{
    m_questionsField = m_ui->spnEditQuesPerCat;
    m_questionsField->setRange(MinQuestionsPerCategory, MaxQuestionsPerCategory);
    m_questionsField->setValue(m_questionsPerCategory);
}

void CategoriesDialog::categoryToggled(bool ticked)
{
    m_checkedCount += ticked ? 1 : -1;
}

void CategoriesDialog::untickAll()
{
    for (QCheckBox *box : m_categoryBoxes)
        box->setChecked(false);
}

QList<Category> CategoriesDialog::tickedCategories() const
{
    QList<Category> ticked;
    const QList<Category> all = AllCategories();
    for (int index = 0; index < int(m_categoryBoxes.size()); ++index) {
        if (m_categoryBoxes.at(index)->isChecked())
            ticked.append(all.at(index));
    }
    return ticked;
}

void CategoriesDialog::okClicked()
{
    if (m_checkedCount != RequiredCategories) {
        ShowMessage(MessageKind::Warning, tr("You must choose 5 categories"), HelpTopic::Categories, this);
        return;
    }
    const int questionsPerCategory = QuestionsPerCategoryFromText(m_questionsField->text());
    const QList<Category> ticked = tickedCategories();
    if (!tablesHoldEnoughQuestions(ticked, questionsPerCategory))
        return;
    m_chosenCategories = ticked;
    m_questionsPerCategory = questionsPerCategory;
    accept();
}

// A game asks every chosen category for the same number of different
// questions; a table that holds fewer could never supply them, so the
// players learn it here and can choose again.
bool CategoriesDialog::tablesHoldEnoughQuestions(const QList<Category> &categories, int questionsPerCategory)
{
    const QList<TableShortfall> shortfalls = FindShortTables(m_store, categories, questionsPerCategory);
    if (shortfalls.isEmpty())
        return true;
    QString text = tr("There are not enough questions for %1 questions per category:").arg(questionsPerCategory);
    for (const TableShortfall &shortfall : shortfalls)
        text += QStringLiteral("\r\n") + shortfallLine(shortfall);
    text += QStringLiteral("\r\n\r\n") + tr("Choose fewer questions per category or other categories.");
    ShowMessage(MessageKind::Warning, text, HelpTopic::Categories, this);
    return false;
}

void CategoriesDialog::reject()
{
    // A game cannot start without its categories: Escape does not close this.
}
