// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

struct GameSession;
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

    explicit PlayerNameDialog(GameSession &session, QWidget *parent = nullptr);

    int nameEntryIndex() const { return m_nameEntryIndex; }

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;

private:
    void FormShow();
    void btnOKClick();
    void promptForName();

    GameSession &m_session;
    QLabel *m_lblPlayer;
    QLineEdit *m_edtPlayerName;
    QPushButton *m_btnOK;
    int m_nameEntryIndex = 1;
};
