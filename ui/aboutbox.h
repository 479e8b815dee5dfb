// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class Media;
class Banner;
class QPushButton;

// Help > About: the program's icon, name and credits that scroll without
// end, with the about cue as it opens.
class AboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit AboutBox(Media &media, QWidget *parent = nullptr);

    Banner *banner() const { return m_banner; }
    static QStringList creditLines();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void FormShow();
    void OKButtonClick();

    Media &m_media;
    Banner *m_banner;
    QPushButton *m_okButton;
};
