// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class SplashScreen;
}

// The window on screen while the game checks its question tables.
class SplashScreen : public QWidget
{
    Q_OBJECT

public:
    explicit SplashScreen(QWidget *parent = nullptr);
    ~SplashScreen() override;

    // Shows the window and paints it at once: no event loop runs yet.
    void showNow();

private:
    void setUpFrame();
    void setUpTexts();

    std::unique_ptr<Ui::SplashScreen> m_ui;
};
