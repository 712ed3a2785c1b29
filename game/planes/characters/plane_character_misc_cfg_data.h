#pragma once

#include "game/data/tables/text_cfg_data.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/planes/characters/plane_char_quality.h"
#include "game/store/res_cost.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Zarn {

/// The level limits of characters ("planeCharMisc"): the highest level a plane of each class can
/// get, and the highest level of each quality. Levels run across qualities: C spans 1 to its
/// area, every other quality from the area below it plus 1 to its own. Also the slot costs, from
/// the misc table, scaled per plane.
class PlaneCharacterMiscCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "planeCharMisc"; }

    /// 0 for a class without an entry.
    std::int32_t GetPlaneCanGetCharMaxLevel(PlaneCategory category) const;
    /// 0 for a quality without an entry.
    std::int32_t GetQualityMaxLevel(PlaneCharQuality quality) const;
    void GetPlaneCharQualityMinMaxLevel(PlaneCharQuality quality, std::int32_t& min, std::int32_t& max) const;
    /// The qualities whose whole span a plane of the class can reach, lowest first.
    std::vector<PlaneCharQuality> GetPlaneCharQualities(PlaneCategory category) const;

    /// Activating sub slot 1, 2 or 3; nothing for any other slot.
    static std::vector<ResCost> GetUnlockCharRequireResList(const std::string& planeCode, std::int32_t slot);
    /// One development of any slot.
    static std::vector<ResCost> GetDevPlaneCharRequireResList(const std::string& planeCode);
    /// What a development of a locked sub slot costs on top.
    static std::vector<ResCost> GetLockPlaneCharRequireResList(const std::string& planeCode);
    /// A cost text ("gold:1000,T1:5") with every amount times the plane's character cost scale.
    static std::vector<ResCost> ScaledCosts(const std::string& costs, const std::string& planeCode);

protected:
    /// Enumeration names that are no members, or amounts that are no integers, end the load with
    /// an error for the caller.
    void Load(const std::optional<std::string>& text) override;

private:
    std::map<PlaneCategory, std::int32_t> _planeMaxLevel;
    std::map<PlaneCharQuality, std::int32_t> _qualityArea;
};

/// The member name ("C" to "S"); empty outside the enumeration.
std::string_view PlaneCharQualityName(PlaneCharQuality quality);
std::optional<PlaneCharQuality> ParsePlaneCharQuality(std::string_view text);

} // namespace Zarn
