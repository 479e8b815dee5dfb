// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSpinBox>

// A number field with arrows that lets the player type any text: a number
// outside the range becomes the nearer bound and any other text the lowest
// value once the field is left or Enter is pressed. (A plain QSpinBox
// refuses the keystroke instead, so "50" could not even be typed.)
class SpinEdit : public QSpinBox
{
    Q_OBJECT

public:
    explicit SpinEdit(QWidget *parent = nullptr);

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
};
