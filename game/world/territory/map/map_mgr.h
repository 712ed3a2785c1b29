#pragma once

#include "engine/math/rect.h"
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
#include <optional>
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
    std::map<std::int32_t, class MapMountPointUI*> territoryUIDic;
    bool territoryUIBuilt = false;
    float curRate = 0.0f;
    /// Marker scale at the critical distance: the names grow as the camera moves away.
    float tgtScale = 1.5f;
    /// The week's attack arrows and airborne markers.
    AttackArrows arrows;

    /// Opens the map: loads the map of the season when none is up, and shows it.
    static void EnterMap();
    /// Leaves the map for the main page.
    static void ExitMap();

    MapMgrInteraction* Interaction();
    bool IsOverView();
    /// Draws every region's name at least `minPixels` tall on screen (a capital's larger by as
    /// much as it is near), and hides a name that falls
    /// on one of the `covered` screen rectangles (the page's panels and buttons over the map).
    void FitRegionNames(float minPixels, const std::vector<engine::Rect>& covered);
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
    /// The parent of the region markers, just in front of the map; made on first use.
    engine::GameObject& MPUIParent();
    /// One marker per region of the marker asset, once per map.
    void CreateRegionUI();
    /// Scales the markers by the camera's distance, when the rate moved by 0.1 or when forced.
    void SetUIChildScale(bool force);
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
    /// The change of hands after the player's last territory battle, on that region's marker;
    /// the battle's result is taken from the game scope once the region has a marker.
    void PlayTransferTerritoryAni(std::int32_t regionId);
    void PlayOwnerChangeEffect(std::int32_t regionId, std::int32_t status, const std::string& previous);
    void PlayFighting(std::int32_t regionId);
    /// The guide arrows checked again.
    void GuideArrowControl();
    /// Shows the guide arrows on the regions the player's officers may declare war on now, and
    /// hides the others; the argument is not read.
    void SetGuideArrowVisible(bool visible);
    /// The owner change's status of a battle: its result (1 won) and the player's camp (2 defends).
    static std::int32_t TransferStatus(std::int32_t result, std::int32_t camp);

protected:
    void Construct() override;
    void Release() override;
    void OnFrame() override;

private:
    /// The region's marker point; none for a region the marker asset lacks.
    std::optional<engine::Vector2> MarkerPoint(std::int32_t regionId) const;
    void ReadMountPointsData();
    engine::Vector2 ScreenOfLocal(engine::Vector2 local);

    /// Whether the region's guide arrow shows now; `open` holds each bid area's state.
    bool GuideArrowShows(std::int32_t regionId, const std::vector<std::int32_t>& attackable,
                         const std::array<bool, 3>& open, double now) const;

    MapMgrInteraction* _interaction = nullptr;
    /// While the map page shows, the guide arrows are checked again every 2 seconds.
    bool _guideRepeating = false;
    double _nextGuideCheck = 0.0;
    engine::Ref<engine::GameObject> _ATKParent;
    engine::Ref<engine::GameObject> _MPUIParent;
};

} // namespace Zarn
