#pragma once

#include "engine/base/value.h"
#include "game/data/tables/text_cfg_data.h"
#include "game/planes/catalogue/plane_category.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn {

/// One level-keyed value of the level-up table: a category, a level and the value.
struct PlaneUpgradeDataSimpleCfg {
    PlaneCategory planeCategory = PlaneCategory::None;
    std::int32_t level = 0;
    std::int32_t cfgValue = 0;
};

/// The level-up path of each plane category ("planeUpgradeData"): per level the blueprints
/// needed, the blueprint cap, the gold price and the experience; per category the highest level
/// and the gold of exchanged and donated blueprints. A missing step reads `kUnreachable`. A
/// malformed text is logged and ends the load; the sections read so far keep their new values.
class PlaneUpgradeCfgData : public TextCfgData {
public:
    static constexpr std::int32_t kUnreachable = 999999;

    std::string ConfigFileName() const override { return "planeUpgradeData"; }

    /// 1 for a category without a highest level.
    std::int32_t GetPlaneMaxLevelByPlaneCategory(PlaneCategory planeCat) const;
    std::int32_t GetPlaneMaxLevel(std::string_view planeCode) const;
    /// Blueprints to go from the level to the next; `kUnreachable` without a row.
    std::int32_t GetUpgradeBlueprintByPlaneCategory(PlaneCategory planeCat, std::int32_t level) const;
    std::int32_t GetUpgradeBlueprint(std::string_view planeCode, std::int32_t level) const;
    /// 0 without a row.
    std::int32_t GetMaxBlueprint(PlaneCategory planeCat, std::int32_t level) const;
    /// The category's gold price times the plane's price scale, rounded up; `kUnreachable` without a row.
    std::int32_t GetUpragdeGoldByPlaneEtcInfo(PlaneCategory planeCat, float equipPriceScale, std::int32_t level) const;
    std::int32_t GetUpragdeGold(std::string_view planeCode, std::int32_t level) const;
    /// 0 without a row.
    std::int32_t GetUpragdeExpByPlaneEtcInfo(PlaneCategory planeCat, std::int32_t level) const;
    std::int32_t GetUpragdeExp(std::string_view planeCode, std::int32_t level) const;
    std::int32_t GetExchageGold(PlaneCategory planeCat) const;
    std::int32_t GetDonationGold(PlaneCategory planeCat) const;
    std::int32_t GetDonationEqualNum(PlaneCategory planeCat) const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    using Rows = std::vector<PlaneUpgradeDataSimpleCfg>;
    using ByCategory = std::map<PlaneCategory, std::int32_t>;

    static void LoadCfgItems(const engine::Value& section, Rows& list);
    static void LoadByCategory(const engine::Value& section, ByCategory& map);
    static const PlaneUpgradeDataSimpleCfg* FindRow(const Rows& list, PlaneCategory planeCat, std::int32_t level);
    static std::int32_t ValueOr(const ByCategory& map, PlaneCategory planeCat, std::int32_t fallback);

    Rows _blueprintDic;
    Rows _maxBlueprintDic;
    Rows _goldDic;
    Rows _expDic;
    ByCategory _exchangeGoldDic;
    ByCategory _donationGoldDic;
    ByCategory _donationEqualNumDic;
    ByCategory _maxLevelDic;
};

} // namespace Zarn
