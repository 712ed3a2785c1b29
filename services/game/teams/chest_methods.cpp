// The squadron chest: its weekly cycle (`TeamChestCycle`), the battles' kills counted for it, the
// cycle in every team record, and "MapLogic:ReceiveTeamPvpBonus", the claim of the settled chest.
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/mail/battle_record_keeper.h"
#include "services/game/profile_json.h"
#include "services/game/store/server_wallet.h"
#include "services/game/teams/team_calls.h"
#include "services/game/teams/team_chest_cycle.h"
#include "services/game/teams/team_hub_players.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "game/battle/modes/game_mode.h"
#include "game/core/time/time_util.h"
#include "game/data/tables/app_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/progression/plane_upgrade_cfg_data.h"
#include "game/teams/pvp_bonus/team_chest_reward_cfg_data.h"
#include "game/teams/pvp_bonus/team_pvp_bonus_cfg_data.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace Zarn::Services {
namespace {

constexpr std::int32_t kNotReady = -52932;
constexpr std::int32_t kReceived = -52933;
constexpr std::int32_t kTeamChestId = 81;
/// The windows keep the game's home clock, UTC+8, as the client reads them.
constexpr double kHomeZoneSeconds = 8 * 3600.0;
// A cycle is opening from its reset on Monday until it is settled, and stays settled until the
// next reset.
constexpr std::int32_t kTagOpening = 1;
constexpr std::int32_t kTagSettled = 2;

using TeamHubPlayers::IntIn;

// This Monday is the cycle's identity: it is stored as "dateFlag" and, once a chest is won, as
// "bId2". Changing the zone here would make stored cycles look like another week's and reset them.
std::int64_t HomeWeekStart(std::int64_t now) {
    return static_cast<std::int64_t>(TimeUtil::GetMondayTimestamp(static_cast<double>(now), kHomeZoneSeconds));
}

/// This week's Monday 00:00 in the server's zone: a member who joined later counts from next week.
std::int64_t EligibleSince(std::int64_t now) {
    // The zone comes from the configuration, not from the fixed home zone of HomeWeekStart, so the
    // two Mondays differ whenever the configured offset is not eight hours.
    const double zone = CfgDataCollection::GetAppCfgData()->ServerTimezoneOffsetSeconds();
    return static_cast<std::int64_t>(TimeUtil::GetMondayTimestamp(static_cast<double>(now), zone));
}

// The table is asked by seconds since the home Monday, not by absolute time. The time left, which
// it also reports, is not needed here.
std::int32_t WindowState(std::int64_t now) {
    std::int32_t state = 0;
    std::int32_t left = 0;
    CfgDataCollection::GetTextCfg<TeamPvpBonusCfgData>()->StateAt(static_cast<double>(now - HomeWeekStart(now)), state,
                                                                  left);
    return state;
}

// A cycle without a "players" object totals 0, and a count that cannot be read as a number adds
// nothing.
std::int64_t TotalKills(const engine::ValueDict& cycle) {
    const engine::Value* players = cycle.Find("players");
    const auto kills = players != nullptr ? players->AsDict() : nullptr;
    std::int64_t total = 0;
    if (kills)
        for (const auto& [id, count] : *kills)
            total += count.TryToInt64().value_or(0);
    return total;
}

// Returns a copy, so a caller who changes it must set it back under "players" for the cycle to see
// the change.
engine::ValueDict KillsOf(const engine::ValueDict& cycle) {
    const engine::Value* players = cycle.Find("players");
    const auto kills = players != nullptr ? players->AsDict() : nullptr;
    return kills ? *kills : engine::ValueDict();
}

/// The player's local day, as the client's daily count keys it ("MMdd" in his own zone).
std::string LocalDay(const engine::ValueDict& profile, std::int64_t now) {
    // "Zoom" is in hours, and a missing or non-numeric one means UTC. With a zoom of 8, 20:00 UTC
    // on 31 December is already 04:00 on 1 January, which gives "0101".
    const engine::Value* zoom = profile.Find("Zoom");
    const auto zone = static_cast<std::int64_t>(zoom != nullptr && zoom->IsNumber() ? zoom->ToDouble() * 3600.0 : 0.0);
    const std::time_t local = static_cast<std::time_t>(now + zone);
    std::tm parts{};
    gmtime_r(&local, &parts);
    char text[8];
    std::snprintf(text, sizeof(text), "%02d%02d", parts.tm_mon + 1, parts.tm_mday);
    return text;
}

bool IsVersusMode(std::int32_t gameMode) {
    switch (static_cast<GameMode>(gameMode)) {
    case GameMode::PVP_1v1:
    case GameMode::PVP_2v2:
    case GameMode::PVP_4v4:
    case GameMode::League_Qualifying:
        return true;
    default:
        return false;
    }
}

/// The first plane the player owns that still takes blueprints, for the chest's blueprints.
std::string PlaneForBlueprints(const PlayerRecord& player) {
    // Planes are tried in the order of "OwnerPlanes", and one without a stored level counts as
    // level 1. The result is empty when every owned plane is at its top level.
    const engine::ValueDict levels = ProfileJson::ReadObject(player.profile, "PlaneLevel");
    const auto upgrades = CfgDataCollection::GetTextCfg<PlaneUpgradeCfgData>();
    const engine::ValueList owned = ProfileJson::ReadList(player.profile, "OwnerPlanes");
    for (const engine::Value& plane : owned) {
        const std::string code = plane.ToString();
        if (IntIn(levels, code, 1) < upgrades->GetPlaneMaxLevel(code))
            return code;
    }
    return {};
}

// Pays one member's share of the settled chest. All refusals come before the first gain, so a
// failed claim has given nothing, and the claim is marked in the player's own profile, not in the
// team's cycle.
void ReceiveTeamPvpBonus(GameCall& call) {
    TeamStore store = TeamCalls::Store(call);
    const MyTeam mine = TeamCalls::Mine(call, store);
    // Reading the cycle also settles it when its time has come, so the first claim after closing
    // works even if nobody has looked at the team since.
    const engine::ValueDict cycle = TeamChestCycle::Current(call.Server(), store, mine.team.id);
    const std::int64_t bonusId = IntIn(cycle, "bId2");
    // A week without kills is settled too, but keeps a "bId2" of 0, so there is no chest to claim.
    if (IntIn(cycle, "tag2") != kTagSettled || bonusId == 0)
        Fail(kNotReady, "the team's chest is not settled");
    // Kills were counted only for members who were in the team when the week began.
    if (IntIn(KillsOf(cycle), std::to_string(call.Player().playerId)) < 1)
        Fail(kNotReady, "the caller took no part in this chest");
    engine::ValueDict etc = TeamHubPlayers::ObjectIn(call.Player().profile, "TeamEtc");
    // Chest ids are week starts and grow with time, so one stored number is enough to refuse this
    // week's chest and older ones. As the mark stays with the player, a chest of another team for
    // the same week is refused as well.
    if (IntIn(etc, "bId") >= bonusId)
        Fail(kReceived, "the chest was opened");
    // "bonus2" is the chest and its level, "81:2".
    const std::string box = cycle.Find("bonus2") != nullptr ? cycle.Find("bonus2")->ToString() : std::string();
    // "81:2" gives level 2. Without a colon, or with a level that reads below 1, the level is 1.
    const std::size_t colon = box.find(':');
    const std::int32_t level = colon == std::string::npos ? 1 : std::max(std::atoi(box.c_str() + colon + 1), 1);
    const auto* row = CfgDataCollection::GetTextCfg<TeamChestRewardCfgData>()->GetRewardCfgItemByBonusLevel(level);
    if (row == nullptr)
        Fail(kNotReady, "no chest of that level");

    engine::ValueDict reward;
    ServerWallet wallet(call);
    wallet.Add(ResCost("gold", row->goldAmt));
    reward.Set("JB", row->goldAmt);
    wallet.Add(ResCost("T1", row->chipAmt));
    reward.Set("XP", row->chipAmt);
    // With no plane left to upgrade, or no blueprints in the row, this part is left out of both
    // the stock and the reply, and the rest of the chest is still given.
    if (const std::string plane = PlaneForBlueprints(call.Player()); !plane.empty() && row->bpAmt > 0) {
        engine::ValueDict blueprints = ProfileJson::ReadObject(call.Player().profile, "Blueprint");
        blueprints.Set(plane, IntIn(blueprints, plane) + row->bpAmt);
        ProfileJson::Write(call, "Blueprint", std::move(blueprints));
        reward.Set("BP_" + plane, row->bpAmt);
    }
    // Only "bId" changes: the daily kill count kept in the same object ("md" and "ks") is written
    // back with it.
    etc.Set("bId", bonusId);
    call.SetProfile("TeamEtc", TeamHubPlayers::Text(std::move(etc)));
    call.Reply().Set("TempChestContent",
                     engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(std::move(reward)))));
    TeamCalls::Answer(call, store);
}

/// The team's cycle as the client reads it, moved on to now; "{}" while it has nothing to show.
void CycleInRecord(TeamRecordView& view) {
    if (!view.own)
        return;
    engine::ValueDict cycle = TeamChestCycle::Current(view.server, view.store, view.teamId);
    // A settled cycle is shown even when it has no kills; an opening one appears with its first
    // counted kill.
    const bool empty = TotalKills(cycle) == 0 && IntIn(cycle, "tag2") != kTagSettled;
    view.record.Set("PvpBonus", empty ? std::string("{}") : TeamHubPlayers::Text(std::move(cycle)));
}

const GameMethod kReceiveTeamPvpBonus("MapLogic:ReceiveTeamPvpBonus", &ReceiveTeamPvpBonus);
const TeamRecordPart kCycle(&CycleInRecord);

} // namespace

// Moves the cycle on when it is read, with no timer: first the reset for a new week, then the
// settling if the window has closed. Both can happen in one call, when a team is first looked at
// late in the week.
engine::ValueDict TeamChestCycle::Current(ServerContext& server, TeamStore& store, std::int64_t teamId) {
    const std::int64_t now = server.Clock().NowSeconds();
    engine::ValueDict cycle = TeamHubPlayers::ObjectOf(store.Text(teamId, "PvpBonus"));
    const std::int64_t week = HomeWeekStart(now);
    const std::string flag = std::to_string(week);
    bool moved = false;
    // The reset replaces the whole cycle, so last week's kills go, and with them a settled chest
    // that was not claimed before Monday.
    if (cycle.Find("dateFlag") == nullptr || cycle.Find("dateFlag")->ToString() != flag) {
        cycle = engine::ValueDict();
        cycle.Set("dateFlag", flag);
        cycle.Set("tag2", kTagOpening);
        cycle.Set("bId2", 0);
        cycle.Set("bonus2", std::string());
        cycle.Set("players", engine::Value(std::make_shared<engine::ValueDict>()));
        moved = true;
    }
    // The time test also settles a cycle when the window state is no longer the closing one but
    // the closing time has passed.
    const bool pastOpen = WindowState(now) == TeamPvpBonusCfgData::State_Close ||
                          now - week >= CfgDataCollection::GetTextCfg<TeamPvpBonusCfgData>()->closeFromTime;
    // The tag guards against settling twice, so the level and id stay as first worked out for the
    // rest of the week.
    if (IntIn(cycle, "tag2") != kTagSettled && pastOpen) {
        const std::int64_t kills = TotalKills(cycle);
        cycle.Set("tag2", kTagSettled);
        if (kills > 0) {
            // Any star gives the team a chest; more stars a better one.
            const std::int32_t level = std::max(CfgDataCollection::GetTextCfg<TeamChestRewardCfgData>()->GetBonusLevel(
                                                    static_cast<std::int32_t>(kills)),
                                                1);
            cycle.Set("bId2", week);
            cycle.Set("bonus2", std::to_string(kTeamChestId) + ":" + std::to_string(level));
        }
        moved = true;
    }
    // The store is written only after a reset or a settling; a plain read leaves it alone.
    if (moved)
        store.SetText(teamId, "PvpBonus", TeamHubPlayers::Text(cycle));
    return cycle;
}

// Adds a battle's kills to the player's daily count and to his team's cycle. It returns without a
// word when the mode, the window, the membership or the daily limit rules them out.
void TeamChestCycle::CountBattle(GameCall& call, const engine::ValueDict& status, std::int32_t gameMode) {
    if (!IsVersusMode(gameMode))
        return;
    const std::int32_t kills = static_cast<std::int32_t>(IntIn(BattleRecordKeeper::SelfOf(status), "k"));
    if (kills < 1)
        return;
    TeamStore store(call.Server().Database());
    const auto member = store.MemberOf(call.Player().playerId);
    const std::int64_t now = call.Server().Clock().NowSeconds();
    // Joining exactly at Monday 00:00 still counts; a second later means waiting for next week.
    if (!member || WindowState(now) != TeamPvpBonusCfgData::State_Open || member->joinedAt > EligibleSince(now))
        return;
    engine::ValueDict etc = TeamHubPlayers::ObjectIn(call.Player().profile, "TeamEtc");
    const std::string day = LocalDay(call.Player().profile, now);
    // The stored count holds only for the day in "md"; on another local day it starts again from
    // 0.
    const std::int64_t today = etc.Find("md") != nullptr && etc.Find("md")->ToString() == day ? IntIn(etc, "ks") : 0;
    const std::int64_t cap = CfgDataCollection::GetTextCfg<TeamPvpBonusCfgData>()->KillsLimitPerDay();
    // If the limit were 30 and 28 were already counted, a battle with 5 kills would add 2. At the
    // limit the result is 0 or less, and nothing is written.
    const std::int64_t counted = std::min<std::int64_t>(kills, cap - today);
    if (counted < 1)
        return;
    etc.Set("md", day);
    etc.Set("ks", today + counted);
    call.SetProfile("TeamEtc", TeamHubPlayers::Text(std::move(etc)));
    // The cycle is taken through Current so that the week's first battle starts from an emptied
    // cycle and does not add to last week's kills.
    engine::ValueDict cycle = Current(call.Server(), store, member->teamId);
    engine::ValueDict players = KillsOf(cycle);
    const std::string id = std::to_string(call.Player().playerId);
    players.Set(id, IntIn(players, id) + counted);
    cycle.Set("players", engine::Value(std::make_shared<engine::ValueDict>(std::move(players))));
    store.SetText(member->teamId, "PvpBonus", TeamHubPlayers::Text(std::move(cycle)));
}

} // namespace Zarn::Services
