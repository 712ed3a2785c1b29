#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/math/vector.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Zarn {

class BattleChest;

enum class EquipmentNature : std::int32_t;
enum class EquipmentRarity : std::int32_t;
enum class EquipmentType : std::int32_t;
enum class FigureTextureEnum : std::int32_t;
enum class PlaneAttrType : std::int32_t;
enum class PlaneCategory : std::int32_t;
enum class PlaneNature : std::int32_t;
enum class PlaneCharQuality : std::int32_t;
enum class PremiumType : std::int32_t;
enum class ServerState : std::int32_t;
enum class WeaponType : std::uint8_t;
struct EquipmentRecordIndexDetail;
struct RewardContentItem;

/// The names of what shows game items: sprites, textures, templates, colours and small rich-text
/// formats. A page asks for a name and loads the picture itself; nothing here loads anything.
/// Plain icon names serve lists and cost labels; the reward set's names begin with "RW_". A key
/// missing from a table gives the empty text or the default its method names, never an error.
/// Every name these lookups can give is listed in content/art/sprites.txt.
class UIDataUtils {
public:
    using TextDic = std::unordered_map<std::string, std::string>;

    /// From 0–255 channels to fractions; 255 × CX stays just below 1 on purpose.
    static constexpr float CX = 0.00392f;
    static const engine::Color RED_TXT_COLOR;
    static const engine::Color GREEN_TXT_COLOR;
    static const engine::Color WHITE_TXT_COLOR;

    static constexpr const char* BTN_Green_S = "H_BTN_Green_S";
    static constexpr const char* BTN_Orange_S = "H_BTN_Orange_S";
    static constexpr const char* BTN_Red_S = "H_BTN_Red_S";
    static constexpr const char* BTN_Gray_S = "H_BTN_Gray_S";
    static constexpr const char* Item_BKG_Odd = "ClickableItem2";
    static constexpr const char* Item_BKG_Even = "ClickableItem";
    static constexpr const char* Item_BKG_My = "ClickableItem_Me";
    static constexpr const char* Tab_1 = "Tab_Bg_01";
    static constexpr const char* Tab_2 = "Tab_Bg_02";
    static constexpr const char* Tab_3 = "Tab_Bg_03";
    static constexpr const char* Tab_4 = "Tab_Bg_04";
    static constexpr const char* Tab_5 = "Tab_Bg_05";
    static constexpr const char* Tab_6 = "Tab_Bg_06";
    static constexpr const char* Tab_7 = "Tab_Bg_07";
    static constexpr const char* Tab_8 = "Tab_Bg_08";
    static constexpr const char* Tab_9 = "Tab_Bg_09";
    static constexpr const char* Equipment_BGK_1 = "Bg_equipment1";
    static constexpr const char* Equipment_BGK_2 = "Bg_equipment2";
    static constexpr const char* Equipment_BGK_3 = "Bg_equipment3";
    static constexpr const char* Equipment_BGK_4 = "Bg_equipment4";
    static constexpr const char* NO_1 = "Icon_1";
    static constexpr const char* NO_2 = "Icon_2";
    static constexpr const char* NO_3 = "Icon_3";
    static constexpr const char* Bottom_Level_Deepblue = "Bottom_Level_Deepblue";
    static constexpr const char* Bottom_Level_Lightblue = "Bottom_Level_Lightblue";
    static constexpr const char* Bottom_Level_Purple = "Bottom_Level_Purple";
    static constexpr const char* Bottom_Level_Yellow = "Bottom_Level_Yellow";
    static constexpr const char* RewardIconNamePrefix = "RW_";

    /// Plain icons of resources and materials.
    static const TextDic resourceIconDic;
    /// Items that exist only as rewards; their names carry "RW_" already.
    static const TextDic rewardIconDic;

    // Items, rewards, resources and costs.

    static std::string GetValueFromDic(std::string_view key, const TextDic& dic);
    static std::string GetCostSprite(std::string_view costType, bool rewardForm);
    static std::string GetBlueprintPropIcon(std::string_view resId);
    /// Any reward's icon; "" for what it cannot resolve. Gold and diamonds are the same coin and gem that
    /// show them as prices, on every page.
    static std::string GetRewardIcon(const RewardContentItem& item);
    /// "RW_DZ1_Silver_Chest" for a chest without a picture of its own.
    static std::string GetChestIcon(std::int32_t chestId);
    static std::string GetAvatarSprite(std::string_view avatarId);
    /// The portrait of the computer pilot in a battle's `seat`-th free seat; neighbours differ.
    static std::string GetComputerPilotAvatar(std::int32_t seat);
    static std::string GetWeaponSprite(WeaponType type, std::int32_t weaponId);
    /// The picture of the weapon's row; none, after a logged line, for a code without a row.
    static std::optional<std::string> GetWeaponSprite(std::string_view weaponCode);
    static std::string GetPlaneTexturePath(const std::string& planeCode);
    /// "RW_BP_" and the plane code.
    static std::string GetBlueprintPlaneTexturePath(const std::string& planeCode);
    static std::string GetPushPlaneTextureName(std::string_view planeCode);
    /// "Icon_Blueprint_Gray" for C and anything unknown.
    static std::string GetFreeChestBlueprintIcon(std::optional<std::string_view> categoryName);
    static std::string GetFreeChestBlueprintIcon(PlaneCategory category);
    /// The icon table's icon of "R_" and the key, else that id itself.
    static std::string GetOAPremiumIcon(std::string_view key);
    static std::string GetFestivalGiftBagBannerIcon(std::string_view festivalTag, engine::Vector3& scale);
    static std::string GetChampionsRewardIcon(std::string_view rewardCode, bool bigForm);
    static std::string GetEquipmentIcon(EquipmentType type, std::int32_t level, std::int32_t effectIdx);
    static std::string GetEquipmentIcon(std::string_view equipmentId);
    static std::string GetEquipmentIcon(const EquipmentRecordIndexDetail& detail);
    static std::string GetPremiumSprite_Small(std::int32_t premiumType);
    static std::string GetIAPDiamondSprite(std::int32_t index);
    static std::string GetTeamGiftIcon(std::int32_t index);
    static std::string GetGoldSprite(std::string_view id);
    static std::string GetMonthlyCardIcon(std::int32_t index);
    static std::string GetVipIcon(std::int32_t vipLevel);
    /// The store's weekly-offer icon with its scale and rotation; both are reset first.
    static std::string GetIAPResIcon(const RewardContentItem* item, engine::Vector3& scale,
                                     engine::Vector3& eulerAngles);
    /// A pack's amount as its tile shows it: the number in the language's format, of any resource.
    static std::string GetIAPResAmount(std::string_view resId, std::int32_t amount);
    static std::string GetParticleName(std::string_view resId);

    // Plane classes, natures, equipment and plane characters.

    static engine::Color ConvertColor(float r, float g, float b, float a);
    static const engine::Color Blueprint_Color_C;
    static const engine::Color Blueprint_Color_B;
    static const engine::Color Blueprint_Color_A;
    static const engine::Color Blueprint_Color_S;
    static const engine::Color Blueprint_Color_C_1;
    static const engine::Color Blueprint_Color_B_1;
    static const engine::Color Blueprint_Color_A_1;
    static const engine::Color Blueprint_Color_S_1;
    static std::string GetBlueprintCategoryIcon(PlaneCategory category);
    static engine::Color GetBlueprintCategoryColor(PlaneCategory category, bool darkBackground);
    static engine::Color GetBlueprintCategoryIconColor(PlaneCategory category);
    static std::string GetBlueprintLevelBgSprite(PlaneCategory category);
    static engine::Color GetPlaneClassBgColor(PlaneCategory category);
    static engine::Color GetPlaneClassTextColor(PlaneCategory category);
    /// "Empty" for a value outside the natures.
    static std::string GetPlaneNatureIcon(PlaneNature nature);
    /// The icon of an attribute; one without an icon is logged and shows the armour icon.
    static std::string GetPlaneAttrIcon(PlaneAttrType attr);
    static std::string GetEquipmentNatureIcon(EquipmentNature nature);
    static std::string GetEquipmentNoInstallIcon(EquipmentType type);
    static std::string GetEquipmentBgSprite1(std::int32_t level);
    static std::string GetEquipmentBgSprite2(std::int32_t level);
    static std::string GetEquipmentRarityBKG(EquipmentRarity rarity);
    /// The pod template of a crane; "DC1" for any other level and effect.
    static std::string GetCraneTemplateName(std::int32_t level, std::int32_t effectIdx);
    static std::string GetBuffIconInBattle(PremiumType type, bool leftSide);
    static std::string GetEquipmentBuffIconInBattle(std::string_view equipmentId, bool leftSide);
    static std::string GetPlaneCharValue(PlaneCharQuality quality, std::string_view value);
    static std::string GetPlaneCharIcon(std::string_view typeId);
    static std::string GetPlaneCharUnlockIcon(std::string_view typeId);
    static std::string GetPlaneCharIconInGame(std::string_view typeId);
    static std::string GetPlaneCharQualityIcon(PlaneCharQuality quality);
    static std::string GetPlaneCharQualityUnlockIcon(PlaneCharQuality quality);
    static std::string GetPlaneCharQualityBg(PlaneCharQuality quality);
    static std::string GetPlaneCharQualityUnlockBg(PlaneCharQuality quality);
    static std::string GetPlaneCharQualityLockedBg();
    static std::string GetPlaneCharPreviewQualityBg(PlaneCharQuality quality, std::int32_t index,
                                                    std::int32_t totalCount);
    /// The full type id's text when the language has one, else the type id's.
    static std::string GetPlaneCharName(std::string_view fullTypeId);
    static std::string GetPlaneCharAttrDes(std::string_view fullTypeId);
    static std::string GetPlaneCharAddrDesInGame(std::string_view fullTypeId);
    static std::string GetPlaneCharAddrDesInGame(std::string_view fullTypeId, bool ownPlane);
    /// The nature a character asks of its plane, 1 to 6; any other number gives nothing.
    static std::string GetPlaneCharRequirePlaneNatureName(std::int32_t nature);
    /// The span of qualities a sub slot of the class can get, each in its colour: "C" alone, or
    /// "C~B"; empty for a class that reaches none.
    static std::string GetPlaneCharSubSloatItemTips(PlaneCategory category);

    // Ranks, chest slots, servers, map and territory, and text formats.

    static const std::string RegionLightClr[5];
    static const std::string RegionDeepClr[5];
    static std::string GetRankIcon(std::int32_t place);
    static std::string GetRankSprite(std::int32_t rankLevel);
    static std::string GetRankItemBKGIcon(std::int32_t rowIndex, bool ownRow);
    /// "NoData" for no start; else the season's half-month title with the start's year and month.
    static std::string GetSeasonTime(std::string_view seasonStart);
    /// "MissionLevel" of the mission the slot's chest was won at, else "RankLevel" of its league;
    /// empty for no chest.
    static std::string GetChestLeagueTitle(const BattleChest* chest);
    static std::string GetBattleChestBgIcon(std::int32_t slotState, bool countingDown);
    static std::string GetFluencyIcon(ServerState state);
    static std::string GetFluencyIcon(std::int32_t fluency);
    static std::string GetMapActTopIconByGameMode(std::optional<std::string_view> modeName);
    static std::string GetResourceBaseBuildingIcon(std::optional<std::string_view> positionId);
    static std::string GetResourceBaseBuildingIcon_Big(std::optional<std::string_view> positionId);
    static FigureTextureEnum GetBossFigure(std::optional<std::string_view> positionId);
    static std::string GetWarTypIcon(std::int32_t warLogType);
    static std::string GetCityIcon(std::int32_t cityLevel);
    static std::string GetCityHouseIcon(std::int32_t cityLevel);
    static std::string GetCityHouseIconWithShade(std::int32_t cityLevel);
    /// A region's level and name in the light colour of its level.
    static std::string FormatRegionLightClr(std::int32_t territoryId);
    /// A level outside 1 to 5 leaves the text uncoloured.
    static std::string FormatRegionLightClr(std::int32_t regionLevel, std::string_view text);
    static std::string FormatRegionDeepClr(std::int32_t regionLevel, std::string_view text);
    static std::string FormatNameColor(std::string_view text);
    static std::string GetPlaneDetailRichText(std::string_view label, std::string_view value);
    static std::string FormatFloat(float value);
    static std::string FormatFloat2(float value);
    /// A tween's parameters from key, value pairs, integers and doubles as floats; nothing, and
    /// an error in the log, for an odd count.
    static std::optional<engine::ValueDict> Hash(std::span<const engine::Value> args);
};

} // namespace Zarn
