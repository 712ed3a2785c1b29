#pragma once

#include "engine/base/date_time.h"
#include "engine/base/value.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Zarn {

enum class ActMode : std::int32_t;
enum class CostCategory : std::int32_t;
enum class EquipmentEffect : std::int32_t;
enum class EquipmentNature : std::int32_t;
enum class EquipmentType : std::int32_t;
enum class GameMode : std::int32_t;
enum class GameResult : std::int32_t;
enum class PlaneAttrType : std::int32_t;
enum class PlaneCategory : std::int32_t;
enum class PlaneNature : std::int32_t;
enum class PremiumType : std::int32_t;
enum class ServerRegion : std::int32_t;
enum class TeamTitleEnum : std::int32_t;
enum class TechPropertyType : std::int32_t;
enum class TerritoryWarRole : std::int32_t;
enum class TutorialHint : std::int32_t;
enum class WeaponPropertyType : std::int32_t;
struct EquipmentRecordIndexDetail;
struct Premium;
struct RewardContentItem;

/// Names game things in the current language. Nearly every function builds a text key from a
/// fixed prefix and a code, an id or an enumeration member's name and looks it up, so the
/// prefixes here are a contract with the language files; the rest word numbers, Roman numerals,
/// colour tags and a few fixed texts. A missing key shows as the key itself.
class LocalizeUtils {
public:
    using Args = std::span<const engine::Value>;

    static constexpr std::string_view HighlightYellowFormat = "<color=#FFD887>{0}</color>";
    // Class colours on a light background, then on a dark one.
    static constexpr std::string_view Blueprint_HexColor_C = "#6e6e73ff";
    static constexpr std::string_view Blueprint_HexColor_B = "#3755cdff";
    static constexpr std::string_view Blueprint_HexColor_A = "#d27d00ff";
    static constexpr std::string_view Blueprint_HexColor_S = "#a000d7ff";
    static constexpr std::string_view Blueprint_HexColor_C_1 = "#dddddeff";
    static constexpr std::string_view Blueprint_HexColor_B_1 = "#82a5ffff";
    static constexpr std::string_view Blueprint_HexColor_A_1 = "#ffce60ff";
    static constexpr std::string_view Blueprint_HexColor_S_1 = "#eb87ffff";

    // Keys of a prefix and a code or id.
    static std::string GetPlaneName(std::string_view code);
    static std::string GetPlaneShortName(std::string_view code);
    static std::string GetPlaneIntro(std::string_view code);
    static std::string GetTechName(std::string_view tableName);
    static std::string GetWeaponName(std::string_view code);
    static std::string GetEnemyPlaneName(std::string_view code);
    /// The name of a kind of ground target ("AAGun", "RadarUnit"...) as a count of them reads:
    /// "1 radar", "2 radars".
    static std::string GetGroundUnitName(std::string_view typeName, std::int32_t count);
    static std::string GetIAPName(std::int32_t key);
    static std::string GetFestivalPushPlaneTitle(std::int32_t id);
    static std::string GetPushPackTip(std::string_view packName);
    static std::string GetFestivalGiftTitle(std::string_view tag);
    static std::string GetAchievementName(std::string_view tag);
    static std::string GetAchievementDesc(std::string_view tag, Args args);
    static std::string GetMilitaryRank(std::string_view rank);
    static std::string GetMilitaryRank(std::int32_t rank);
    static std::string GetLeagueTitle(std::int32_t rank);
    static std::string GetExchangeGoldName(std::string_view id);
    static std::string GetCostTypeName(std::string_view type);
    static std::string GetCostTypeDesc(std::string_view type);
    static std::string GetPrototypeModuleName(std::string_view type);
    static std::string GetPartsName(std::string_view type);
    static std::string GetPrototypeModuleDesc(std::string_view type);
    static std::string GetPartsDesc(std::string_view type);
    static std::string GetUpgradeRewardMsg(std::string_view version);
    static std::string GetActivityTitle(std::string_view tag);
    static std::string GetActivityTheme(std::string_view tag);
    static std::string GetActivityHead(std::string_view tag);
    static std::string GetActivitySubHead(std::string_view tag);
    static std::string GetActivityDes(std::string_view tag);
    /// The key loses all its leading underscores.
    static std::string GetOARewardBubbleContent(std::string_view rewardKey, Args args);
    static std::string GetChestName(std::int32_t chestId);
    static std::string GetAvatarName(std::string_view id);
    static std::string GetTeamTitle(TeamTitleEnum title);
    static std::string GetTeamTitle(std::int32_t title);
    static std::string GetTeamType(std::int32_t type);
    static std::string GetTeamMail(std::string_view operation, Args args);
    static std::string GetTerritoryRegionName(std::int32_t regionId);
    static std::string GetOpenBossTxt(std::int32_t level);
    static std::string GetBossName(std::int32_t level);
    static std::string GetServerName(ServerRegion region);

    // Keys of an enumeration member's name.
    static std::string GetPlaneAttrName(PlaneAttrType type);
    static std::string GetPlaneAttrDes(PlaneAttrType type);
    static std::string GetPlaneNature(PlaneNature nature);
    static std::string GetWeaponPropertyName(WeaponPropertyType type);
    static std::string GetTechPropertyType(TechPropertyType type);
    static std::string GetPremiumName(PremiumType type);
    static std::string GetPremiumDesc(PremiumType type);
    static std::string GetEquipmentNature(EquipmentNature nature);
    static std::string GetEquipmentName(EquipmentType type, std::int32_t level);
    static std::string GetActModeName(ActMode mode);
    static std::string GetGameModeName(GameMode mode);
    static std::string GetGameModeInfo(GameMode mode, Args args);
    static std::string GetBpTypeName(PlaneCategory category);
    static std::string GetBpTypeName(std::string_view category);
    static std::string GetTutorialHint(TutorialHint hint);
    static std::string GetEquipmentEffect(EquipmentEffect effect);

    // Other names.
    /// The name of the record's type and level, followed by its nature in brackets when asked
    /// and the nature is not the common one.
    static std::string GetEquipmentName(const EquipmentRecordIndexDetail& record, bool needNature = true);
    /// What the premium does and by how much: "x2" for the experience and gold boosts, "+15%" for
    /// the percentage ones, "+" and the plain number for armour.
    static std::string GetPremiumDesc(const Premium& premium);
    static std::string GetPlaneFullName(std::string_view code);
    static std::string GetPlaneFullNameWithColor(std::string_view code, std::string_view color = "#FFFFFF",
                                                 std::string_view secColor = "#FFFFFF");
    static std::string GetGroupGameModeName(GameMode mode, bool isFriendlyBattle = false);
    static std::string GetSubPageTitle(std::string_view subPageName);
    static std::string GetSpecialPackCategory(std::string_view packName);
    static std::string GetSpecialPackShortName(std::string_view packName);
    /// The five campaign chests 3011 to 3015 share the name and icon of 301.
    static std::int32_t GetRealChestId(std::int32_t chestId);
    static std::string GetTerritoryRegionLev(std::int32_t level);
    /// The region's level name, a blank and its name; `level` is the region's level from the
    /// territory table (0 for an unknown region).
    static std::string GetTerritoryLevAndName(std::int32_t regionId, std::int32_t& level);
    static std::string GetBattleZone(std::int32_t zoneTag);
    /// A picture name, not a text: the zone's prefix and "CN" or "EN".
    static std::string GetTerritoryZoneName(std::int32_t zoneId);
    static std::string GetTerritory2PlaneLev(std::int32_t level);
    static std::string GetTerritoryPlaneLevLimit(std::int32_t level);
    static std::string GetRomanNum(std::int32_t number);
    static std::string GetInfinity();
    static std::string DisplayWeaponAmount(std::string_view weaponCode, std::int64_t amount);
    static std::string FormatFloat(float value);
    static std::string FormatFloat2(float value);
    static std::string FormatStringHighlight(std::string_view value, std::string_view hexColor = {});
    static std::string FormatStringHighlight(std::int32_t value, std::string_view hexColor = {});
    static std::string FormatPlaneCategoryColor(PlaneCategory category, bool darkBackground);
    static void GetDistributionShareText(std::string& title, std::string& text);

    // Rewards and resources.
    static std::string GetRewardResName(const RewardContentItem& reward);
    static std::string GetActivityConsumeCostName(std::string_view targetCode);
    static CostCategory GetCostCategory(const std::optional<std::string>& effectCode);
    static std::string GetResourceBaseName(std::string_view positionId);
    static std::string GetResourceBaseName(CostCategory category);
    static std::string GetResourceBaseHint(std::string_view positionId);
    static std::string GetBlueprintResTitle(std::string_view propId);
    static std::string GetBlueprintResDesc(std::string_view propId);
    static std::string GetUseBlueprint(std::string_view propId);
    static std::string GetBlueprintPropName(std::string_view propId);
    /// Nothing for an id of another part kind.
    static std::optional<std::string> GetLJCreate(std::string_view partId);
    static std::string GetChampionsRewardName(std::string_view code, std::int32_t seasonId);
    static std::string GetChampionsRewardDes(std::string_view code);
    static void GetChampionsRewardNameAndDesc(std::string_view code, std::int32_t seasonId, std::string& name,
                                              std::string& desc);
    /// The resource key of a resource id, when the id has one.
    static std::optional<std::string_view> ResourceKey(std::string_view resId);

    // Results and times.
    static std::string GetRequestResult(std::int32_t code, std::string_view serverMessage);
    /// The account service's result: its text by code, else the service's own message in the
    /// player's language or the edition's default one, else the key.
    static std::string GetAccountResult(std::int32_t code, std::string_view msg);
    static std::string GetTerritoryWarResult(GameResult result, TerritoryWarRole role);
    static std::string GetTerritoryRegionResult(std::int32_t regionId, std::int32_t regionLevel, GameResult result,
                                                TerritoryWarRole role);
    /// "Ago" with the time since that moment of the server clock; a moment ahead counts as none.
    static std::string GetCorrespondenceTime(double moment);
    static std::string GetCorrespondenceTime(double moment, double now);
    static std::string FormatTimeScope(engine::DateTime start, engine::DateTime end);
};

} // namespace Zarn
