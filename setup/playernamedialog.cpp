// SPDX-License-Identifier: GPL-3.0-or-later
#include "playernamedialog.h"

#include "bevelpanel.h"
#include "gamesession.h"
#include "help.h"
#include "look.h"
#include "wallpaper.h"

#include <QGroupBox>
#include <QIcon>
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

QLabel *addPromptPanel(QWidget *wallpaper)
{
    auto *prompt = new BevelPanel(wallpaper);
    prompt->setGeometry(12, 16, 283, 39);
    prompt->setBevels(Bevel::Lowered, Bevel::Raised, 1);
    auto *player = new QLabel(prompt);
    player->setObjectName(QStringLiteral("lblPlayer"));
    player->setGeometry(9, 12, 94, 16);
    player->setFont(SansFont(11, true));
    player->setTextFormat(Qt::PlainText);
    auto *instruction = new QLabel(QObject::tr("Enter your first name in the edit box and click OK"), prompt);
    instruction->setGeometry(110, 7, 166, 26);
    instruction->setWordWrap(true);
    instruction->setFont(SansFont(11, true));
    return player;
}
} // namespace

PlayerNameDialog::PlayerNameDialog(QWidget *parent)
    : QDialog(parent, FixedDialogFlags())
{
    setObjectName(QStringLiteral("frmPlayerName"));
    setWindowTitle(tr("Player Name Entry"));
    setFixedSize(304, 176);
    setFont(SansFont(11));
    SetHelpContext(this, HelpTopic::PlayerNames);

    Wallpaper *wallpaper = AddDialogWallpaper(this, QStringLiteral("playername-tile.png"));
    SetHelpContext(wallpaper, HelpTopic::PlayerNames);
    AddBevelPanel(wallpaper, {5, 9, 297, 52});
    AddBevelPanel(wallpaper, {7, 81, 200, 73});
    AddBevelPanel(wallpaper, {216, 104, 86, 35});
    m_lblPlayer = addPromptPanel(wallpaper);

    auto *group = new QGroupBox(tr("Player Name"), wallpaper);
    group->setGeometry(15, 89, 185, 58);
    group->setFont(SansFont(11, true));
    SetHelpContext(group, HelpTopic::PlayerNames);
    m_edtPlayerName = new QLineEdit(group);
    m_edtPlayerName->setObjectName(QStringLiteral("edtPlayerName"));
    m_edtPlayerName->setGeometry(9, 24, 158, 21);
    m_edtPlayerName->setFont(SansFont(11));
    m_edtPlayerName->setValidator(new CharacterLimit(MaxNameLength, m_edtPlayerName));
    SetHelpContext(m_edtPlayerName, HelpTopic::PlayerNames);

    m_btnOK = new QPushButton(QIcon(ImagePath(QStringLiteral("ok.png"))), tr("OK"), wallpaper);
    m_btnOK->setObjectName(QStringLiteral("btnOK"));
    m_btnOK->setGeometry(221, 109, 75, 25);
    m_btnOK->setDefault(true);
    SetHelpContext(m_btnOK, HelpTopic::PlayerNames);
    connect(m_btnOK, &QPushButton::clicked, this, &PlayerNameDialog::btnOKClick);
}

void PlayerNameDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void PlayerNameDialog::FormShow()
{
    m_nameEntryIndex = 1;
    m_names.clear();
    promptForName();
    m_edtPlayerName->clear();
    m_edtPlayerName->setFocus();
}

void PlayerNameDialog::btnOKClick()
{
    const QString name = m_edtPlayerName->text();
    m_edtPlayerName->clear();
    // The next name goes into the field, also after a click on OK has taken
    // the focus to the button.
    m_edtPlayerName->setFocus(Qt::OtherFocusReason);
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
    m_lblPlayer->setText(PlayerLabel(m_nameEntryIndex));
    m_edtPlayerName->setAccessibleName(tr("First name of %1").arg(PlayerLabel(m_nameEntryIndex)));
}

void PlayerNameDialog::reject()
{
    // Every player needs a name: Escape does not close this.
}
