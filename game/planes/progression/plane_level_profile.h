#pragma once

#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"
#include "game/net/plane_request.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Zarn {

/// What a plane's blueprint bar shows, alike on every page that shows one: the blueprints held
/// over those the next level needs, or at the top level over the most the table keeps there.
struct BlueprintGauge {
    std::int32_t held = 0;
    std::int32_t needed = 0;
    bool atTop = false;

    /// How full the bar is, from 0 to 1; a step that needs none is full.
    float Fill() const;
    /// The count beside the bar, "12/10".
    std::string Text() const;
};

/// The levels of the player's planes ("PlaneLevel"). Upgrades are the server's: the client asks,
/// and the new levels arrive with the reply. A plane never levelled reads level 1.
class PlaneLevelProfile : public JsonProfile, public IProfile {
public:
    /// The stored level clamped into 1 to the category's highest level.
    std::int32_t GetPlaneLevel(std::string_view planeCode) const;
    /// The level the pages, battles and scores use: the season's theme plane gains levels.
    std::int32_t GetDisplayPlaneLevel(std::string_view planeCode) const;
    /// The level at which a plane the player cannot use is shown and scored.
    std::int32_t GetPlaneInitLevel(std::string_view planeCode) const;
    /// The level the blueprints held now would reach; gold is not considered.
    std::int32_t GetPlaneUpgradeToLevelWithOwnedBp(std::string_view planeCode) const;
    /// The blueprints held over those the next level needs, from 0 to 1.
    float GetUpgradeBlueprintProgress(std::string_view planeCode) const;
    bool IsLevelFull(std::string_view planeCode) const;
    /// The blueprint bar of the plane: its count and its fill come from here, on every page.
    BlueprintGauge GetBlueprintGauge(std::string_view planeCode) const;
    /// The level-up request, paid in "gold" or one super gold "CJJB".
    static PlaneRequest UpgradePlane(const std::string& planeCode, const std::string& resId);
    /// How many open planes the player can use hold the blueprints for their next level; gold is not
    /// considered.
    std::int32_t GetCanUpgradePlaneNum() const;

protected:
    /// A level that is not an integer ends the load with an error line; the levels before it stay.
    void Load(const std::optional<std::string>& jsonContent) override;

private:
    std::unordered_map<std::string, std::int32_t> _levelDic;
};

} // namespace Zarn
