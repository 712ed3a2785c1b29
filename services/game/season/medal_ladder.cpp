// The medal ladder on the server: the season's record and "ReceiveLeagueMedalStageReward", which
// pays a stage's node once the season's best medal count has reached it, once a season.
#include "services/game/season/medal_ladder.h"

#include "services/game/game_methods.h"
#include "services/game/login_steps.h"
#include "services/game/profile_json.h"
#include "services/game/season/medal_season.h"
#include "services/game/store/server_goods.h"
#include "services/game/teams/team_calls.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/value_list.h"
#include "game/chests/reward_content_item.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/cfg_data_utils.h"
#include "game/season/league_medal_stage_reward_cfg_data.h"
#include "game/season/rank_etc_cfg_data.h"

#include <algorithm>
#include <memory>

namespace Zarn::Services {
namespace {

// Reads 0 for a missing key and for a number held as text, so older or partial records need no
// special case.
std::int32_t IntOf(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr && value->IsNumber() ? value->TryToInt32().value_or(0) : 0;
}

std::string TextOf(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr && value->Is<std::string>() ? value->Get<std::string>() : std::string();
}

// Returns a copy: a change to it counts only after it is boxed and set back under its key.
engine::ValueDict DictOf(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr && value->AsDict() ? *value->AsDict() : engine::ValueDict();
}

engine::Value Boxed(engine::ValueDict dict) {
    return engine::Value(std::make_shared<engine::ValueDict>(std::move(dict)));
}

std::int32_t RankOf(std::int32_t medals) {
    return CfgDataCollection::GetTextCfg<RankEtcCfgData>()->GetRank(medals);
}

/// Rolls a record over to the season, or starts one when asked; returns whether it changed.
bool Roll(engine::ValueDict& record, const engine::ValueDict& profile, const MedalSeason& season, bool start) {
    const engine::Value* stored = record.Find("cur");
    const bool hasCurrent = stored != nullptr && stored->AsDict() != nullptr;
    engine::ValueDict old = hasCurrent ? *stored->AsDict() : engine::ValueDict();
    // The season is recognised by its start text alone, so any difference rolls the record over.
    // Without a "cur" there is nothing to compare, and only `start` decides.
    if (hasCurrent ? TextOf(old, "startAt") == season.startText : !start)
        return false;
    // A first record takes over the medals the profile shows; later ones carry on from the season
    // that ended.
    const std::int32_t before = hasCurrent ? IntOf(old, "T") : TeamCalls::Medals(profile);
    if (hasCurrent) {
        // The final count is included in case "max" is missing or lower. This also means "last" is
        // the latest season on record, which need not be the one just before the running season if
        // the player stayed away longer.
        const std::int32_t best = std::max(IntOf(old, "T"), IntOf(old, "max"));
        old.Set("max", best);
        old.Set("rank", RankOf(IntOf(old, "T")));
        // A season in which the pilot won medals leaves its chest to be received.
        old.Set("sb", IntOf(old, "T") > 0 ? 1 : 0);
        record.Set("last", Boxed(old));
        const engine::ValueDict bestSeason = DictOf(record, "best");
        // Only a strictly better season replaces "best", so the earlier one stays on a tie. Its
        // copy gets "sb" 0, which leaves the waiting chest marked under "last" alone.
        if (bestSeason.Empty() || std::max(IntOf(bestSeason, "T"), IntOf(bestSeason, "max")) < best) {
            engine::ValueDict copy = old;
            copy.Set("sb", 0);
            record.Set("best", Boxed(std::move(copy)));
        }
        record.Set("hmm", std::max(IntOf(record, "hmm"), best));
    }
    // A season ended at 5200 restarts at 4800, one ended at 3000 stays at 3000. The new "max"
    // starts from the same value, so ladder nodes up to it are reached at once.
    const std::int32_t medals = std::clamp(before, 0, MedalLadder::kResetMedal);
    engine::ValueDict current;
    current.Set("T", medals);
    current.Set("max", medals);
    current.Set("startAt", season.startText);
    current.Set("rank", RankOf(medals));
    current.Set("sb", 0);
    record.Set("cur", Boxed(std::move(current)));
    // Claimed stages start the season empty; naming them makes the client drop its old claims.
    engine::ValueDict cleared;
    for (const auto& entry : DictOf(record, "ladder"))
        cleared.Set(entry.key, engine::Value(std::make_shared<engine::ValueList>()));
    record.Set("ladder", Boxed(std::move(cleared)));
    return true;
}

/// Hands the node's reward and tells the client what it got.
void Pay(GameCall& call, const std::string& reward) {
    engine::ValueDict shown;
    for (const RewardContentItem& item : CfgDataUtils::ParseRewardList(reward)) {
        ServerGoods::Grant(call, item.k1, item.k2, item.amount);
        const std::string key = ServerGoods::ShownKey(item.k1, item.k2);
        // Items that share a shown key are added up: 100 and 50 under one key are reported as 150,
        // not as the last amount.
        const engine::Value* before = shown.Find(key);
        shown.Set(key, (before != nullptr ? before->ToInt32() : 0) + item.amount);
    }
    if (shown.Count() != 0)
        call.Reply().Set("_EtcRwd", engine::Json::Write(Boxed(std::move(shown))));
}

void ReceiveLeagueMedalStageReward(GameCall& call) {
    const std::int32_t stage = call.Int32Arg(0);
    const std::int32_t node = call.Int32Arg(1);
    // Settling comes first, so that the claim is checked against the running season's medals and a
    // ladder already cleared of older claims.
    engine::ValueDict record = MedalLadder::Settle(call, true);
    const auto row = CfgDataCollection::GetTextCfg<LeagueMedalStageRewardCfgData>()->GetRewardItem(stage, node);
    // The code below dereferences row and uses node as an index, so it relies on Fail not
    // returning.
    if (!row || node < 0 || row->reward.empty())
        Fail(MedalLadder::kNoSuchNode, "the ladder has no reward at that stage and node");
    const engine::ValueDict current = DictOf(record, "cur");
    // The higher of count and best decides, so medals lost later do not close a node: with 3000
    // needed, a best of 3100 and a present count of 2900 still pays.
    if (std::max(IntOf(current, "T"), IntOf(current, "max")) < row->needMedal) {
        const engine::ValueDict last = DictOf(record, "last");
        // This only picks the more fitting refusal; last season's medals never pay a node.
        if (std::max(IntOf(last, "T"), IntOf(last, "max")) >= row->needMedal)
            Fail(MedalLadder::kOtherSeason, "the node was reached in another season");
        Fail(MedalLadder::kNotReached, "the season's medals have not reached the node");
    }
    engine::ValueDict ladder = DictOf(record, "ladder");
    const std::string key = std::to_string(stage);
    engine::ValueList counts;
    if (const engine::Value* held = ladder.Find(key); held != nullptr && held->AsList())
        counts = *held->AsList();
    const auto index = static_cast<std::size_t>(node);
    if (index < counts.Count() && counts[index].TryToInt32().value_or(0) > 0)
        Fail(MedalLadder::kClaimed, "the node's reward was received already");
    // The list is indexed by node and grows on demand. Claiming node 2 on an empty list gives 0,
    // 0, 1, and the zeros leave nodes 0 and 1 open to be claimed.
    while (counts.Count() <= index)
        counts.Add(engine::Value(0));
    counts[index] = engine::Value(counts[index].TryToInt32().value_or(0) + 1);
    ladder.Set(key, engine::Value(std::make_shared<engine::ValueList>(std::move(counts))));
    record.Set("ladder", Boxed(std::move(ladder)));
    // The claim is written before the goods are handed out, so the node is already marked as
    // received when Pay runs.
    ProfileJson::Write(call, "MedalRecord", std::move(record));
    Pay(call, row->reward);
}

// Rolls an existing season over at login but leaves `start` off, so a pilot without a current
// season is not given one by logging in.
void SettleAtLogin(GameCall& call) {
    MedalLadder::Settle(call);
}

const GameMethod kReceiveLeagueMedalStageReward("ReceiveLeagueMedalStageReward", &ReceiveLeagueMedalStageReward);
const LoginStep kSettleAtLogin(56, &SettleAtLogin);

} // namespace

engine::ValueDict MedalLadder::Settle(GameCall& call, bool start) {
    engine::ValueDict record = ProfileJson::ReadObject(call.Player().profile, "MedalRecord");
    // Writes only when Roll changed something. The caller gets its own copy and has to write back
    // whatever it alters in it.
    if (Roll(record, call.Player().profile, MedalSeason::At(call.Server().Clock().NowSeconds()), start))
        ProfileJson::Write(call, "MedalRecord", record);
    return record;
}

void MedalLadder::AddSeasonMedals(GameCall& call, std::int32_t change) {
    // With `start` set, a pilot's first medals create the season, and the change is then added to
    // the count it began with.
    engine::ValueDict record = Settle(call, true);
    engine::ValueDict current = DictOf(record, "cur");
    // A loss stops at zero: 20 medals and a change of -30 leave 0, while "max" keeps the height
    // reached before.
    const std::int32_t medals = std::max(IntOf(current, "T") + change, 0);
    current.Set("T", medals);
    current.Set("max", std::max(IntOf(current, "max"), medals));
    current.Set("rank", RankOf(medals));
    record.Set("cur", Boxed(std::move(current)));
    ProfileJson::Write(call, "MedalRecord", std::move(record));
}

std::int32_t MedalLadder::SeasonMedals(const engine::ValueDict& profile, std::int64_t nowSeconds) {
    const engine::ValueDict record = ProfileJson::ReadObject(profile, "MedalRecord");
    const engine::ValueDict current = DictOf(record, "cur");
    // The stored profile is only read here, never rolled over. A record without a "cur" yields an
    // empty start text, which matches no season, and so counts 0.
    if (TextOf(current, "startAt") != MedalSeason::At(nowSeconds).startText)
        return 0;
    return IntOf(current, "T");
}

} // namespace Zarn::Services
