// The season manual's treasure batches and privilege, and "TeamLogic:ReceiveTeamSeasonChest", the
// medal league's season-end chest.
#include "services/game/season/season_treasure.h"

#include "services/game/chests/battle_chest_award.h"
#include "services/game/game_methods.h"
#include "services/game/profile_json.h"
#include "services/game/season/manual/sznman_record.h"
#include "services/game/season/medal_ladder.h"
#include "services/net/http_message.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/value_list.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/season/rank_etc_cfg_data.h"
#include "game/season/season_manual_cfg_data.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Zarn::Services {
namespace {

constexpr std::int32_t kNoSeasonChest = -24150;
constexpr std::int32_t kSeasonChestId = 31;
// "sb" of a season record: 1 a chest waits, 2 it was received.
constexpr std::int32_t kChestWaiting = 1;
constexpr std::int32_t kChestReceived = 2;

// A missing key and a value that does not convert both read as 0, which matches neither chest
// state and starts a batch count.
std::int32_t IntOf(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr ? value->TryToInt32().value_or(0) : 0;
}

/// The treasure types of the table, each once, in table order.
std::vector<const SznManTreItem*> TreasureTypes() {
    std::vector<const SznManTreItem*> types;
    for (const SznManTreItem& item : CfgDataCollection::GetTextCfg<SeasonManualCfgData>()->TreasureList()) {
        // A type listed in several rows would be drawn more often, so its first row alone is kept,
        // and that row's amount is the one AddBatch notes.
        const bool listed = std::any_of(types.begin(), types.end(),
                                        [&item](const SznManTreItem* type) { return type->treType == item.treType; });
        if (!listed && !item.treType.empty())
            types.push_back(&item);
    }
    return types;
}

std::mt19937& Random() {
    static std::mt19937 random{std::random_device{}()};
    return random;
}

/// The chest of the last medal season, once: its contents by the rank the season's best medals
/// reached, among the chest leagues.
void ReceiveTeamSeasonChest(GameCall& call) {
    engine::ValueDict medals = MedalLadder::Settle(call);
    const engine::Value* stored = medals.Find("last");
    engine::ValueDict last = stored != nullptr && stored->AsDict() ? *stored->AsDict() : engine::ValueDict();
    if (IntOf(last, "sb") != kChestWaiting)
        Fail(kNoSeasonChest, "the last season left no chest to receive");
    // The integer division below groups ranks by five: rank 4 gives league 1, rank 12 gives 3, and
    // rank 20 or higher stays at 5.
    const std::int32_t rank = CfgDataCollection::GetTextCfg<RankEtcCfgData>()->GetRank(IntOf(last, "max"));
    // Five chest leagues over the ladder's ranks, the highest ranks in the richest.
    const std::int32_t league = std::clamp(1 + rank / 5, 1, 5);
    const engine::ValueDict content = BattleChestAward::GrantContents(call, kSeasonChestId, league);
    // Both dicts are copies, so the new state must go back into "last" and from there into
    // "MedalRecord"; a repeated call then reads 2 and is refused.
    last.Set("sb", kChestReceived);
    medals.Set("last", engine::Value(std::make_shared<engine::ValueDict>(std::move(last))));
    ProfileJson::Write(call, "MedalRecord", std::move(medals));
    call.Reply().Set("TempChestContent",
                     engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(content))));
}

const GameMethod kReceiveTeamSeasonChest("TeamLogic:ReceiveTeamSeasonChest", &ReceiveTeamSeasonChest);

} // namespace

std::string SeasonTreasure::AddBatch(engine::ValueDict& record, std::mt19937& random) {
    const std::vector<const SznManTreItem*> types = TreasureTypes();
    if (types.empty())
        return {};
    // The distribution includes both ends, hence the minus one; on an empty list it would wrap,
    // which the return above prevents.
    const SznManTreItem& drawn = *types[std::uniform_int_distribution<std::size_t>(0, types.size() - 1)(random)];
    const engine::Value* stored = record.Find("tre");
    engine::ValueDict batches = stored != nullptr && stored->AsDict() ? *stored->AsDict() : engine::ValueDict();
    // With 2 batches of the drawn type stored this writes 3; the other types keep their counts
    // because the dict started as a copy of "tre".
    batches.Set(drawn.treType, IntOf(batches, drawn.treType.c_str()) + 1);
    record.Set("tre", engine::Value(std::make_shared<engine::ValueDict>(std::move(batches))));
    record.Set("lgt", fmt::format("{}:{}", drawn.treType, drawn.amount));
    return drawn.treType;
}

bool SeasonTreasure::CountWin(SznManRecord& record) {
    // The win must already be counted: the first of the day reads 1 here, the second reads 2 and
    // adds nothing. The batch stays in the record until the caller saves it.
    if (record.DailyWinCount() != 1 || !record.IsTreasureOpen())
        return false;
    return !AddBatch(record.Raw(), Random()).empty();
}

void SeasonTreasure::GrantPrivilege(SznManRecord& record) {
    // The leaderboard shows the privilege only while the record's "id" is the running season, so
    // the record moves to that season before the ticket is set.
    record.Refresh();
    record.Raw().Set("ti", 1);
}

bool SeasonTreasure::GrantPrivilege(ServerContext& server, std::int64_t playerId) {
    auto row = server.Database().Query("SELECT user_id FROM players WHERE player_id = ?1", {playerId});
    const std::string userId = row.Step() ? row.ColumnText(0) : std::string();
    auto player = userId.empty() ? std::nullopt : server.Players().Find(userId);
    if (!player)
        return false;
    // SznManRecord works on a call, so one is made here around an empty request. The player is set
    // before the record is built, and the record is saved before the player is.
    const HttpRequest http;
    GameCall call(server, http, "GrantSeasonPrivilege", {}, userId);
    call.SetPlayer(std::move(*player));
    SznManRecord record(call);
    GrantPrivilege(record);
    record.Save();
    server.Players().Save(call.Player());
    return true;
}

} // namespace Zarn::Services
