// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A captioned group of radio buttons, one per item, of which at most one is
// selected; "no selection" is index -1. Items are captions: "&" marks an
// accelerator letter and "&&" stands for a plain "&". As on every desktop,
// the group is one stop of the Tab key, at its selected item (the first when
// none is), and the arrow keys move the selection within it.
class RadioGroup : public QGroupBox
{
    Q_OBJECT
    // For the windows' forms, which give a group its caption (title) and its
    // items after every control is made.
    Q_PROPERTY(QStringList items READ items WRITE setItems)

public:
    explicit RadioGroup(QWidget *parent = nullptr);
    explicit RadioGroup(const QString &caption, QWidget *parent = nullptr);

    void setItems(const QStringList &items);
    void appendItem(const QString &item);
    void removeItem(int index);
    void setItemText(int index, const QString &item);
    QStringList items() const { return m_items; }
    int count() const { return int(m_items.size()); }

    int itemIndex() const;
    void setItemIndex(int index);
    QRadioButton *button(int index) const;

Q_SIGNALS:
    // The user or the program changed the selection to `index`.
    void itemClicked(int index);

private:
    void updateTabStop();

    QButtonGroup *m_buttons;
    QList<QRadioButton *> m_radios; // owned as children, in item order
    QStringList m_items;
};
