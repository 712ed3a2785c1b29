/*
 * Lets a walk act on a signed-in player's record directly through the game's own service code.
 * Each method hands RunOnSignedInPlayer a step name and a callback, and the callback does its work
 * on the GameCall it receives. Results come back through locals captured by reference, so they are
 * read only after that call has returned.
 */
#include "tools/drive/walk_driver.h"

#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/league/league_calls.h"
#include "services/game/missions/battle/activity_battles.h"
#include "services/game/teams/team_chest_cycle.h"

#include "engine/base/json.h"

#include <fmt/format.h>

namespace walks {

engine::ValueDict WalkDriver::CallServerMethod(const std::string& method, std::vector<engine::Value> args,
                                               std::int64_t playerId) {
    // The name is looked up before any player is involved, so a misspelt method fails the walk
    // without running anything.
    const Zarn::Services::GameMethods::Method* found = Zarn::Services::GameMethods::Find(method);
    if (found == nullptr)
        throw WalkFailure(fmt::format("server_call: the server has no method \"{}\"", method));
    engine::ValueDict reply;
    // Carries a refusal out of the callback, so the walk fails only after RunOnSignedInPlayer has
    // finished with the restored record. Empty means accepted: the formatted text contains at
    // least the code part, so a refusal with an empty message still counts.
    std::string refusal;
    RunOnSignedInPlayer(
        "server_call",
        [&](Zarn::Services::GameCall& call) {
            // A refusal changes nothing, as on the server: the record is put back as it was.
            const Zarn::Services::PlayerRecord before = call.Player();
            try {
                found->handler(call);
                reply = call.Reply();
            } catch (const Zarn::Services::GameFailure& failure) {
                refusal = fmt::format("{} (code {})", failure.message, failure.code);
                call.SetPlayer(before);
            }
        },
        playerId, std::move(args));
    if (!refusal.empty())
        throw WalkFailure(fmt::format("server_call {}: the server refused: {}", method, refusal));
    return reply;
}

void WalkDriver::SeedPvpKills(std::int32_t kills) {
    RunOnSignedInPlayer("seed_pvp_kills", [&](Zarn::Services::GameCall& call) {
        // Builds the smallest battle status the count needs: 5 kills give
        // {"Self":"1","Players":{"1":{"k":5}}}, where Self names the key of the player's own
        // entry.
        const engine::Value status =
            engine::Json::Parse(R"({"Self":"1","Players":{"1":{"k":)" + std::to_string(kills) + "}}}");
        Zarn::Services::TeamChestCycle::CountBattle(call, *status.AsDict(), 1);
    });
}

std::int32_t WalkDriver::SeedLeagueBattle(bool won, std::int64_t playerId) {
    std::int32_t score = 0;
    RunOnSignedInPlayer(
        "seed_league_battle",
        [&](Zarn::Services::GameCall& call) { score = Zarn::Services::LeagueCalls::CountQualifying(call, won); },
        playerId);
    return score;
}

void WalkDriver::SeedActivityBattle(std::int32_t gameMode, std::int32_t actMode, bool won) {
    RunOnSignedInPlayer("seed_activity_battle", [&](Zarn::Services::GameCall& call) {
        Zarn::Services::ActivityBattles::CountBattle(call, gameMode, actMode, won);
    });
}

} // namespace walks
