// SPDX-License-Identifier: GPL-3.0-or-later
#include "radiogroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

RadioGroup::RadioGroup(const QString &caption, QWidget *parent)
    : RadioGroup(parent)
{
    setTitle(caption);
}

RadioGroup::RadioGroup(QWidget *parent)
    : QGroupBox(parent)
    , m_buttons(new QButtonGroup(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 2, 2); // room for the longest item in the narrow groups
    layout->setSpacing(0);
    connect(m_buttons, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked)
            return;
        updateTabStop();
        Q_EMIT itemClicked(id);
    });
}

void RadioGroup::setItems(const QStringList &items)
{
    // The same number of items keeps the buttons, and with them their place
    // in the window's Tab order.
    if (items.size() == count()) {
        setItemIndex(-1);
        for (int index = 0; index < count(); ++index)
            setItemText(index, items.at(index));
        return;
    }
    while (count() > 0)
        removeItem(count() - 1);
    for (const QString &item : items)
        appendItem(item);
}

void RadioGroup::appendItem(const QString &item)
{
    auto *button = new QRadioButton(item, this);
    button->setFont(font());
    button->setFocusPolicy(Qt::StrongFocus);
    layout()->addWidget(button);
    m_buttons->addButton(button, count());
    m_radios.append(button);
    m_items.append(item);
    updateTabStop();
}

void RadioGroup::removeItem(int index)
{
    if (index == itemIndex())
        setItemIndex(-1);
    // Removing an item destroys its button at once.
    const std::unique_ptr<QRadioButton> removed(m_radios.takeAt(index));
    m_buttons->removeButton(removed.get());
    m_items.removeAt(index);
    // Renumber the buttons behind it so ids keep matching item indexes.
    for (int i = index; i < count(); ++i)
        m_buttons->setId(m_radios.at(i), i);
    updateTabStop();
}

void RadioGroup::setItemText(int index, const QString &item)
{
    m_items[index] = item;
    button(index)->setText(item);
}

int RadioGroup::itemIndex() const
{
    return m_buttons->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    if (index < 0 || index >= count()) {
        // An exclusive group cannot uncheck its last checked button.
        m_buttons->setExclusive(false);
        if (QAbstractButton *checked = m_buttons->checkedButton())
            checked->setChecked(false);
        m_buttons->setExclusive(true);
        updateTabStop();
        return;
    }
    button(index)->setChecked(true);
}

QRadioButton *RadioGroup::button(int index) const
{
    return m_radios.value(index);
}

// Qt moves the Tab stop of a group only when a button takes the focus, so a
// selection the program makes (a new game selects "Single Player") would
// leave the stop on the item chosen before: Tab would land there while
// another item is selected. Only the selected button takes Tab; the others
// still take clicks and the arrow keys.
void RadioGroup::updateTabStop()
{
    const int stop = std::max(itemIndex(), 0);
    for (int i = 0; i < count(); ++i)
        m_radios.at(i)->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
}
