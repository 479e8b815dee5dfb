// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a player's table in the player's question folder,
// under any letter case of its name: the start-up's resolution either takes
// it as a playable table or refuses it with a reason and falls back to the
// game's own, and either way the game starts with every category.

#include "fuzzsupport.h"

#include "gamesession.h"
#include "questiontable.h"
#include "tablecheck.h"
#include "tablelocations.h"

namespace {

// The game starts: every category's table opens (the start-up check), and
// History's, the one the input may replace, holds enough for a game.
void checkGameStarts(const TableLocations &locations)
{
    QuestionTable table(locations);
    FUZZ_CHECK(CheckQuestionTables(table).passed, QStringLiteral("the start-up check fails"));
    table.setTableName(QStringLiteral("History.db"));
    try {
        table.open();
        FUZZ_CHECK(table.recordCount() >= MinQuestionsPerCategory,
                   QStringLiteral("%1 holds %2 questions").arg(table.filePath()).arg(table.recordCount()));
    } catch (const StoreError &error) {
        FUZZ_CHECK(false, error.message());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    EmptyFuzzFolder();
    QDir user = FuzzFolder();
    const QString subfolder = FreshName(QStringLiteral("questions"), QString());
    FUZZ_CHECK(user.mkdir(subfolder) && user.cd(subfolder), subfolder);
    const QString path = user.filePath(CasedName(QStringLiteral("history.db"), data[0]));
    WriteBytes(path, Bytes(data + 1, size - 1));

    TableLocations locations(GameTablesFolder());
    locations.addFolder(user, TableOrigin::User);
    const QList<RefusedTable> refused = RefuseUnplayableTables(locations);
    const TableLocation history = locations.locate(QStringLiteral("History.db"));
    if (refused.isEmpty()) {
        FUZZ_CHECK(history.origin == TableOrigin::User && history.path == path, history.path);
    } else {
        FUZZ_CHECK(refused.size() == 1 && refused.first().path == path && !refused.first().reason.isEmpty(),
                   refused.first().path + QStringLiteral(": ") + refused.first().reason);
        FUZZ_CHECK(history.origin == TableOrigin::Game, history.path);
    }
    checkGameStarts(locations);
    return 0;
}
