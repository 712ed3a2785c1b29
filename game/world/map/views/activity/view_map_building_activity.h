#pragma once

#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/binding/view_component_context.h"
#include "game/ui/pages/page_param.h"
#include "game/world/map/map_building.h"

#include <memory>
#include <string>

namespace Zarn {

/// The building of a battle activity on the campaign map: whether the activity can be entered
/// now, what it stands at and how long it stays, refreshed once a second while the building is
/// on; a tap opens the activity's page. Each activity says what it shows and which page it opens.
class ViewMapBuilding_Activity : public ZarnGUI::ViewComponentContext {
public:
    void SetBuildingData(std::shared_ptr<MapBuilding> record) { buildingData = std::move(record); }
    const std::shared_ptr<MapBuilding>& BuildingData() const { return buildingData; }
    void OnTapBuilding();
    virtual void RefreshUI() = 0;

    bool IsVisible() const { return _privateIsVisibleProperty.Value; }

protected:
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// The page a tap opens, and what it is opened with.
    virtual std::string PageName() const = 0;
    virtual std::shared_ptr<ZarnGUI::PageParam> PageParams() const { return nullptr; }
    /// Sets the texts that never change.
    virtual void FirstRun() {}

    std::shared_ptr<MapBuilding> buildingData;
    Zarn::Property<std::string> _privateNameProperty;
    Zarn::Property<std::string> _privateLevelStatusProperty;
    Zarn::BoolProperty _privateIsVisibleProperty;
};

/// Dr Ghost's laboratory: shown once the player's level opens Dr Ghost; a chest waiting is told
/// on it.
class ViewMapBuilding_DrGhost : public ViewMapBuilding_Activity {
public:
    void RefreshUI() override;

protected:
    std::string PageName() const override { return "PopPage_DrGhost"; }
    void FirstRun() override;

private:
    Zarn::Property<std::string> _privateLevelProperty;
    Zarn::BoolProperty _privateChestWaitsProperty;
};

} // namespace Zarn
