#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "game/core/base/component_singleton.h"
#include "game/world/territory/map/attack_arrows.h"
#include "game/world/territory/map/map_data.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace Zarn {

class CountryObj;
class MapMgrInteraction;

/// The world map of the territory war: the component on the map object, the parent of the
/// regions. It opens and leaves the map, colours regions by their owners, lights the tapped
/// region, shows the region content while zoomed in and the coast line alone in the overview,
/// and centres the camera on regions.
class MapMgr : public ComponentSingleton<MapMgr> {
public:
    std::vector<std::int32_t> glowAniList;
    std::map<std::int32_t, Meridane::RegionData> mountPoints;
    std::array<engine::Vector2, 3> warAreaMp{};
    std::array<engine::Vector2, 3> peripheryAreaMp{};
    std::shared_ptr<const Meridane::WorldMapData> mapData;
    std::map<std::int32_t, CountryObj*> regionObjDic;
    std::vector<engine::GameObject*> CtryParent;
    engine::Color glowColor{118.0f / 255.0f, 221.0f / 255.0f, 1.0f, 1.0f};
    float centerOffsetY = 0.022f;
    bool TerritoryUIVisible = false;
    /// The week's attack arrows and airborne markers.
    AttackArrows arrows;

    /// Opens the map: loads the map of the season when none is up, and shows it.
    static void EnterMap();
    /// Leaves the map for the main page.
    static void ExitMap();

    MapMgrInteraction* Interaction();
    bool IsOverView();
    bool InMapScene();
    float WidthScale() const;
    float HeightScale() const;
    void OnBringIn();
    void OnDismiss();
    void RefreshTerritoryTeam();
    /// Guide arrows, then the week's attack arrows.
    void RefreshTerritoryWar();
    /// Lays out the arrows of a path map (target to source, 0 airborne) under the arrow parent.
    void InitATK(const std::map<std::int32_t, std::int32_t>& path, const std::vector<std::int32_t>& own);
    /// The parent of the arrows, just in front of the map; made on first use.
    engine::GameObject& MPATKParent();
    void CenterCountry(std::int32_t regionId, std::int32_t level);
    void CenterCountryAni(std::int32_t regionId, std::function<void()> callback);
    void OnTerritoryLODChange(std::int32_t level);
    engine::Vector2 GetWarAreaMPScreenPos(std::int32_t index);
    engine::Vector2 GetPeripheryAreMPScreenPos(std::int32_t index);
    CountryObj* GetMapCountryObj(std::int32_t regionId) const;
    void DrawGlow(const std::vector<std::int32_t>& regions, bool on);
    void DrawGlow(std::int32_t regionId, bool on);
    /// Colours a region by the colour table's entry (0 takes the colour off).
    void DrawOverlay(std::int32_t regionId, std::int32_t colorIndex);
    void ResetTerritoryGlow();
    void SetChildVisible(bool visible);
    void UpdateChildVisible();
    void OnTapTerritory(std::int32_t regionId);

protected:
    void Construct() override;
    void Release() override;

private:
    void ReadMountPointsData();
    engine::Vector2 ScreenOfLocal(engine::Vector2 local);

    MapMgrInteraction* _interaction = nullptr;
    engine::Ref<engine::GameObject> _ATKParent;
};

} // namespace Zarn
