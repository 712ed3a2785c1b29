/*
 * Chooses the chest a won battle brings and, when a chest is opened, draws and pays its contents.
 * AwardWonBattle edits the chest record and saves it; the league it stores in the slot is the one
 * later handed to GrantContents. GrantContents pays gold and chips through the wallet at once, but
 * gathers blueprints in a copy of the profile entry that is written once at the end. Both draw
 * from one shared random generator.
 */
#include "services/game/chests/battle_chest_award.h"

#include "services/game/chests/battle_chest_record.h"
#include "services/game/profile_json.h"
#include "services/game/store/server_wallet.h"
#include "services/server_context.h"

#include "game/chests/tables/chest_cfg_data.h"
#include "game/chests/tables/chest_league_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/progression/plane_upgrade_cfg_data.h"

#include <algorithm>
#include <random>

namespace Zarn::Services {

namespace {

std::int32_t Draw(std::mt19937& random, const IntValueRange& range) {
    // A range with a single value, or with its bounds reversed, gives its minimum without a draw,
    // since the distribution requires min <= max. Both bounds can come up: 10 to 12 gives 10, 11
    // or 12.
    if (range.max <= range.min)
        return range.min;
    return std::uniform_int_distribution<std::int32_t>(range.min, range.max)(random);
}

std::mt19937& Random() {
    // Seeded once at first use and kept between calls, so each draw continues the same sequence.
    static std::mt19937 random{std::random_device{}()};
    return random;
}

} // namespace

std::int32_t BattleChestAward::AwardWonBattle(GameCall& call, std::int32_t missionId) {
    BattleChestRecord record(call);
    // Checked before anything is drawn, so a battle that brings no chest moves neither the
    // counters nor the ordinal.
    if (!record.HasEmptySlot())
        return 0;
    const auto chests = CfgDataCollection::GetTextCfg<ChestCfgData>();
    std::int32_t chestId = 0;
    if (missionId <= 1) {
        // The first chest opens free, so there is only ever one: a second first-mission win while
        // it waits unopened brings the ordinary wooden chest.
        chestId = !record.FirstWoodenChestGiven() && !record.Holds(BattleChestRecord::kFirstWoodenChest)
                      ? BattleChestRecord::kFirstWoodenChest
                      : BattleChestRecord::kWoodenChest;
    } else {
        std::mt19937& random = Random();
        std::map<std::int32_t, std::int32_t> counters = record.Counters();
        // Both ends are included, which makes 1000 equally likely rolls.
        const auto roll = static_cast<std::int32_t>(std::uniform_int_distribution<std::int32_t>(0, 999)(random));
        // The ordinal is still the number of chests awarded before this one, as Award raises it
        // afterwards. The counters are stored back so that the next draw continues from them.
        chestId = chests->CalcBattleChestId(record.Ordinal(), roll, counters, "other");
        record.SetCounters(counters);
    }
    record.Award(chestId, League(missionId), chests->GetUnlockSustain(chestId), std::max(missionId, 0));
    record.Save();
    return chestId;
}

std::int32_t BattleChestAward::League(std::int32_t missionId) {
    // A mission for which the table gives less than 1 still gets league 1.
    return std::max(CfgDataCollection::GetTextCfg<ChestLeagueCfgData>()->GetLeagueLevelByCheckpoint(missionId), 1);
}

engine::ValueDict BattleChestAward::GrantContents(GameCall& call, std::int32_t chestId, std::int32_t league) {
    const auto leagues = CfgDataCollection::GetTextCfg<ChestLeagueCfgData>();
    const auto chests = CfgDataCollection::GetTextCfg<ChestCfgData>();
    std::mt19937& random = Random();
    ServerWallet wallet(call);
    engine::ValueDict reward;
    const std::int32_t gold = Draw(random, leagues->GetRewardGoldAmountRangeByLeague(league, chestId));
    const std::int32_t chips = Draw(random, leagues->GetRewardChipAmountRangeByLeague(league, chestId));
    wallet.Add({"gold", gold});
    wallet.Add({"T1", chips});
    if (gold > 0)
        reward.Set("JB", gold);
    if (chips > 0)
        reward.Set("XP", chips);
    // Blueprints: each class's share rounded down, the rest to the commonest class, each class's
    // blueprints to one open plane of it.
    const std::int32_t total = leagues->GetRewardBlueprintAmountByLeague(league, chestId);
    auto split = chests->CalcAtLeastRewardBlueprint(chestId, league);
    std::int32_t given = 0;
    for (const auto& [category, count] : split)
        given += count;
    // With a total of 10 and shares of 4 and 3, the 3 left over raise the first share to 7. An
    // empty split gives the whole total to class C.
    if (total > given) {
        if (split.empty())
            split.emplace_back("C", 0);
        split.front().second += total - given;
    }
    const auto catalogue = CfgDataCollection::GetTextCfg<PlaneEtcInfoCfgData>();
    const auto upgrades = CfgDataCollection::GetTextCfg<PlaneUpgradeCfgData>();
    const engine::ValueDict levels = ProfileJson::ReadObject(call.Player().profile, "PlaneLevel");
    engine::ValueDict blueprints = ProfileJson::ReadObject(call.Player().profile, "Blueprint");
    bool anyBlueprint = false;
    // Adds to a line already listed instead of replacing it: 2 and then 3 for one plane show as 5.
    const auto addTo = [&reward](const std::string& key, std::int32_t count) {
        const engine::Value* listed = reward.Find(key);
        reward.Set(key, (listed != nullptr ? listed->ToInt32() : 0) + count);
    };
    for (const auto& [categoryName, count] : split) {
        const auto category = ParsePlaneCategory(categoryName);
        if (!category || count < 1)
            continue;
        const std::vector<std::string> planes = catalogue->GetOpenPlaneList(*category);
        // Besides having nothing to pick, an empty list would make size() - 1 wrap round to a huge
        // index.
        if (planes.empty())
            continue;
        const std::string& plane = planes[std::uniform_int_distribution<std::size_t>(0, planes.size() - 1)(random)];
        // Listed before the level check, so the reveal shows the drawn plane even when its
        // blueprints turn into gold.
        addTo("BP_" + plane, count);
        // A plane at its highest level has no use for blueprints: they come as gold at its class's
        // rate, and the reveal tells so by the surplus line.
        const engine::Value* stored = levels.Find(plane);
        // A missing, unreadable or lower level counts as 1.
        const std::int32_t level = std::max(stored != nullptr ? stored->TryToInt32().value_or(1) : 1, 1);
        if (level >= upgrades->GetPlaneMaxLevel(plane)) {
            addTo("ExBp_" + plane, count);
            // At a rate of 50, 4 surplus blueprints pay 200 gold. That gold is not added to "JB",
            // which holds just the drawn amount; the "ExBp_" line stands for it.
            wallet.Add({"gold", count * upgrades->GetExchageGold(*category)});
            continue;
        }
        const engine::Value* held = blueprints.Find(plane);
        const std::int32_t before = held != nullptr ? held->TryToInt32().value_or(0) : 0;
        blueprints.Set(plane, before + count);
        anyBlueprint = true;
    }
    // Skipped when each blueprint became gold or none was drawn, as the stored counts are then
    // unchanged.
    if (anyBlueprint)
        ProfileJson::Write(call, "Blueprint", std::move(blueprints));
    return reward;
}

} // namespace Zarn::Services
