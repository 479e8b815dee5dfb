// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class AboutBox;
}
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
    ~AboutBox() override;

    Banner *banner() const { return m_credits; }
    static QStringList creditLines();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void setUpLooks();

    Media &m_media;
    std::unique_ptr<Ui::AboutBox> m_ui;
    Banner *m_credits;
    QPushButton *m_okButton;
};
