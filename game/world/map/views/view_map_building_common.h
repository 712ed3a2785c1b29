#pragma once

#include "engine/scene/routine.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/binding/view_component_context.h"
#include "game/world/map/map_building.h"

#include <memory>
#include <string>

namespace Zarn {

/// The view of a mission building, and of a boss building not yet beaten: its icon, name, level
/// and a "new" mark until it is attacked. A tap opens its dialog; the dialog's button flags it as
/// attacked, flies the map camera to it and starts its campaign battle.
class ViewMapBuilding_Common : public ZarnGUI::ViewComponentContext {
public:
    std::shared_ptr<MapBuilding_Common> BuildingData;

    void SetBuildingData(std::shared_ptr<MapBuilding_Common> record);
    void OnTapBuilding();
    void FocusThenStartBattle();
    void StartBattle();
    /// The introduction text of the building's battle; `target` gets its target text.
    std::string GetInfoStr(std::string& target) const;
    static std::string NormalLevelIcon(std::int32_t gameMode);
    static std::string BossIcon(const MapBuilding_Boss& boss);

    std::string Icon() const { return _privateIconProperty.Value; }
    std::string Name() const { return _privateNameProperty.Value; }
    std::string Level() const { return _privateLevelProperty.Value; }
    bool IsNew() const { return _privateIsNewProperty.Value; }
    bool PlayNewBoss() const { return _privatePlayNewBossProperty.Value; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ShowNormal();
    void ShowBoss(const MapBuilding_Boss& boss);
    void OnBossFocused(std::string posId);
    std::string Title() const;
    /// The plane on show is a season trial plane whose trial is over: it may not fly.
    static bool TrialPlaneEnded();
    engine::Routine WaitForFocusFinishAndThenStartBattle();

    Property<std::string> _privateIconProperty;
    Property<std::string> _privateNameProperty;
    Property<std::string> _privateLevelProperty;
    Property<std::string> _privateBuildingSpriteProperty;
    BoolProperty _privateIsShowFrameProperty;
    BoolProperty _privateIsShowLevelFrameProperty;
    BoolProperty _privateIsNewProperty;
    BoolProperty _privatePlayNewBossProperty;
    std::string targetStr;
    std::string tipStr;
};

} // namespace Zarn
