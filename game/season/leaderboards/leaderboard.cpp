/*
 * Fills a board row from a server list by fixed position, checking the length before the first
 * assignment so that a short list leaves the row unchanged.
 */
#include "game/season/leaderboards/leaderboard.h"

#include "engine/base/value.h"
#include "engine/base/value_list.h"

#include <stdexcept>

namespace Zarn {

void Leaderboard::UpdateFrom(const engine::ValueList& row) {
    if (row.Count() < 7)
        throw std::runtime_error("a top player of fewer than seven values");
    Exp = row[0].ToInt32();
    Medal = row[1].ToInt32();
    PlayerId = row[2].ToInt32();
    HasSMPrivilege = row[3].ToInt32() == 1;
    TeamId = row[4].ToInt32();
    UserAlias = row[5].ToString();
    VipTime = row[6].ToDouble();
}

} // namespace Zarn
