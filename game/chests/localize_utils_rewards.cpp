/*
 * Turns reward, resource and blueprint codes into display texts, by choosing a key for
 * LanguageManager or by calling a more specific name method. GetRewardResName branches on a
 * reward's kind (k1) and reads its id (k2) by that kind's own format; the other methods branch on
 * a single code or category. Prefix tests and fixed tables decide the key, and the order of the
 * tests matters where a special code also starts with a general prefix. A code that fits nothing
 * gives an empty string, an empty optional or a default text, depending on the method.
 */
#include "engine/base/formatter.h"
#include "engine/base/json.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/chests/reward_content_item.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/planes/equipment/equipment_type.h"
#include "game/store/res_helper.h"
#include "game/ui/pages/i18n/i18n.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"

#include <array>

namespace Zarn {

namespace {

std::string Text(std::string_view key) {
    return LanguageManager::GetValue(key);
}

constexpr std::string_view kRandomScroll = "LTJZ_RY";
constexpr std::string_view kSuperGold = "CJJB";
constexpr std::string_view kCardPrefix = "LTZHK_";
constexpr std::string_view kScrollPrefix = "LTJZ_";

// The array size must equal the number of pairs: a larger one would leave empty pairs at the end,
// and an empty id would match them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 27> resourceKeyDic{{
    {"gold", "CostName_gold"}, {"diamond", "CostName_diamond"}, {"moneyT", "LegionCash"}, {"A1", "CostName_A1"},
    {"A2", "CostName_A2"},     {"A3", "CostName_A3"},           {"B1", "CostName_B1"},    {"B2", "CostName_B2"},
    {"B3", "CostName_B3"},     {"C1", "CostName_C1"},           {"C2", "CostName_C2"},    {"C3", "CostName_C3"},
    {"D1", "CostName_D1"},     {"D2", "CostName_D2"},           {"D3", "CostName_D3"},    {"AX", "CostName_AX"},
    {"T1", "CostName_XP"},     {"P1", "CostName_P1"},           {"P2", "CostName_P2"},    {"P3", "CostName_P3"},
    {"P4", "CostName_P4"},     {"P5", "CostName_P5"},           {"P6", "CostName_P6"},    {"CJJB", "SuperGold"},
    {"CKey", "key"},           {"F_Medal", "F_Medal"},          {"exp", "Exp"},
}};

/// The champions-league trophies and medals, "JB-1" to "JB-6", in order.
constexpr std::array<std::string_view, 6> kTrophyKeys{"1stPlaceTrophy", "2ndPlaceTrophy", "3rdPlaceTrophy",
                                                      "4thPlaceMedal",  "5To8PlaceMedal", "9to32PlaceMedal"};

/// 0 to 5 for "JB-1" to "JB-6", nothing otherwise.
std::optional<std::size_t> TrophyIndex(std::string_view code) {
    // The length test comes first, so code[3] exists; "JB-4" gives 3, which picks "4thPlaceMedal".
    if (code.size() != 4 || !code.starts_with("JB-") || code[3] < '1' || code[3] > '6')
        return std::nullopt;
    return static_cast<std::size_t>(code[3] - '1');
}

/// "202" to "204" for "AV-202" to "AV-204".
std::optional<std::string_view> AvatarNumber(std::string_view code) {
    if (code == "AV-202" || code == "AV-203" || code == "AV-204")
        return code.substr(3);
    return std::nullopt;
}

std::string EquipmentRewardName(std::string_view id) {
    if (id.size() < 3 || id[1] != '_')
        return "";
    EquipmentType type;
    switch (id[0]) {
    case 'E':
        type = EquipmentType::engine;
        break;
    case 'A':
        type = EquipmentType::armor;
        break;
    case 'R':
        type = EquipmentType::radar;
        break;
    case 'C':
        type = EquipmentType::crane;
        break;
    default:
        return "";
    }
    // A whole piece's id goes on past its level ("A_3_1_1_2"): the level ends at the next '_'.
    const std::string_view rest = id.substr(2);
    // Without a second '_' find returns npos and the whole rest is taken: "E_2" gives 2,
    // "A_3_1_1_2" gives 3. A level that is no number leaves the name empty.
    const auto level = engine::NumberParse::TryParseInt32(rest.substr(0, rest.find('_')));
    return level ? LocalizeUtils::GetEquipmentName(type, *level) : "";
}

/// The texts a kind of blueprint prop is told by: the random scroll, super gold, a plane's card and
/// a plane's scroll (whose text may name the plane); any other prop is told by its own key.
struct BlueprintPropKeys {
    std::string_view randomScroll, superGold, card, scroll;
    // Only GetBlueprintResDesc sets this; the other two key sets leave it false and their scroll
    // text gets no argument.
    bool scrollNamesPlane = false;
};

std::string BlueprintPropText(std::string_view propId, const BlueprintPropKeys& keys) {
    // The random scroll must be tested before the scroll prefix, which "LTJZ_RY" also starts with;
    // otherwise it would be told as one plane's scroll.
    if (propId == kRandomScroll)
        return Text(keys.randomScroll);
    if (propId == kSuperGold)
        return Text(keys.superGold);
    if (propId.starts_with(kCardPrefix))
        return Text(keys.card);
    if (propId.starts_with(kScrollPrefix) && keys.scrollNamesPlane)
        return LanguageManager::GetValue(keys.scroll, std::string(propId.substr(kScrollPrefix.size())));
    if (propId.starts_with(kScrollPrefix))
        return Text(keys.scroll);
    return Text(propId);
}

} // namespace

// The key views a string literal, so it stays valid after the call. An unlisted id gives an empty
// optional, which lets GetRewardResName go on to its prefix tests.
std::optional<std::string_view> LocalizeUtils::ResourceKey(std::string_view resId) {
    for (const auto& [id, key] : resourceKeyDic) {
        if (id == resId)
            return key;
    }
    return std::nullopt;
}

// The same id can mean different things under different kinds, so the kind is settled first and
// its branch returns. Chest ids must parse as numbers, and a kind that is not listed gives an
// empty string.
std::string LocalizeUtils::GetRewardResName(const RewardContentItem& reward) {
    const std::string& kind = reward.k1;
    const std::string& id = reward.k2;
    if (kind == "BX" || kind == "chest") {
        const auto chestId = engine::NumberParse::TryParseInt32(id);
        return chestId ? GetChestName(*chestId) : "";
    }
    if (kind == "DD" || kind == "JP")
        return GetWeaponName(id);
    if (kind == "FJ")
        return GetPlaneName(id);
    if (kind == "MK")
        return id.empty() ? Text("MK") : GetCostTypeName(id);
    // One character asks for a random gear: "2" gives index 1, "RandomCompositeGear", and a
    // character outside '1' to '3' gives an empty name. Ids of other lengths are cost types.
    if (kind == "LJ") {
        if (id.size() != 1)
            return GetCostTypeName(id);
        static constexpr std::array<std::string_view, 3> kGear{"RandomCommonGear", "RandomCompositeGear",
                                                               "RandomSuperGear"};
        return id[0] >= '1' && id[0] <= '3' ? Text(kGear[static_cast<std::size_t>(id[0] - '1')]) : "";
    }
    if (kind == "LT") {
        // A single character is a blueprint type; anything else, an empty id included, is taken as
        // a plane id.
        if (id.size() == 1)
            return GetBpTypeName(id);
        return LanguageManager::GetValue("PlaneBlueprint", GetPlaneName(id));
    }
    if (kind == "E")
        return EquipmentRewardName(id);
    if (kind == "R") {
        if (const auto key = ResourceKey(id))
            return Text(*key);
        // A card or scroll of one class is named with its class, as its own pages name it.
        const bool ofClass = (id.starts_with(kCardPrefix) && id.size() == kCardPrefix.size() + 1) ||
                             (id.starts_with(kScrollPrefix) && id.size() == kScrollPrefix.size() + 1);
        // The random scroll has two characters after its prefix, so the one-character test for a
        // class misses it and it is named explicitly. A longer id such as "LTJZ_123" falls through
        // to the general scroll name.
        if (ofClass || id == kRandomScroll)
            return GetBlueprintPropName(id);
        if (id.starts_with(kCardPrefix))
            return Text("BlueprintCard");
        if (id.starts_with(kScrollPrefix))
            return Text("BlueprintScroll");
        return "";
    }
    if (kind == "CKey")
        return Text("key");
    if (kind == "exp")
        return Text("Exp");
    if (kind == "moneyT")
        return Text("LegionCash");
    if (kind == "VIP")
        return Text("Vip");
    // The activity centre's own items, such as a festival's tokens, are named by their id.
    if (kind == "_R")
        return id.empty() ? "" : Text("ActRes_" + id);
    return "";
}

// The first character is dropped unread: "xLT" is looked up as "LT". A remainder that matches none
// of the three codes is unified by ResHelper and named as a cost type.
std::string LocalizeUtils::GetActivityConsumeCostName(std::string_view targetCode) {
    if (targetCode.empty())
        return "";
    const std::string_view rest = targetCode.substr(1);
    if (rest == "LT")
        return Text("Blueprint");
    if (rest == "MK")
        return Text("MK");
    if (rest == "LJ")
        return Text("CostName_Parts");
    return GetCostTypeName(ResHelper::UnifyResId(rest));
}

// An empty optional equals none of the codes, so it gives None.
CostCategory LocalizeUtils::GetCostCategory(const std::optional<std::string>& effectCode) {
    if (effectCode == "N1")
        return CostCategory::Gold;
    if (effectCode == "N2")
        return CostCategory::Chip;
    if (effectCode == "N4")
        return CostCategory::Parts;
    return CostCategory::None;
}

// An unknown position falls back to the gold base, as in the category overload and the hint, so
// the three agree on the default.
std::string LocalizeUtils::GetResourceBaseName(std::string_view positionId) {
    if (positionId == "bx1")
        return Text("ResourceBase_Com");
    if (positionId == "bx2")
        return Text("ResourceBase_Mat");
    if (positionId == "bx3")
        return Text("ResourceBase_Rare");
    return Text("ResourceBase_Gold");
}

std::string LocalizeUtils::GetResourceBaseName(CostCategory category) {
    switch (category) {
    case CostCategory::Parts:
        return Text("ResourceBase_Rare");
    case CostCategory::Chip:
        return Text("ResourceBase_Com");
    case CostCategory::MysteriousMat:
        return Text("ResourceBase_Mat");
    default:
        return Text("ResourceBase_Gold");
    }
}

std::string LocalizeUtils::GetResourceBaseHint(std::string_view positionId) {
    if (positionId == "bx1")
        return Text("ResourceBaseHint_Com");
    if (positionId == "bx2")
        return Text("ResourceBaseHint_Mat");
    if (positionId == "bx3")
        return Text("ResourceBaseHint_Rare");
    return Text("ResourceBaseHint_Gold");
}

std::string LocalizeUtils::GetBlueprintResTitle(std::string_view propId) {
    return BlueprintPropText(propId, {"RandomBlueprintScroll", "SuperGold", "BlueprintCard", "BlueprintScroll"});
}

std::string LocalizeUtils::GetBlueprintResDesc(std::string_view propId) {
    return BlueprintPropText(
        propId, {"TapTipRandomBlueprintScroll", "TapTipSuperGold", "BlueprintCardDes", "TapTipBlueprintScroll", true});
}

std::string LocalizeUtils::GetUseBlueprint(std::string_view propId) {
    return BlueprintPropText(
        propId, {"UseRandomBlueprintScroll", "UseSuperGold", "UseBlueprintCardTitle", "UseBlueprintScroll"});
}

// Unlike in BlueprintPropText, a card's suffix goes into its text: "LTZHK_3" passes "3". The
// random scroll again goes before the scroll prefix, or "RY" would be put into the title, and an
// unknown id gives an empty string instead of being looked up itself.
std::string LocalizeUtils::GetBlueprintPropName(std::string_view propId) {
    if (propId == kRandomScroll)
        return Text("RandomBlueprintScroll");
    if (propId.starts_with(kCardPrefix))
        return LanguageManager::GetValue("BlueprintCardTitle", std::string(propId.substr(kCardPrefix.size())));
    if (propId.starts_with(kScrollPrefix))
        return LanguageManager::GetValue("BlueprintScrollTitle", std::string(propId.substr(kScrollPrefix.size())));
    if (propId == kSuperGold)
        return Text("SuperGold");
    return "";
}

// The letters differ from EquipmentRewardName: here 'A' is the engine and 'B' the armor, there 'A'
// is the armor. Only the first two characters count, so "B2" and "B25" both give the key
// "armor_2".
std::optional<std::string> LocalizeUtils::GetLJCreate(std::string_view partId) {
    if (partId.size() < 2)
        return std::nullopt;
    std::string_view prefix;
    switch (partId[0]) {
    case 'A':
        prefix = "engine_";
        break;
    case 'B':
        prefix = "armor_";
        break;
    case 'C':
        prefix = "radar_";
        break;
    case 'D':
        prefix = "crane_";
        break;
    default:
        return std::nullopt;
    }
    return Text(std::string(prefix) + partId[1]);
}

// The code's dash becomes an underscore in the avatar key, "AV-202" to "AV_202". The season fills
// only the trophy texts; avatars and diamonds ignore it.
std::string LocalizeUtils::GetChampionsRewardName(std::string_view code, std::int32_t seasonId) {
    if (code == "diamond")
        return Text("diamond");
    if (const auto avatar = AvatarNumber(code))
        return Text("AV_" + std::string(*avatar));
    if (const auto trophy = TrophyIndex(code))
        return LanguageManager::GetValue(kTrophyKeys[*trophy], seasonId);
    return "";
}

std::string LocalizeUtils::GetChampionsRewardDes(std::string_view code) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kFixed{{
        {"AV-202", "冠军头像描述K"},
        {"AV-203", "亚军头像描述K"},
        {"AV-204", "季军头像描述K"},
        {"JB-1", "冠军奖杯描述K"},
        {"JB-2", "亚军奖杯描述K"},
        {"JB-3", "季军奖杯描述K"},
        {"JB-4", "前四奖章描述K"},
        {"JB-5", "前八奖章描述K"},
        {"JB-6", "前三十二奖章描述K"},
    }};
    // Diamonds are answered before the table, which lists only avatars and trophies; matching is
    // exact, and a code in neither gives an empty string.
    if (code == "diamond")
        return Text("TapTipDiamond");
    for (const auto& [reward, text] : kFixed) {
        if (reward == code)
            return std::string(text);
    }
    return "";
}

void LocalizeUtils::GetChampionsRewardNameAndDesc(std::string_view code, std::int32_t seasonId, std::string& name,
                                                  std::string& desc) {
    // Both outputs are cleared first, so an unknown code leaves them empty and no old text
    // remains. For the same reason `code` must not view either of them.
    name.clear();
    desc.clear();
    if (code == "diamond") {
        name = Text("diamond");
        desc = Text("TapTipDiamond");
        return;
    }
    std::string both;
    if (const auto avatar = AvatarNumber(code))
        both = LanguageManager::GetValue("ActRwd_Avatar" + std::string(*avatar), LocalizeUtils::Args());
    else if (const auto trophy = TrophyIndex(code))
        both = LanguageManager::GetValue(std::string(kTrophyKeys[*trophy]) + "_Des", seasonId);
    // One text holds both: the name on its first line, the description on its second.
    const std::size_t lineBreak = both.find('\n');
    // Without a line break the whole text becomes the name and the description stays empty.
    name = both.substr(0, lineBreak);
    if (lineBreak != std::string::npos) {
        // A third line is cut off: in "Cup\nGold\nMore" the breaks are at 3 and 8, so 8 - 3 - 1 =
        // 4 characters give "Gold".
        const std::size_t next = both.find('\n', lineBreak + 1);
        desc = both.substr(lineBreak + 1, next == std::string::npos ? std::string::npos : next - lineBreak - 1);
    }
}

} // namespace Zarn
