#pragma once

#include "engine/base/value.h"
#include "game/chests/reward_content_item.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

enum class EquipmentType : std::int32_t;
enum class PlaneNature : std::int32_t;
enum class GameMode : std::int32_t;
enum class ActMode : std::int32_t;
enum class PremiumType : std::int32_t;

/// Turns the game's identifiers into the readable labels of analytics events. Nearly every label
/// is a row of "gameAnalysisData" under a prefix and the identifier; a missing row makes the key
/// its own label, so a report never fails for want of a word.
class GAHelper {
public:
    /// The analytics service's application id; scripts may read and change it. Nothing in the
    /// game starts that service.
    static inline std::string AppId = "E7C2A9F0D36B1E84C5F92A7D06B3E18F";

    static std::string TryGetValue(const std::string& key, const std::optional<engine::Value>& paras = std::nullopt);

    static std::string GetOATaskName(const std::string& targetType) { return TryGetValue("OATN_" + targetType); }
    static std::string GetChestName(std::int32_t chestId) {
        return TryGetValue("ChestName_" + std::to_string(chestId));
    }
    static std::string GetResName(const std::string& resId) { return TryGetValue("CostName_" + resId); }
    static std::string GetCostTypeName(const std::string& costType) { return TryGetValue("CostName_" + costType); }
    static std::string GetEquipmentName(EquipmentType equipType, std::int32_t equipLevel);
    static std::string GetPlaneNature(PlaneNature planeNature);
    static std::string GetTechName(const std::string& techName) { return TryGetValue("techName_" + techName); }
    static std::string GetWeaponName(const std::string& weaponCode) { return TryGetValue("wpName_" + weaponCode); }
    static std::string GetGameModeName(GameMode gameMode);
    static std::string GetActModeName(ActMode actMode);
    static std::string GetExchangeGoldName(std::int32_t id) { return TryGetValue("Gold_" + std::to_string(id)); }
    static std::string GetPremiumName(PremiumType premiumType);
    static std::string GetAchievementName(const std::string& tag) { return TryGetValue("AchievementName_" + tag); }
    static std::string GetBossName(std::int32_t missionID);
    static std::string GetMilitaryRank(std::int32_t league) { return TryGetValue("Rank_" + std::to_string(league)); }
    static std::string GetDailyCommonTaskName(const std::string& cfgName) { return TryGetValue("DTN_" + cfgName); }
    static std::string GetBpTypeName(const std::string& planeCategory);
    static std::string GetFightChestName(std::int32_t chestId);

    /// "<class>级-<plane label>".
    static std::string GetPlaneName(const std::string& planeCode);
    static std::string GetTerritoryZone(std::int32_t tag);
    static std::string GetRewardsDes(const std::optional<std::string>& rwd);
    static std::string GetRewardsDes(const std::vector<RewardContentItem>& rewards);
    static std::string GetRewardName(const std::string& resId);
    static std::string GetRewardItemName(const RewardContentItem& item);
    static std::string ChannelId2Name(const std::string& channelId);
    /// "国服" when the build's server region is China, else "国际服".
    static std::string GetRegion();
    /// The label of the full type id, else of its type id.
    static std::string GetPlaneCharName(const std::string& charFullTypeId);

    /// "<id>-<level>级领土-<name label>", with the war area after the id when asked.
    static std::string GetTerritoryName(std::int32_t id, bool needZone);
    /// An activity's theme label by its tag: its own theme's label, else its festival's name,
    /// else the festival's name and the label of the activity's kind that ends the tag; defined
    /// with the activity centre (game/activities/centre/oa_analysis.cpp).
    static std::string GetOATheme(const std::string& tag);
};

} // namespace Zarn
