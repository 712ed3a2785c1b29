#pragma once

#include "game/battle/modes/game_mode.h"
#include "game/missions/act_mode.h"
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

class GM_OfficerProfile;
class OfficerMissionCfgData;

/// An officer's base: the level shown is the next stage's, the stage line counts the cleared
/// stages, and the countdown the time left in the open window; after the window it stays up only
/// while a stage reward waits in the deferral. The camera's fly-to rings it when it is the new
/// boss.
class ViewMapBuilding_Officer : public ViewMapBuilding_Activity {
public:
    void RefreshUI() override;
    void OnFocusBossBuilding(std::string posId);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void FirstRun() override;

    virtual std::shared_ptr<GM_OfficerProfile> Record() const = 0;
    virtual std::shared_ptr<OfficerMissionCfgData> Levels() const = 0;
    virtual const char* StageKey() const = 0;

    Zarn::Property<std::string> _privateLevelProperty;
    Zarn::Property<std::string> _privateTimeLeftProperty;
    Zarn::BoolProperty _privatePlayNewBossProperty;
};

/// Col Sato's base.
class ViewMapBuilding_ColSato : public ViewMapBuilding_Officer {
protected:
    std::string PageName() const override { return "PopPage_ColSato"; }
    std::shared_ptr<GM_OfficerProfile> Record() const override;
    std::shared_ptr<OfficerMissionCfgData> Levels() const override;
    const char* StageKey() const override { return "ColSato_InStage"; }
};

/// Lt Gen Victor's base.
class ViewMapBuilding_LtGenVictor : public ViewMapBuilding_Officer {
protected:
    std::string PageName() const override { return "PopPage_LtGenVictor"; }
    std::shared_ptr<GM_OfficerProfile> Record() const override;
    std::shared_ptr<OfficerMissionCfgData> Levels() const override;
    const char* StageKey() const override { return "LgVictor_InStage"; }
};

/// The paid two-a-side activity's building: the tier open now, or a tier whose chest waits,
/// which a tap then opens.
class ViewMapBuilding_CommonPayActivity : public ViewMapBuilding_Activity {
public:
    void RefreshUI() override;

protected:
    std::string PageName() const override { return "PopPage_CPA"; }
    std::shared_ptr<ZarnGUI::PageParam> PageParams() const override;

private:
    Zarn::Property<std::string> _privateTimeLeftProperty;
    ActMode bindActMode = ActMode::None;
};

/// The limited-time activity's building: the first mode in the order that is announced or open,
/// with the time to its start or end. A locked activity shows nothing at all.
class ViewMapBuilding_LimitedTimeActivity : public ViewMapBuilding_Activity {
public:
    void RefreshUI() override;

protected:
    std::string PageName() const override { return "PopPage_CLGSC"; }
    std::shared_ptr<ZarnGUI::PageParam> PageParams() const override;
    void FirstRun() override;

private:
    Zarn::Property<std::string> _privateTimeLeftProperty;
    Zarn::GameMode curGameMode = static_cast<Zarn::GameMode>(0);
};

} // namespace Zarn
