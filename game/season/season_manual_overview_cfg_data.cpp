/*
 * Turns the overview table into a list of display periods plus two effect maps keyed by season id,
 * and answers the activity centre's queries from them. Load fills all three in one pass over the
 * rows, taking the start times through the season table's time rule. The highlighted rewards are
 * not in this table: they are summed from the level reward table when a season is first asked for,
 * then served from a cache. Queries for an unknown season give an empty text or no period rather
 * than an error.
 */
#include "game/season/season_manual_overview_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/value_list.h"
#include "game/chests/reward_content_item.h"
#include "game/core/data/data_util.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/season/season_manual_cfg_data.h"
#include "game/season/season_manual_reward_cfg_data.h"
#include "game/ui/pages/i18n/language_manager.h"

namespace Zarn {

namespace {

constexpr double kSecondsPerHour = 3600.0;
// The third background effect carries words, so it comes in an English cut as well.
constexpr std::size_t kWordedEffectIndex = 2;

// A key that is present but holds none counts as missing, so both cases stop the load with the
// key's name in the message.
std::string RequiredText(const engine::ValueDict& dic, const char* key) {
    const engine::Value* value = dic.Find(key);
    if (value == nullptr || value->IsNone())
        throw engine::ArgumentError(std::string("seasonManualOverview item has no \"") + key + "\"");
    return value->ToString();
}

} // namespace

// The order here is the order in which GetImportRewards lists its rewards.
const std::vector<std::string>& SeasonManualOverviewCfgData::ImportRewardKeyList() {
    static const std::vector<std::string> keys{"gold",    "CJJB",    "LTJZ_S", "chest-306",
                                               "LTZHK_S", "LTZHK_A", "LTJZ_B", "CKey"};
    return keys;
}

void SeasonManualOverviewCfgData::Load(const std::optional<std::string>& text) {
    // The list is appended to below, so without this a reload would show each period twice.
    _allFestivalItems.clear();
    _bgEffectDict.clear();
    _privilegeCardEffectDict.clear();
    if (!text)
        throw engine::NullReferenceError("seasonManualOverview has no text");
    const engine::Value root = engine::Json::Parse(*text);
    const std::shared_ptr<engine::ValueList> items = root.AsList();
    if (!items)
        throw engine::InvalidCastError("seasonManualOverview is not a list");
    for (const engine::Value& entry : *items) {
        const std::shared_ptr<engine::ValueDict> dic = entry.AsDict();
        if (!dic)
            throw engine::InvalidCastError("seasonManualOverview item is not an object");
        SeasonManualOverviewCfgItem item;
        item.id = DataUtil::TryGetInt(*dic, "id");
        item.tag = DataUtil::TryGetString(*dic, "tag");
        item.startTimestamp = SeasonManualCfgData::ParsePlanTime(RequiredText(*dic, "s"));
        // Called for its throw alone: a row without a duration is rejected before the end time is
        // worked out.
        RequiredText(*dic, "h");
        // "h" counts hours from the start: 48 puts the end 172800 seconds later.
        item.endTimestamp = item.startTimestamp + DataUtil::TryGetDouble(*dic, "h") * kSecondsPerHour;
        const std::string effects = DataUtil::TryGetString(*dic, "efx");
        if (!effects.empty())
            _bgEffectDict[item.id] = DataUtil::ParseStringList(effects, ',');
        const std::string cardEffect = DataUtil::TryGetString(*dic, "pEfx");
        if (!cardEffect.empty())
            _privilegeCardEffectDict[item.id] = cardEffect;
        // Appended last, so a row that throws is left out while the rows before it stay.
        _allFestivalItems.push_back(std::move(item));
    }
}

// Both bounds are exclusive, and where periods overlap the first in file order wins. The pointer
// leads into the list that Load clears, so it must not be kept across a reload.
const SeasonManualOverviewCfgItem* SeasonManualOverviewCfgData::GetActiveSeasonManualOverview() const {
    const double now = SeasonServerNow();
    for (const SeasonManualOverviewCfgItem& item : _allFestivalItems) {
        if (item.startTimestamp < now && now < item.endTimestamp)
            return &item;
    }
    return nullptr;
}

// A key the season never grants still gets an entry, such as "gold:0", so the list has one reward
// per key.
const RewardList& SeasonManualOverviewCfgData::GetImportRewards(std::int32_t seasonId) {
    const auto cached = _importRewardDict.find(seasonId);
    if (cached != _importRewardDict.end())
        return cached->second;
    const std::shared_ptr<SeasonManualRewardCfgData> levels =
        CfgDataCollection::GetTextCfg<SeasonManualRewardCfgData>();
    RewardList rewards;
    for (const std::string& key : ImportRewardKeyList()) {
        // False leaves the free track out of the sum.
        const std::int32_t amount = levels->GetTotalAmount(seasonId, key, false);
        rewards.emplace_back(std::optional<std::string>(key + ":" + std::to_string(amount)));
    }
    // The reference leads into the map, whose elements stay in place when other seasons are added.
    return _importRewardDict[seasonId] = std::move(rewards);
}

// An index past the season's list gives an empty name. With "a,b,c" in the table, index 2 gives
// "c" in simplified Chinese and "cEN" in other languages.
std::string SeasonManualOverviewCfgData::GetBgEffectName(std::int32_t seasonId, std::size_t index) const {
    const auto it = _bgEffectDict.find(seasonId);
    if (it == _bgEffectDict.end() || index >= it->second.size())
        return {};
    std::string name = it->second[index];
    if (index == kWordedEffectIndex && !LanguageManager::IsChineseSimplified())
        name += "EN";
    return name;
}

std::string SeasonManualOverviewCfgData::GetPrivilegeCardEffectName(std::int32_t seasonId) const {
    const auto it = _privilegeCardEffectDict.find(seasonId);
    return it != _privilegeCardEffectDict.end() ? it->second : std::string{};
}

} // namespace Zarn
