// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A one-line label for texts the players choose, such as their names: a text
// wider than the label is cut at its end with "…", and the whole text is
// then the label's tool tip. text() always holds the whole text, whoever set
// it, so the game and screen readers deal with the name as entered; only
// the painting is cut. (QLabel itself has no way to elide.)
class FittedLabel : public QLabel {
    Q_OBJECT

public:
    explicit FittedLabel(QWidget *parent = nullptr);

    // What the label shows: the whole text, or as much as fits followed by "…".
    QString shownText() const;
    bool isElided() const { return shownText() != text(); }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textArea() const;
};
