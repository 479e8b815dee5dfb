// SPDX-License-Identifier: GPL-3.0-or-later
#include "playernamedialog.h"

#include "gamesession.h"
#include "look.h"
#include "ui_playernamedialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBoundaryFinder>
#include <QValidator>

namespace {

// Limits a text to a number of characters as a reader counts them, so a
// name of accented letters or emoji gets as many as one of plain letters.
class CharacterLimit : public QValidator
{
public:
    CharacterLimit(int limit, QObject *parent)
        : QValidator(parent)
        , m_limit(limit)
    {
    }

    State validate(QString &input, int &) const override
    {
        return characterCount(input) <= m_limit ? Acceptable : Invalid;
    }

private:
    static int characterCount(const QString &text)
    {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        int count = 0;
        while (finder.toNextBoundary() > 0)
            ++count;
        return count;
    }

    int m_limit;
};

} // namespace

PlayerNameDialog::PlayerNameDialog(QWidget *parent)
    : QDialog(parent, FixedDialogFlags())
    , m_ui(std::make_unique<Ui::PlayerNameDialog>())
{
    // The game's sans serif is mapped at run time, so it comes from code;
    // set first, the controls take it as they are made.
    setFont(SansFont(11));
    m_ui->setupUi(this);
    KeepUnnamed({m_ui->promptFramePanel, m_ui->namePanel, m_ui->okPanel, m_ui->promptPanel,
                 m_ui->instructionLabel, m_ui->nameGroup});
    m_ui->Wallpaper1->setWallpaperFile(ImagePath(QStringLiteral("playername-tile.png")));
    m_promptLabel = m_ui->lblPlayer;
    m_nameField = m_ui->edtPlayerName;
    m_okButton = m_ui->btnOK;
    setUpFonts();
    setUpNameField();
    connect(m_okButton, &QPushButton::clicked, this, &PlayerNameDialog::okClicked);
}

PlayerNameDialog::~PlayerNameDialog() = default;

// The prompt and the group's title are bold; the name typed is not.
void PlayerNameDialog::setUpFonts()
{
    m_promptLabel->setFont(SansFont(11, true));
    m_ui->instructionLabel->setFont(SansFont(11, true));
    m_ui->nameGroup->setFont(SansFont(11, true));
    m_nameField->setFont(SansFont(11));
}

void PlayerNameDialog::setUpNameField()
{
    m_nameField->setValidator(new CharacterLimit(MaxNameLength, m_nameField));
}

void PlayerNameDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    startOver();
}

// Every showing asks for the names from the first player on.
void PlayerNameDialog::startOver()
{
    m_nameEntryIndex = 1;
    m_names.clear();
    promptForName();
    m_nameField->clear();
    m_nameField->setFocus();
}

void PlayerNameDialog::okClicked()
{
    const QString name = m_nameField->text();
    m_nameField->clear();
    // The next name goes into the field, also after a click on OK has taken
    // the focus to the button.
    m_nameField->setFocus(Qt::OtherFocusReason);
    // A name of nothing but spaces would be a blank player on the board;
    // any other name is kept as typed, spaces and all.
    if (name.trimmed().isEmpty())
        return;
    m_names.append(name);
    if (m_nameEntryIndex >= m_playerCount) {
        accept();
        return;
    }
    ++m_nameEntryIndex;
    promptForName();
}

// The prompt names the player whose name is asked; a screen reader hears it
// with the edit field, which has no caption of its own.
void PlayerNameDialog::promptForName()
{
    m_promptLabel->setText(PlayerLabel(m_nameEntryIndex));
    m_nameField->setAccessibleName(tr("First name of %1").arg(PlayerLabel(m_nameEntryIndex)));
}

void PlayerNameDialog::reject()
{
    // Every player needs a name: Escape does not close this.
}
