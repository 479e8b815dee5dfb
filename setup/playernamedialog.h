// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

namespace Ui {
class PlayerNameDialog;
}
class QLabel;
class QLineEdit;
class QPushButton;

// The third set-up dialog: asks each player of the new game for a first
// name in turn and closes by itself once the last one is in.
class PlayerNameDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MaxNameLength = 11;

    explicit PlayerNameDialog(QWidget *parent = nullptr);
    ~PlayerNameDialog() override;

    // How many names the next showing asks for.
    void setPlayerCount(int playerCount) { m_playerCount = playerCount; }
    // The names given, one per player in turn.
    QStringList names() const { return m_names; }

    int nameEntryIndex() const { return m_nameEntryIndex; }

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;

private:
    void setUpFonts();
    void setUpNameField();
    void startOver();
    void okClicked();
    void promptForName();

    std::unique_ptr<Ui::PlayerNameDialog> m_ui;
    int m_playerCount = 1;
    QStringList m_names;
    QLabel *m_promptLabel;
    QLineEdit *m_nameField;
    QPushButton *m_okButton;
    int m_nameEntryIndex = 1;
};
