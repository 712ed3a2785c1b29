#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/graphic.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/binding/view_component_context.h"
#include "game/world/map/map_building.h"
#include "game/world/map/map_resources_produce_data.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace Zarn {

/// A beaten boss's building, now the player's resource base: it produces its resource over time
/// up to a storage limit, shows a collect prompt above a threshold, collects with a tap through
/// the server, and plays the capture animation when the map is entered right after the battle.
class ViewMapBuilding_Resource : public ZarnGUI::ViewComponentContext {
public:
    /// The views whose capture animation runs; the map page waits while any does.
    static inline std::vector<int> TweeningObjects;
    static bool DoingAppearTween() { return !TweeningObjects.empty(); }

    float appearTweenDuration = 1.0f;
    engine::Ref<engine::Graphic> buildingSprite;

    void SetBuildingData(std::shared_ptr<MapBuilding_Boss> record);
    const std::shared_ptr<MapBuilding_Boss>& BuildingData() const { return buildingData; }
    const std::string& ResourceType() const;
    /// The capture animation is due: "DefeateBoss" names this base.
    bool NeedPlay() const;
    void OnTapBuilding();
    void CollectResource();
    void ProduceResource();
    std::int32_t GetCurrentResourceAmount() const;
    std::int32_t GetCurrentResourceAmountDetail(std::int32_t& secondsPerUnit) const;
    static std::int32_t CalcBuildingProduceAmount(const MapBuilding_Boss& record, const Map_ResourcesProduceData& row,
                                                  double now, std::int32_t& secondsPerUnit);
    static std::int32_t GetRealtimeCapacity(const Map_ResourcesProduceData& row, const std::string& resourceId);
    static std::int32_t GetAccelerateId(const std::string& resourceId);
    static std::int32_t PromptThreshold(const std::string& resourceId);
    /// The new collect time: advanced by the units taken, never past now; now when the store was full.
    static double NextCollectTime(double last, double now, std::int32_t amount, std::int32_t capacity,
                                  std::int32_t secondsPerUnit);
    static bool IsResourceDialogActive();
    std::int32_t ResourceAmount() const { return _privateResourceAmountProperty.Value; }
    bool IsShowPrompt() const { return _privateIsShowPromptProperty.Value; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void RefreshAccelerating();
    void InitDisplay(bool shown);
    void StopAppearTween();
    engine::Routine PlayAppearTween();
    engine::Routine PlayTween();
    static double ServerNow();

    Property<std::string> _privateNameProperty;
    Property<std::string> _privateIconProperty;
    BoolProperty _privateIsNameVisibleProperty;
    BoolProperty _privateIsShowPromptProperty;
    BoolProperty _privateIsAcceleratingProperty;
    IntProperty _privateResourceAmountProperty;
    std::shared_ptr<MapBuilding_Boss> buildingData;
    const Map_ResourcesProduceData* resProduceData = nullptr;
    std::int32_t resourceAmount = 0;
    engine::Ref<engine::GameObject> destroyBuilding;
    engine::RoutineHandle _appear;
    engine::RoutineHandle _tween;
};

} // namespace Zarn
