/*
 * Builds the words that analytics events carry. Most methods join a prefix and an identifier into
 * a key and pass it to `TryGetValue`, which reads the label from the analysis table and fills in a
 * parameter if one is given. Rewards take a longer path: a list is parsed into items,
 * `GetRewardItemName` picks the naming method by the item's kind, and the names are joined with
 * their amounts. Territory zones, channels and the region use fixed words instead of the table.
 */
#include "game/platform/analytics/ga_helper.h"

#include "engine/base/enum_types.h"
#include "engine/base/formatter.h"
#include "engine/base/number_parse.h"
#include "game/battle/modes/game_mode.h"
#include "game/data/config/game_config.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/cfg_data_utils.h"
#include "game/missions/act_mode.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/catalogue/plane_nature.h"
#include "game/planes/equipment/equipment_type.h"
#include "game/planes/progression/premium_type.h"
#include "game/platform/analytics/game_analysis_cfg_data.h"

#include <map>
#include <typeindex>
#include <unordered_map>

namespace Zarn {

namespace {

// Table keys are built from the enum member's name, so renaming a member moves its label to
// another row.
template <typename E>
std::string MemberName(E value) {
    return engine::EnumTypes::NameOf(engine::EnumTypes::Make(typeid(E), static_cast<std::int64_t>(value)));
}

// Gives the table key for the id of an "R" reward. A map is needed because the keys follow no
// single pattern: "gold" leads to "CostName_gold", but "T1" to "CostName_XP" and "CJJB" to
// "SuperGold".
const std::unordered_map<std::string, std::string>& ResourceKeyDic() {
    static const std::unordered_map<std::string, std::string> keys{
        {"gold", "CostName_gold"}, {"diamond", "CostName_diamond"}, {"moneyT", "LegionCash"}, {"A1", "CostName_A1"},
        {"A2", "CostName_A2"},     {"A3", "CostName_A3"},           {"B1", "CostName_B1"},    {"B2", "CostName_B2"},
        {"B3", "CostName_B3"},     {"C1", "CostName_C1"},           {"C2", "CostName_C2"},    {"C3", "CostName_C3"},
        {"D1", "CostName_D1"},     {"D2", "CostName_D2"},           {"D3", "CostName_D3"},    {"AX", "CostName_AX"},
        {"T1", "CostName_XP"},     {"P1", "CostName_P1"},           {"P2", "CostName_P2"},    {"P3", "CostName_P3"},
        {"P4", "CostName_P4"},     {"P5", "CostName_P5"},           {"P6", "CostName_P6"},    {"CJJB", "SuperGold"},
        {"CKey", "key"},           {"F_Medal", "F_Medal"},
    };
    return keys;
}

const std::map<std::string, std::string>& ChannelIdNameDic() {
    static const std::map<std::string, std::string> names{
        {"000023", "360"},  {"000003", "当乐"}, {"000020", "oppo"}, {"000084", "金立"},   {"000014", "魅族"},
        {"000066", "小米"}, {"110000", "百度"}, {"000016", "联想"}, {"160136", "应用宝"},
    };
    return names;
}

std::optional<std::int32_t> IntOf(const std::string& text) {
    return engine::NumberParse::TryParseInt32(text);
}

} // namespace

std::string GAHelper::TryGetValue(const std::string& key, const std::optional<engine::Value>& paras) {
    const std::string label = CfgDataCollection::GetTextCfg<GameAnalysisCfgData>()->GetKeyForValue(key);
    // Without a parameter the label is returned unformatted, so any placeholder in it stays as
    // written.
    if (!paras)
        return label;
    return engine::Format(label, *paras);
}

// The key is the type's name and the level: armor at level 3 looks up "armor_3".
std::string GAHelper::GetEquipmentName(EquipmentType equipType, std::int32_t equipLevel) {
    return TryGetValue(MemberName(equipType) + "_" + std::to_string(equipLevel));
}

std::string GAHelper::GetPlaneNature(PlaneNature planeNature) {
    return TryGetValue("pNature_" + MemberName(planeNature));
}

std::string GAHelper::GetGameModeName(GameMode gameMode) {
    return TryGetValue(MemberName(gameMode));
}

std::string GAHelper::GetActModeName(ActMode actMode) {
    return TryGetValue("BATitle_" + MemberName(actMode));
}

std::string GAHelper::GetPremiumName(PremiumType premiumType) {
    return TryGetValue("PremiumName_" + MemberName(premiumType));
}

std::string GAHelper::GetBossName(std::int32_t missionID) {
    constexpr std::int32_t kFirstNamedBoss = 100;
    // Missions below 100 share one general label: 99 gives "BossName_Gen", 100 gives
    // "BossName_100".
    return TryGetValue(missionID >= kFirstNamedBoss ? "BossName_" + std::to_string(missionID) : "BossName_Gen");
}

std::string GAHelper::GetBpTypeName(const std::string& planeCategory) {
    // One row serves all categories; the category is put into its text as the parameter.
    return TryGetValue("BpType", engine::Value(planeCategory));
}

// Several chest ids share a label, so they are mapped before the general rule: 3011 to 3015 read
// the same row as 301, and 306 reads "ChestName_16". An id outside these cases, such as 12, reads
// "ChestName_12".
std::string GAHelper::GetFightChestName(std::int32_t chestId) {
    if (chestId == 201 || chestId == 202)
        return TryGetValue("ScoreChest_61");
    if (chestId == 301 || (chestId >= 3011 && chestId <= 3015))
        return TryGetValue("EmpireWarChest");
    if (chestId == 306)
        return TryGetValue("ChestName_16");
    return TryGetValue("ChestName_" + std::to_string(chestId));
}

std::string GAHelper::GetPlaneName(const std::string& planeCode) {
    const PlaneCategory category = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneCategory(planeCode);
    return engine::Format("{0}级-{1}", std::string(PlaneCategoryName(category)), TryGetValue("planeName_" + planeCode));
}

std::string GAHelper::GetPlaneCharName(const std::string& charFullTypeId) {
    // The lookup is tested first because a missing row would return the key itself and hide the
    // need for the shorter id.
    if (CfgDataCollection::GetTextCfg<GameAnalysisCfgData>()->ContainsKey(charFullTypeId))
        return TryGetValue(charFullTypeId);
    // The type id is the first seven characters of the full id; a shorter id is used whole.
    return TryGetValue(charFullTypeId.substr(0, std::min<std::size_t>(charFullTypeId.size(), 7)));
}

std::string GAHelper::GetTerritoryZone(std::int32_t tag) {
    if (tag == 1)
        return "西部";
    if (tag == 2)
        return "中部";
    // Every tag other than 1 and 2 ends here, zero and negative ones included.
    return "东部";
}

std::string GAHelper::GetRewardsDes(const std::optional<std::string>& rwd) {
    return GetRewardsDes(CfgDataUtils::ParseRewardList(rwd));
}

// Each item adds its amount, its name and a joining word, and the last joining word is cut off
// afterwards. Two items named 金币 and 钻石 with amounts 100 and 5 give "100个金币和5个钻石"; an empty list
// gives empty text.
std::string GAHelper::GetRewardsDes(const std::vector<RewardContentItem>& rewards) {
    std::string text;
    for (const RewardContentItem& item : rewards)
        text += std::to_string(item.amount) + "个" + GetRewardItemName(item) + "和";
    constexpr std::string_view kAnd = "和";
    while (text.ends_with(kAnd))
        text.erase(text.size() - kAnd.size());
    return text;
}

std::string GAHelper::GetRewardName(const std::string& resId) {
    // An item is built from text that includes an amount, so a zero is added; the name does not
    // depend on it.
    return GetRewardItemName(RewardContentItem(std::optional<std::string>(resId + ":0")));
}

// `k1` chooses the branch and `k2` is the id within that kind. An unknown kind gives empty text,
// unlike a missing table row, whose key serves as the label.
std::string GAHelper::GetRewardItemName(const RewardContentItem& item) {
    const std::string& kind = item.k1;
    const std::string& id = item.k2;
    if (kind == "BX" || kind == "chest") {
        const std::optional<std::int32_t> chestId = IntOf(id);
        // A chest id that is not a number has no label, so the name is empty.
        return chestId ? GetFightChestName(*chestId) : std::string{};
    }
    if (kind == "DD" || kind == "JP")
        return GetWeaponName(id);
    if (kind == "MK")
        return id.empty() ? TryGetValue("MK") : GetCostTypeName(id);
    if (kind == "CKey")
        return TryGetValue("key");
    if (kind == "LJ") {
        // Only a one-character id stands for a random gear grade; any other length is looked up as
        // a cost type.
        if (id.size() != 1)
            return GetCostTypeName(id);
        if (id == "1")
            return TryGetValue("RandomCommonGear");
        if (id == "2")
            return TryGetValue("RandomCompositeGear");
        if (id == "3")
            return TryGetValue("RandomSuperGear");
        return TryGetValue("");
    }
    if (kind == "exp")
        return TryGetValue("Exp");
    if (kind == "LT") {
        // A one-character id is a plane category; a longer one is a plane code, whose full name
        // goes into the blueprint label.
        if (id.size() == 1)
            return GetBpTypeName(id);
        return TryGetValue("PlaneBlueprint", engine::Value(GetPlaneName(id)));
    }
    if (kind == "FJ")
        return GetPlaneName(id);
    if (kind == "E") {
        // The id is a type letter, an underscore and a level: "A_3" becomes armor at level 3.
        // Without an underscore or a numeric level the name is empty.
        const std::size_t split = id.find('_');
        const std::optional<std::int32_t> level =
            split == std::string::npos ? std::nullopt : IntOf(id.substr(split + 1));
        if (!level)
            return {};
        static const std::map<std::string, EquipmentType> kLetters{{"E", EquipmentType::engine},
                                                                   {"A", EquipmentType::armor},
                                                                   {"R", EquipmentType::radar},
                                                                   {"C", EquipmentType::crane}};
        const auto type = kLetters.find(id.substr(0, split));
        return type != kLetters.end() ? GetEquipmentName(type->second, *level) : std::string{};
    }
    if (kind == "moneyT")
        return TryGetValue("LegionCash");
    if (kind == "R") {
        const auto& keys = ResourceKeyDic();
        // Exact ids are tried before the two prefixes, which cover whole families of blueprint
        // items under one label each.
        if (const auto key = keys.find(id); key != keys.end())
            return TryGetValue(key->second);
        if (id.starts_with("LTZHK_"))
            return TryGetValue("BlueprintCard");
        if (id.starts_with("LTJZ_"))
            return TryGetValue("BlueprintScroll");
        return {};
    }
    if (kind == "VIP")
        return TryGetValue("Vip");
    return {};
}

// An unlisted channel is reported by its raw id, so it can still be told apart.
std::string GAHelper::ChannelId2Name(const std::string& channelId) {
    const auto& names = ChannelIdNameDic();
    const auto it = names.find(channelId);
    return it != names.end() ? it->second : channelId;
}

std::string GAHelper::GetRegion() {
    return GameConfig::Region() == ServerRegion::China ? "国服" : "国际服";
}

} // namespace Zarn
