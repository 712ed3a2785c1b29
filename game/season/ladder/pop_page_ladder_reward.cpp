/*
 * Fills the page's seven rows, one for each rank or range of ranks, from the season reward table.
 * For each row OnBringIn looks up the reward text by its range, Costs splits it into typed
 * amounts, and Find picks the diamonds, gold and blueprints out of them. The type at which the
 * blueprint search stopped then chooses the icon.
 */
#include "game/season/ladder/pop_page_ladder_reward.h"

#include "engine/base/number_parse.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/season/ladder/season_reward_cfg_data.h"
#include "game/ui/pages/i18n/language_manager.h"

#include <utility>
#include <vector>

namespace ZarnGUI {

namespace {

// One part of a reward text: "gold:420" becomes type "gold" and amount 420.
struct Cost {
    std::string type;
    std::int32_t amount = 0;
};

/// A reward text's costs: "type:amount" joined by ","; an amount that is no number reads 0, a
/// cost without ":" is of type "none".
std::vector<Cost> Costs(const std::string& reward) {
    std::vector<Cost> costs;
    // Without this return the loop would run once and make a "none" cost out of an empty text.
    if (reward.empty())
        return costs;
    std::size_t at = 0;
    // In "gold:420,diamond:5" the comma at 8 ends the first part and the second starts at 9; its
    // end is the text's size, 18, so at becomes 19 and the loop stops. The test is <= so that a
    // text ending in a comma still yields its empty last part, as a "none" cost.
    while (at <= reward.size()) {
        const std::size_t end = std::min(reward.find(',', at), reward.size());
        const std::string part = reward.substr(at, end - at);
        const std::size_t colon = part.find(':');
        if (colon == std::string::npos)
            costs.push_back({"none", 0});
        else
            costs.push_back(
                {part.substr(0, colon), engine::NumberParse::TryParseInt32(part.substr(colon + 1)).value_or(0)});
        at = end + 1;
    }
    return costs;
}

/// The amount of the first cost that matches; `seen` keeps the type of every cost walked over.
std::int32_t Find(const std::vector<Cost>& costs, bool (*matches)(const std::string&), std::string& seen) {
    for (const Cost& cost : costs) {
        seen = cost.type;
        if (matches(cost.type))
            return cost.amount;
    }
    return 0;
}

} // namespace

std::string PopPage_LadderReward::BlueprintIcon(const std::string& type) {
    // The last dash counts, so "LT-7-S2" has grade "S2" and a purple icon; a type without a dash
    // has no grade and falls through to gray.
    const std::size_t dash = type.rfind('-');
    const std::string grade = dash == std::string::npos ? std::string() : type.substr(dash + 1);
    if (grade == "A")
        return "Icon_Blueprint_Orange";
    if (grade == "B")
        return "Icon_Blueprint_Blue";
    if (grade == "S" || grade == "S2")
        return "Icon_Blueprint_Purple";
    return "Icon_Blueprint_Gray";
}

void PopPage_LadderReward::OnBringIn() {
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("SeasonReward"));
    const auto table = Zarn::CfgDataCollection::GetTextCfg<Zarn::SeasonRewardCfgData>();
    for (std::int32_t r = 0; r < frontNum + static_cast<std::int32_t>(lastRank.size()); ++r) {
        const auto row = Zarn::UIBindingHelper::GetItem(r, _privateItemList);
        row->SetRank(r);
        std::string range;
        if (r < frontNum) {
            row->SetRankSprite("Ranking_NO" + std::to_string(r + 1) + "_2");
            range = std::to_string(r + 1);
        } else {
            // This text is both the row's label and the key into the table, so it must match the
            // table's range exactly; an unknown range pays nothing and the row shows zeros.
            range = lastRank[static_cast<std::size_t>(r - frontNum)];
            row->SetRankText(range);
        }
        const std::vector<Cost> costs = Costs(table->GetRankRangeRwd(Zarn::RankingType::RANKING_TERRITORY, range));
        std::string seen;
        row->SetDiamondNum(Find(costs, [](const std::string& type) { return type == "diamond"; }, seen));
        row->SetGoldNum(Find(costs, [](const std::string& type) { return type == "gold"; }, seen));
        seen.clear();
        row->SetBlueprintNum(
            Find(costs, [](const std::string& type) { return type == "blueprint" || type.starts_with("LT-"); }, seen));
        // When no cost matched, seen holds the last type walked over, such as "gold", which has no
        // dash and so gives the gray icon.
        row->SetXPIcon(BlueprintIcon(seen));
        row->SetName(Zarn::LanguageManager::GetValue("CostName_diamond"));
    }
}

} // namespace ZarnGUI
