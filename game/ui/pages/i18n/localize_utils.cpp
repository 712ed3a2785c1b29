/*
 * Turns codes, ids and enum values into text keys and asks LanguageManager for the words, with
 * small helpers in the unnamed namespace that build the keys. Several functions take an enum value
 * through Name, so the spelling of the member becomes part of the key, while team titles use the
 * number instead. The functions keep no state of their own: a looked-up text follows the language
 * at the time of the call, and the sub-page title also depends on the player's profile. Some
 * results are not looked up at all, such as Roman numerals, class letters, picture names and
 * colour tags.
 */
#include "game/ui/pages/i18n/localize_utils.h"

#include "engine/base/enum_types.h"
#include "engine/base/formatter.h"
#include "game/data/config/game_config.h"
#include "game/data/profiles/user_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"

#include <array>
#include <typeindex>

namespace Zarn {

namespace {

// The first amount that is no longer written in full; the largest number shown is one less.
constexpr std::int64_t kWeaponAmountCap = 1000000;
constexpr std::string_view kInfinity = "∞";

std::string Text(std::string_view key) {
    return LanguageManager::GetValue(key);
}

std::string Text(std::string_view key, LocalizeUtils::Args args) {
    return LanguageManager::GetValue(key, args);
}

// Two string_views cannot be added with +, so both are copied into strings first; neither has to
// be null-terminated.
std::string Joined(std::string_view prefix, std::string_view code) {
    return std::string(prefix) + std::string(code);
}

// The type id tells EnumTypes which enum is meant and the number tells it which member. Renaming a
// member changes the keys built from it, so the language files have to change with it.
template <typename E>
std::string Name(E value) {
    return engine::EnumTypes::NameOf(engine::EnumTypes::Make(typeid(E), static_cast<std::int64_t>(value)));
}

/// The five activity texts show nothing, not their bare prefix, for an activity without a tag.
std::string ActivityText(std::string_view prefix, std::string_view tag) {
    return tag.empty() ? std::string() : Text(Joined(prefix, tag));
}

} // namespace

// An empty code gives an empty text; without the check the bare prefix "planeName_" would be
// looked up and could appear on screen.
std::string LocalizeUtils::GetPlaneName(std::string_view code) {
    return code.empty() ? std::string() : Text(Joined("planeName_", code));
}

std::string LocalizeUtils::GetPlaneShortName(std::string_view code) {
    return code.empty() ? std::string() : Text(Joined("planeNameShort_", code));
}

// Unlike the two name functions above, this has no check for an empty code, which looks up
// "planeIntro_" itself.
std::string LocalizeUtils::GetPlaneIntro(std::string_view code) {
    return Text(Joined("planeIntro_", code));
}

std::string LocalizeUtils::GetTechName(std::string_view tableName) {
    return Text(Joined("techName_", tableName));
}

std::string LocalizeUtils::GetWeaponName(std::string_view code) {
    return Text(Joined("wpName_", code));
}

// Exactly 1 takes the singular key and any other count, 0 included, the general one: "RadarUnit"
// gives "EtcUnit_RadarUnit_One" for 1 and "EtcUnit_RadarUnit" for 0 or 2.
std::string LocalizeUtils::GetGroundUnitName(std::string_view typeName, std::int32_t count) {
    const std::string key = "EtcUnit_" + std::string(typeName);
    return LanguageManager::GetValue(count == 1 ? key + "_One" : key);
}

std::string LocalizeUtils::GetEnemyPlaneName(std::string_view code) {
    return Text(Joined("ENEMY_", code));
}

std::string LocalizeUtils::GetIAPName(std::int32_t key) {
    return Text("IAP_" + std::to_string(key));
}

// Shares the "IAP_" keys with GetIAPName, so the same id gives the same text from both.
std::string LocalizeUtils::GetFestivalPushPlaneTitle(std::int32_t id) {
    return Text("IAP_" + std::to_string(id));
}

std::string LocalizeUtils::GetPushPackTip(std::string_view packName) {
    return Text(Joined("PushPackTip_", packName));
}

// Here the tag comes first and no underscore joins the parts: a tag "Spring" would look up
// "SpringOffer".
std::string LocalizeUtils::GetFestivalGiftTitle(std::string_view tag) {
    return Text(std::string(tag) + "Offer");
}

std::string LocalizeUtils::GetAchievementName(std::string_view tag) {
    return Text(Joined("AchievementName_", tag));
}

std::string LocalizeUtils::GetAchievementDesc(std::string_view tag, Args args) {
    return Text(Joined("AchievementDesc_", tag), args);
}

std::string LocalizeUtils::GetMilitaryRank(std::string_view rank) {
    return Text(Joined("Rank_", rank));
}

// Rank 0 has a text of its own, while 3 looks up "Rank_3". The string overload makes no such
// exception: "0" there looks up "Rank_0".
std::string LocalizeUtils::GetMilitaryRank(std::int32_t rank) {
    return rank == 0 ? Text("Unranked") : Text("Rank_" + std::to_string(rank));
}

// One text serves all ranks, with the rank passed as its argument, so there is no key per rank.
std::string LocalizeUtils::GetLeagueTitle(std::int32_t rank) {
    return LanguageManager::GetValue("RankLevel", rank);
}

std::string LocalizeUtils::GetExchangeGoldName(std::string_view id) {
    return Text(Joined("Gold_", id));
}

std::string LocalizeUtils::GetCostTypeName(std::string_view type) {
    return Text(Joined("CostName_", type));
}

std::string LocalizeUtils::GetCostTypeDesc(std::string_view type) {
    return Text(Joined("CostDesc_", type));
}

// Prototype modules and parts have no keys of their own: their names and descriptions come from
// the "CostName_" and "CostDesc_" texts, and a change to those shows here too.
std::string LocalizeUtils::GetPrototypeModuleName(std::string_view type) {
    return GetCostTypeName(type);
}

std::string LocalizeUtils::GetPartsName(std::string_view type) {
    return GetCostTypeName(type);
}

std::string LocalizeUtils::GetPrototypeModuleDesc(std::string_view type) {
    return GetCostTypeDesc(type);
}

std::string LocalizeUtils::GetPartsDesc(std::string_view type) {
    return GetCostTypeDesc(type);
}

std::string LocalizeUtils::GetUpgradeRewardMsg(std::string_view version) {
    return Text(std::string(version) + "_UpgradeRewardMsg");
}

std::string LocalizeUtils::GetActivityTitle(std::string_view tag) {
    return ActivityText("ActTitle_", tag);
}

std::string LocalizeUtils::GetActivityTheme(std::string_view tag) {
    return ActivityText("ActTheme_", tag);
}

std::string LocalizeUtils::GetActivityHead(std::string_view tag) {
    return ActivityText("ActHead_", tag);
}

std::string LocalizeUtils::GetActivitySubHead(std::string_view tag) {
    return ActivityText("ActSubHead_", tag);
}

std::string LocalizeUtils::GetActivityDes(std::string_view tag) {
    return ActivityText("ActDes_", tag);
}

std::string LocalizeUtils::GetOARewardBubbleContent(std::string_view rewardKey, Args args) {
    // For a key that is empty or all underscores the search returns npos, and the clamp to the
    // size keeps remove_prefix within the view. "__gold" becomes "gold", and "__" becomes empty,
    // which looks up "ActRwd_".
    rewardKey.remove_prefix(std::min(rewardKey.find_first_not_of('_'), rewardKey.size()));
    return Text(Joined("ActRwd_", rewardKey), args);
}

// The id is mapped first, so chest 3013 looks up "ChestName_301" and needs no text of its own.
std::string LocalizeUtils::GetChestName(std::int32_t chestId) {
    return Text("ChestName_" + std::to_string(GetRealChestId(chestId)));
}

std::string LocalizeUtils::GetAvatarName(std::string_view id) {
    return Text(Joined("AV_", id));
}

// The key is made from the number and not from the member's name, so renumbering the enum would
// change the texts, while renaming a member would not.
std::string LocalizeUtils::GetTeamTitle(TeamTitleEnum title) {
    return GetTeamTitle(static_cast<std::int32_t>(title));
}

std::string LocalizeUtils::GetTeamTitle(std::int32_t title) {
    return Text("TeamTitle" + std::to_string(title));
}

std::string LocalizeUtils::GetTeamType(std::int32_t type) {
    return Text("TeamType" + std::to_string(type));
}

std::string LocalizeUtils::GetTeamMail(std::string_view operation, Args args) {
    return Text(Joined("TeamMail_", operation), args);
}

std::string LocalizeUtils::GetTerritoryRegionName(std::int32_t regionId) {
    return Text("Territory_" + std::to_string(regionId));
}

std::string LocalizeUtils::GetOpenBossTxt(std::int32_t level) {
    return Text("OpenBoss_" + std::to_string(level));
}

std::string LocalizeUtils::GetBossName(std::int32_t level) {
    // Levels below this share one general name: 99 gives "BossName_Gen", 100 gives "BossName_100".
    constexpr std::int32_t kFirstNamedBoss = 100;
    return level < kFirstNamedBoss ? Text("BossName_Gen") : Text("BossName_" + std::to_string(level));
}

std::string LocalizeUtils::GetServerName(ServerRegion region) {
    return Text("Server" + Name(region));
}

std::string LocalizeUtils::GetPlaneAttrName(PlaneAttrType type) {
    return Text("attr_" + Name(type));
}

std::string LocalizeUtils::GetPlaneAttrDes(PlaneAttrType type) {
    return Text("attr_" + Name(type) + "_Des");
}

std::string LocalizeUtils::GetPlaneNature(PlaneNature nature) {
    return Text("pNature_" + Name(nature));
}

std::string LocalizeUtils::GetWeaponPropertyName(WeaponPropertyType type) {
    return Text("wpPro_" + Name(type));
}

std::string LocalizeUtils::GetTechPropertyType(TechPropertyType type) {
    return Text("techPara_" + Name(type));
}

std::string LocalizeUtils::GetPremiumName(PremiumType type) {
    return Text("PremiumName_" + Name(type));
}

std::string LocalizeUtils::GetPremiumDesc(PremiumType type) {
    return Text("PremiumDesc_" + Name(type));
}

std::string LocalizeUtils::GetEquipmentNature(EquipmentNature nature) {
    return Text("EquipNature_" + Name(nature));
}

std::string LocalizeUtils::GetEquipmentEffect(EquipmentEffect effect) {
    // The member that answers for an unknown effect is spelt "NULL" in the keys, as in the tables.
    std::string name = Name(effect);
    // Takes off one trailing underscore at most, so "NULL_" becomes "NULL"; names without one pass
    // unchanged.
    if (name.ends_with('_'))
        name.pop_back();
    return Text("EquipEff_" + name);
}

std::string LocalizeUtils::GetEquipmentName(EquipmentType type, std::int32_t level) {
    return Text(Name(type) + "_" + std::to_string(level));
}

std::string LocalizeUtils::GetActModeName(ActMode mode) {
    return Text("BATitle_" + Name(mode));
}

std::string LocalizeUtils::GetTutorialHint(TutorialHint hint) {
    return Text("tHint_" + Name(hint));
}

// The member's name is passed as an argument to the single text "BpType" and is not part of the
// key. The overload below does the same with a category already given as a string.
std::string LocalizeUtils::GetBpTypeName(PlaneCategory category) {
    return LanguageManager::GetValue("BpType", Name(category));
}

std::string LocalizeUtils::GetBpTypeName(std::string_view category) {
    return LanguageManager::GetValue("BpType", std::string(category));
}

// A language may call a plane by its name alone, with the short name the same text: the full
// name then says it once rather than twice.
std::string LocalizeUtils::GetPlaneFullName(std::string_view code) {
    // An empty code makes both names empty, so they compare equal and the result is empty, without
    // a stray blank.
    const std::string shortName = GetPlaneShortName(code);
    const std::string name = GetPlaneName(code);
    return shortName == name ? name : shortName + " " + name;
}

// Builds the full name as GetPlaneFullName does, with `color` on the short name and `secColor` on
// the name. When the two texts are equal just the name is kept, so `color` goes unused.
std::string LocalizeUtils::GetPlaneFullNameWithColor(std::string_view code, std::string_view color,
                                                     std::string_view secColor) {
    constexpr std::string_view kColored = "<color={0}>{1}</color>";
    const std::string shortName = GetPlaneShortName(code);
    const std::string name = GetPlaneName(code);
    const std::string named = engine::Format(kColored, std::string(secColor), name);
    return shortName == name ? named : engine::Format(kColored, std::string(color), shortName) + " " + named;
}

std::string LocalizeUtils::GetSubPageTitle(std::string_view subPageName) {
    std::string name(subPageName);
    // A player without a team sees the same page under another title: "EditTeam" then looks up
    // "CreateTeam_Title" instead of "EditTeam_Title".
    if (name == "EditTeam" && !UserProfile::Inst().InTeam())
        name = "CreateTeam";
    return Text(name + "_Title");
}

// Packs "5" and "8" share a class. An unknown pack gives an empty text and not a key, so nothing
// is shown for it.
std::string LocalizeUtils::GetSpecialPackCategory(std::string_view packName) {
    if (packName == "5" || packName == "8")
        return Text("AirClass");
    if (packName == "6")
        return Text("ArmyClass");
    if (packName == "7")
        return Text("NavyClass");
    return "";
}

// These short names are fixed and the same in every language; a pack outside the table gives an
// empty text.
std::string LocalizeUtils::GetSpecialPackShortName(std::string_view packName) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kNames{
        {{"5", "PLAAF-A"}, {"6", "PLAAF-B"}, {"7", "PLANAF"}, {"8", "USAF-A"}}};
    for (const auto& [pack, name] : kNames) {
        if (pack == packName)
            return std::string(name);
    }
    return "";
}

std::int32_t LocalizeUtils::GetRealChestId(std::int32_t chestId) {
    constexpr std::int32_t kCampaignChestFirst = 3011;
    constexpr std::int32_t kCampaignChestLast = 3015;
    constexpr std::int32_t kCampaignChest = 301;
    // Both ends are included: 3011 and 3015 become 301, while 3010 and 3016 stay as they are.
    return chestId >= kCampaignChestFirst && chestId <= kCampaignChestLast ? kCampaignChest : chestId;
}

// Level 5 is named as the middle city and not by a numeral. Anything outside 2 to 5, such as 0,
// reads as level I.
std::string LocalizeUtils::GetTerritoryRegionLev(std::int32_t level) {
    switch (level) {
    case 2:
        return Text("TerritoryLevel_II");
    case 3:
        return Text("TerritoryLevel_III");
    case 4:
        return Text("TerritoryLevel_IV");
    case 5:
        return Text("MiddleCity");
    default:
        return Text("TerritoryLevel_I");
    }
}

// Any tag other than 2 or 3 counts as the west.
std::string LocalizeUtils::GetBattleZone(std::int32_t zoneTag) {
    if (zoneTag == 3)
        return Text("EastZone");
    if (zoneTag == 2)
        return Text("MiddleZone");
    return Text("WestZone");
}

std::string LocalizeUtils::GetTerritoryZoneName(std::int32_t zoneId) {
    // The starting value serves zone 1 and also any number the switch does not list.
    std::string_view prefix = "BigMap_Western_Zone_";
    switch (zoneId) {
    case 2:
        prefix = "BigMap_Middle_Zone_";
        break;
    case 3:
        prefix = "BigMap_Eastern_Zone_";
        break;
    case 4:
        prefix = "BigMap_WesternOuter_";
        break;
    case 5:
        prefix = "BigMap_MiddleOuter_";
        break;
    case 6:
        prefix = "BigMap_EasternOuter_";
        break;
    default:
        break;
    }
    // Simplified Chinese has its own pictures and all other languages share the "EN" ones: zone 5
    // gives "BigMap_MiddleOuter_CN" or "BigMap_MiddleOuter_EN".
    return std::string(prefix) + (LanguageManager::IsChineseSimplified() ? "CN" : "EN");
}

// Levels 1, 2 and 3 give C, B and A; every other number gives S, including 0 and negative ones.
std::string LocalizeUtils::GetTerritory2PlaneLev(std::int32_t level) {
    switch (level) {
    case 1:
        return "C";
    case 2:
        return "B";
    case 3:
        return "A";
    default:
        return "S";
    }
}

// The class letter is filled into the requirement text, so level 2 passes "B".
std::string LocalizeUtils::GetTerritoryPlaneLevLimit(std::int32_t level) {
    return LanguageManager::GetValue("JoinWarRequirement_1", GetTerritory2PlaneLev(level));
}

std::string LocalizeUtils::GetRomanNum(std::int32_t number) {
    static constexpr std::array<std::string_view, 12> kNumerals{"I",   "II",   "III", "IV", "V",  "VI",
                                                                "VII", "VIII", "IX",  "X",  "XI", "XII"};
    // The table starts at 1, hence the index one lower below: 4 reads entry 3, "IV". Numbers
    // outside 1 to 12 give an empty text.
    if (number < 1 || number > static_cast<std::int32_t>(kNumerals.size()))
        return "";
    return std::string(kNumerals[static_cast<std::size_t>(number - 1)]);
}

std::string LocalizeUtils::GetInfinity() {
    return std::string(kInfinity);
}

// Amounts up to 999999 are written out; from 1000000 on the result stays "999999+", which keeps
// the text short. The weapon code is checked first, so the amount is ignored for the two endless
// weapons.
std::string LocalizeUtils::DisplayWeaponAmount(std::string_view weaponCode, std::int64_t amount) {
    // The starting cannon and missile never run out.
    if (weaponCode == "C1" || weaponCode == "M1")
        return std::string(kInfinity);
    if (amount < kWeaponAmountCap)
        return std::to_string(amount);
    return std::to_string(kWeaponAmountCap - 1) + "+";
}

std::string LocalizeUtils::FormatFloat(float value) {
    return UIDataUtils::FormatFloat(value);
}

std::string LocalizeUtils::FormatFloat2(float value) {
    return UIDataUtils::FormatFloat2(value);
}

// Without a colour the standard yellow is used. A given colour is put in the tag as written, so it
// needs its own "#".
std::string LocalizeUtils::FormatStringHighlight(std::string_view value, std::string_view hexColor) {
    if (hexColor.empty())
        return engine::Format(HighlightYellowFormat, std::string(value));
    return "<color=" + std::string(hexColor) + ">" + std::string(value) + "</color>";
}

std::string LocalizeUtils::FormatStringHighlight(std::int32_t value, std::string_view hexColor) {
    return FormatStringHighlight(std::to_string(value), hexColor);
}

// Overwrites both strings with fixed Chinese texts, whatever the current language. The second ends
// at the colon that introduces the invitation code, which is not added here.
void LocalizeUtils::GetDistributionShareText(std::string& title, std::string& text) {
    title = "我在扎恩全民飞行竞技手游《云翼擂台》等你！";
    text = "点击链接，和我一起争霸空天！我的战友邀请码：";
}

} // namespace Zarn
