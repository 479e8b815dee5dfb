// SPDX-License-Identifier: GPL-3.0-or-later
#include "questionstore.h"

QuestionStore::QuestionStore(const TableLocations &locations)
    : m_table(locations)
{
}

QuestionTable &QuestionStore::open(Category category)
{
    m_table.close();
    m_table.setTableName(CategoryTableName(category));
    m_table.open();
    return m_table;
}

void QuestionStore::close()
{
    m_table.close();
}
