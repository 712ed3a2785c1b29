/*
 * Makes the signed-in player's team the owner of one territory war region, by rewriting that
 * region's record and publishing the war.
 */
#include "tools/drive/walk_driver.h"

#include "services/game/game_call.h"
#include "services/game/teams/team_calls.h"
#include "services/game/world/territory/territory_war.h"

#include <fmt/format.h>

namespace walks {

std::int32_t WalkDriver::SeedRegion(std::int32_t regionId) {
    std::int32_t seeded = 0;
    RunOnSignedInPlayer("seed_region", [&](Zarn::Services::GameCall& call) {
        Zarn::Services::TeamStore teams = Zarn::Services::TeamCalls::Store(call);
        const auto mine = Zarn::Services::TeamCalls::FindMine(call, teams);
        if (!mine)
            throw WalkFailure("seed_region: the account is in no squadron");
        Zarn::Services::TerritoryWar war(call.Server());
        // The record is fetched after this call, so the edits below land on the state that
        // advancing leaves.
        war.Advance();
        auto record = war.Record(regionId);
        if (!record)
            throw WalkFailure(fmt::format("seed_region: the war has no region {}", regionId));
        record->owner = mine->team.id;
        record->tTime = war.Now();
        record->abandonTeam = 0;
        record->abandonSeq = 0;
        war.Save(*record);
        war.Publish(nullptr);
        seeded = regionId;
    });
    // Both failures leave by exception, so a normal return gives regionId back, or 0 if the
    // callback never ran.
    return seeded;
}

} // namespace walks
