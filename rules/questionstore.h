// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "category.h"
#include "questiontable.h"
#include "tablelocations.h"
#include "tableversion.h"

// The game's questions: where each category's table is found, the one table
// open at a time, and what is known of each table file (its record count,
// its version). Made once at start-up and passed to whatever reads
// questions, so what was learnt of a file is learnt once per run.
class QuestionStore
{
public:
    explicit QuestionStore(const TableLocations &locations);

    const TableLocations &locations() const { return m_table.locations(); }
    TableLocations &locations() { return m_table.locations(); }

    // Opens the table of `category`, closing the one open before. A table
    // that cannot be opened raises StoreError.
    QuestionTable &open(Category category);
    void close();
    // The open table.
    QuestionTable &table() { return m_table; }
    // The version of the open table, for the memory of asked questions.
    TableVersion version() { return TableVersion::of(m_table); }

private:
    QuestionTable m_table;
};
