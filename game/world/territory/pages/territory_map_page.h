#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/slider.h"
#include "game/hangar/main/economy_model.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"
#include "game/world/territory/pages/marquee_tools.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
}

namespace Zarn {
class MapMgr;
}

namespace ZarnGUI {

class TerritoryInfoPage;
class TerritoryCityPage;

/// The label of one war zone over the overview: the zone's name and the squadron holding its
/// capital.
class TerritoryItem : public Zarn::ItemContext {
public:
    engine::Vector3 Postion() const { return _privatePostionProperty.Value; }
    bool Occupy() const { return _privateOccupyProperty.Value; }
    std::string LegionAvatar() const { return _privateLegionAvatarProperty.Value; }
    std::string LegionName() const { return _privateLegionNameProperty.Value; }
    std::string Zone() const { return _privateZoneProperty.Value; }
    engine::Vector3 Scale() const { return _privateScaleProperty.Value; }

    void SetPostion(engine::Vector3 value) { _privatePostionProperty.SetValue(value); }
    void SetOccupy(bool value) { _privateOccupyProperty.SetValue(value); }
    void SetLegionAvatar(std::string value) { _privateLegionAvatarProperty.SetValue(std::move(value)); }
    void SetLegionName(std::string value) { _privateLegionNameProperty.SetValue(std::move(value)); }
    void SetZone(std::string value) { _privateZoneProperty.SetValue(std::move(value)); }
    void SetScale(engine::Vector3 value) { _privateScaleProperty.SetValue(value); }

private:
    Zarn::Property<engine::Vector3> _privatePostionProperty;
    Zarn::BoolProperty _privateOccupyProperty;
    Zarn::Property<std::string> _privateLegionAvatarProperty;
    Zarn::Property<std::string> _privateLegionNameProperty;
    Zarn::Property<std::string> _privateZoneProperty;
    Zarn::Property<engine::Vector3> _privateScaleProperty;
};

/// The label of one outer area of the new season's map.
class PeripheryItem : public Zarn::ItemContext {
public:
    engine::Vector3 Postion() const { return _privatePostionProperty.Value; }
    std::string Zone() const { return _privateZoneProperty.Value; }
    engine::Vector3 Scale() const { return _privateScaleProperty.Value; }

    void SetPostion(engine::Vector3 value) { _privatePostionProperty.SetValue(value); }
    void SetZone(std::string value) { _privateZoneProperty.SetValue(std::move(value)); }
    void SetScale(engine::Vector3 value) { _privateScaleProperty.SetValue(value); }

private:
    Zarn::Property<engine::Vector3> _privatePostionProperty;
    Zarn::Property<std::string> _privateZoneProperty;
    Zarn::Property<engine::Vector3> _privateScaleProperty;
};

/// One line of the map's legend: a squadron that holds regions, and the colour they are painted in.
class TerritoryLegendItem : public Zarn::ItemContext {
public:
    engine::Color Swatch() const { return _privateSwatchProperty.Value; }
    std::string Name() const { return _privateNameProperty.Value; }
    bool Own() const { return _privateOwnProperty.Value; }

    void Set(engine::Color swatch, std::string name, bool own) {
        _privateSwatchProperty.SetValue(swatch);
        _privateNameProperty.SetValue(std::move(name));
        _privateOwnProperty.SetValue(own);
    }

private:
    Zarn::ColorProperty _privateSwatchProperty;
    Zarn::Property<std::string> _privateNameProperty;
    Zarn::BoolProperty _privateOwnProperty;
};

/// The base page over the world map: the war week's period and its countdown, the player's
/// currencies and squadron funds, the zoom slider, the war zones' labels over the overview, the
/// panel of the tapped region, and the way to the map's help. Drags, pinches, the wheel and taps
/// between its controls reach the map.
class TerritoryMapPage : public AbstractPage {
public:
    /// Capitals of the three war zones, west to middle to east; the new season's map adds 100.
    static constexpr std::int32_t kZoneCapitals[3] = {1001, 2001, 3001};
    static constexpr std::int32_t kNewSeasonShift = 100;

    bool OverView() const { return _privateOverViewProperty.Value; }
    std::string LeftTime() const { return _privateLeftTimeProperty.Value; }
    std::string Title() const { return _privateTitleProperty.Value; }
    Zarn::Collection<EconomyModel>& EconomyList() { return _privateEconomyList; }
    Zarn::Collection<TerritoryItem>& ZoneList() { return _privateZoneList; }
    Zarn::Collection<PeripheryItem>& PeripheryList() { return _privatePeripheryList; }
    Zarn::Collection<TerritoryLegendItem>& LegendList() { return _privateLegendList; }
    bool HasLegend() const { return _privateHasLegendProperty.Value; }
    bool SelectedRegion() const { return _privateSelectedRegionProperty.Value; }
    bool ShowHelp() const { return _privateShowHelpProperty.Value; }
    std::string OwnCashStr() const { return _privateOwnCashStrProperty.Value; }
    bool IsInTeam() const { return _privateIsInTeamProperty.Value; }
    bool IsPanelOut() const { return _privateIsPanelOutProperty.Value; }
    bool CityBtnVisible() const { return _privateCityBtnVisibleProperty.Value; }
    std::int32_t CurrentFocusLevel() const;
    std::int32_t MaxFocusLevel() const;

    void ClickBack();
    void OnTapHelp();
    /// The war log.
    void OnTapExplain();
    void OnTapCash();
    void OnSubCnt();
    void OnAddCnt();
    void OnTapRankList();
    void OnTapJoinWar();
    void OnTapCity();
    void OnTapBlock();
    void OnTapClose() override { ClickBack(); }

    /// A battle box above this id names a kind of chest, opened at the level of its region.
    static constexpr std::int32_t kBattleBoxBase = 30100;
    /// The box a list of a region's battle boxes offers first: its last one that is set, or 0.
    static std::int32_t LastChest(const std::vector<std::int32_t>& ids);
    /// The chest that a battle box of the region opens.
    static std::int32_t BoxChestId(std::int32_t regionId, std::int32_t boxId);

    /// The zones' labels from the capitals' holders.
    void InitZoneList();
    /// The squadrons that hold regions, each with its colour: the player's own first, then the
    /// others by the regions they hold, at most `kLegendLines`.
    void RefreshLegend();
    static constexpr int kLegendLines = 4;
    /// The hint of the week's period and the time left in it.
    void RefreshBattleTimeHint();

    engine::Ref<engine::Slider> slider;
    engine::Ref<TerritoryInfoPage> infoPage;
    engine::Ref<TerritoryCityPage> cityPage;
    engine::Ref<Zarn::MarqueeTools> marqueeTools;
    float orgScale = 0.6f;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnFinishBringIn() override;
    void OnDismiss(bool destroyed) override;
    void OnProfileUpdated() override { RefreshCurrency(); }
    void OnLateFrame() override;

private:
    void OnClickTerritory(std::int32_t regionId);
    void OnTerritoryUpdate();
    void OnTerritoryLODChange(std::int32_t level);
    void OnReplaceDeclare();
    void OnSliderChanged(float value);
    void RefreshCurrency();
    void PlaceLabels();
    /// Region names at the least type size at any zoom, and none under the page's own panels.
    void FitRegionNames(Zarn::MapMgr& map);
    static constexpr float kLeastNameUnits = 30.0f;
    void ParseCities();
    void CheckSeasonReview();
    /// The chest a territory battle left, and the change of hands of the region just fought for.
    engine::Routine ReceiveBattleBox();
    /// Opens the chest of a region's battle box; its end moves to `animRegion` (when not 0) and
    /// plays the region's change of hands there.
    void ReceiveBox(std::int32_t regionId, std::int32_t animRegion, std::int32_t boxId);

    Zarn::BoolProperty _privateOverViewProperty;
    Zarn::Property<std::string> _privateLeftTimeProperty;
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Collection<EconomyModel> _privateEconomyList;
    Zarn::Collection<TerritoryItem> _privateZoneList;
    Zarn::Collection<PeripheryItem> _privatePeripheryList;
    Zarn::Collection<TerritoryLegendItem> _privateLegendList;
    Zarn::BoolProperty _privateHasLegendProperty;
    /// Which areas have outer regions, and so a label for them in the overview.
    std::array<bool, 3> _hasReaches{};
    Zarn::BoolProperty _privateSelectedRegionProperty;
    Zarn::BoolProperty _privateShowHelpProperty;
    Zarn::Property<std::string> _privateOwnCashStrProperty;
    Zarn::BoolProperty _privateIsInTeamProperty;
    Zarn::BoolProperty _privateIsPanelOutProperty;
    Zarn::BoolProperty _privateCityBtnVisibleProperty;
    bool isGettingReviewData = false;
    float curRate = 0.0f;
    bool _broughtIn = false;
};

} // namespace ZarnGUI
