// SPDX-License-Identifier: GPL-3.0-or-later
#include "categoriesdialog.h"

#include "bevelpanel.h"
#include "categories.h"
#include "errorreport.h"
#include "gamesession.h"
#include "help.h"
#include "look.h"
#include "messagebox.h"
#include "questiondraw.h"
#include "questiontable.h"
#include "spinedit.h"
#include "wallpaper.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int CategoriesHelpContext = 12;
constexpr int RequiredCategories = 5;
// The first box starts below the group's frame line, which the style draws
// under the title; the boxes are as wide as the group's inside allows, for
// "Arts & Literature".
constexpr std::array<int, 7> CheckBoxTops = {19, 38, 59, 81, 102, 124, 145};
constexpr int CheckBoxWidth = 104;

QString displayed(QString caption)
{
    return caption.replace(QLatin1String("&&"), QLatin1String("&"));
}

// "History holds 3 questions.", and for a player's own table where it lies,
// so the players know which file to fill up.
QString shortfallLine(const TableShortfall &shortfall)
{
    const QString category = displayed(shortfall.caption);
    const QString count = shortfall.recordCount == 1
                              ? CategoriesDialog::tr("%1 holds 1 question").arg(category)
                              : CategoriesDialog::tr("%1 holds %2 questions").arg(category).arg(shortfall.recordCount);
    if (shortfall.origin == TableOrigin::Game)
        return count + QLatin1Char('.');
    return CategoriesDialog::tr("%1 in your table %2.").arg(count, QDir::toNativeSeparators(shortfall.path));
}
} // namespace

CategoriesDialog::CategoriesDialog(GameSession &session, const CategoryItems &categoryItems, const TableLocations &tables,
                               QWidget *parent)
    : QDialog(parent, FixedDialogFlags())
    , m_session(session)
    , m_categoryItems(categoryItems)
    , m_tables(tables)
{
    setObjectName(QStringLiteral("frmCategories"));
    setWindowTitle(tr("Categories and Questions"));
    setFixedSize(363, 206);
    setFont(SansFont(11));
    SetHelpContext(this, CategoriesHelpContext);

    Wallpaper *wallpaper = AddDialogWallpaper(this, QStringLiteral("categories-tile.png"));
    buildBackground(wallpaper);
    buildCategoryGroup(wallpaper);
    buildQuestionsField(wallpaper);

    m_btnOK = new QPushButton(QIcon(ImagePath(QStringLiteral("ok.png"))), tr("OK"), wallpaper);
    m_btnOK->setObjectName(QStringLiteral("btnOK"));
    m_btnOK->setGeometry(214, 163, 75, 25);
    m_btnOK->setDefault(true);
    SetHelpContext(m_btnOK, CategoriesHelpContext);
    connect(m_btnOK, &QPushButton::clicked, this, [this] { ReportErrors([this] { btnOKClick(); }); });
    m_checkBoxes.front()->setFocus();
}

// Every game's set-up starts at the first category, wherever the last
// game's left the focus (OK, most likely).
void CategoriesDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_checkBoxes.front()->setFocus();
}

void CategoriesDialog::buildBackground(QWidget *wallpaper)
{
    AddBevelPanel(wallpaper, {6, 7, 134, 189});
    AddBevelPanel(wallpaper, {152, 7, 199, 47});
    AddBevelPanel(wallpaper, {210, 158, 84, 35});
    BevelPanel *instructionPanel = AddBevelPanel(wallpaper, {173, 71, 155, 71});
    auto *instruction = new QLabel(
        tr("Choose your  5 categories and number of questions per category, then click the OK button"),
        instructionPanel);
    instruction->setGeometry(instructionPanel->rect().adjusted(6, 4, -6, -4));
    instruction->setAlignment(Qt::AlignCenter);
    instruction->setWordWrap(true);
    instruction->setFont(SerifFont(13, true, true));
    instruction->setStyleSheet(QStringLiteral("color: black"));
}

void CategoriesDialog::buildCategoryGroup(QWidget *wallpaper)
{
    auto *group = new QGroupBox(tr("Categories"), wallpaper);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(13, 13, 120, 173);
    group->setFont(SansFont(11, true));
    const QStringList captions = CategoryCaptions();
    for (int index = 0; index < int(m_checkBoxes.size()); ++index) {
        auto *box = new QCheckBox(captions.at(index), group);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(index + 1));
        box->setGeometry(13, CheckBoxTops.at(index), CheckBoxWidth, 17);
        box->setFont(SansFont(11));
        SetHelpContext(box, CategoriesHelpContext);
        connect(box, &QCheckBox::toggled, this, &CategoriesDialog::CheckBoxClick);
        m_checkBoxes.at(index) = box;
    }
}

void CategoriesDialog::buildQuestionsField(QWidget *wallpaper)
{
    auto *panel = new BevelPanel(wallpaper);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(159, 15, 185, 32);
    panel->setBevels(Bevel::Lowered, Bevel::Raised, 1);
    panel->setCaption(tr("  Questions per category"), Qt::AlignLeft);
    SetHelpContext(panel, CategoriesHelpContext);

    m_spnEditQuesPerCat = new SpinEdit(wallpaper);
    m_spnEditQuesPerCat->setObjectName(QStringLiteral("spnEditQuesPerCat"));
    m_spnEditQuesPerCat->setGeometry(284, 20, 53, 22);
    m_spnEditQuesPerCat->setRange(MinQuestionsPerCategory, MaxQuestionsPerCategory);
    m_spnEditQuesPerCat->setValue(5);
    m_spnEditQuesPerCat->setAccessibleName(tr("Questions per category"));
    SetHelpContext(m_spnEditQuesPerCat, CategoriesHelpContext);
}

void CategoriesDialog::CheckBoxClick(bool ticked)
{
    m_checkedCount += ticked ? 1 : -1;
}

void CategoriesDialog::untickAll()
{
    for (QCheckBox *box : m_checkBoxes)
        box->setChecked(false);
}

QStringList CategoriesDialog::tickedCaptions() const
{
    QStringList captions;
    const QStringList all = CategoryCaptions();
    for (int index = 0; index < int(m_checkBoxes.size()); ++index) {
        if (m_checkBoxes.at(index)->isChecked())
            captions.append(all.at(index));
    }
    return captions;
}

void CategoriesDialog::btnOKClick()
{
    if (m_checkedCount != RequiredCategories) {
        ShowMessage(MessageKind::Warning, tr("You must choose 5 categories"), CategoriesHelpContext, this);
        return;
    }
    const int questionsPerCategory = QuestionsPerCategoryFromText(m_spnEditQuesPerCat->text());
    if (!tablesHoldEnoughQuestions(tickedCaptions(), questionsPerCategory))
        return;
    for (int index = 0; index < int(m_checkBoxes.size()); ++index) {
        if (m_checkBoxes.at(index)->isChecked())
            m_categoryItems.at(index)->setChecked(true);
    }
    m_session.questionsPerCategory = questionsPerCategory;
    accept();
}

// A game asks every chosen category for the same number of different
// questions; a table that holds fewer could never supply them, so the
// players learn it here and can choose again.
bool CategoriesDialog::tablesHoldEnoughQuestions(const QStringList &captions, int questionsPerCategory)
{
    QuestionTable table(m_tables);
    const QList<TableShortfall> shortfalls = FindShortTables(table, captions, questionsPerCategory);
    if (shortfalls.isEmpty())
        return true;
    QString text = tr("There are not enough questions for %1 questions per category:").arg(questionsPerCategory);
    for (const TableShortfall &shortfall : shortfalls)
        text += QStringLiteral("\r\n") + shortfallLine(shortfall);
    text += QStringLiteral("\r\n\r\n") + tr("Choose fewer questions per category or other categories.");
    ShowMessage(MessageKind::Warning, text, CategoriesHelpContext, this);
    return false;
}

void CategoriesDialog::reject()
{
    // A game cannot start without its categories: Escape does not close this.
}
