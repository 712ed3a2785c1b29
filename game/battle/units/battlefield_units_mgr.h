#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "game/battle/modes/camp.h"
#include "game/core/base/component_singleton.h"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
}

namespace Zarn {

class UnitManager;

/// The battle's living units on the scene side, in the order they were born or revived, with
/// the local player's own apart. The HUD, the pilots, the weapons and the mode controllers ask it
/// who is there; units enter at birth and leave at death.
class BattlefieldUnitsMgr : public ComponentSingleton<BattlefieldUnitsMgr> {
public:
    /// Null until the player's plane is first born; it stays after the plane dies.
    engine::Ref<UnitManager> PlayerUnitManager;

    void AddToList(UnitManager& unitManager);
    void RemoveUnit(UnitManager& unit);
    UnitManager* GetUnitManager(std::uint8_t hashCode) const;
    const std::vector<engine::Ref<UnitManager>>& GetAllUnits() const { return _allUnits; }
    const std::vector<engine::Ref<UnitManager>>& GetOtherUnits() const { return _otherUnits; }

    engine::GameObject* Player() const;
    engine::Vector3 PlayerPosition() const;
    /// Online the camp the room gave the player; offline the player plane's; `Blue` without one.
    Camp PlayerCamp() const;
    std::int32_t EnemyUnitCount() const;
    bool IsPlayerEnemyExist() const { return EnemyUnitCount() > 0; }

    /// Whether one unit should treat the other as a target in the current game mode.
    static bool IsPlayerCareTarget(const UnitManager* selfUnitManager, const UnitManager* otherUnitManager);

protected:
    void Construct() override {}
    void Release() override {}

private:
    std::vector<engine::Ref<UnitManager>> _allUnits;
    std::vector<engine::Ref<UnitManager>> _otherUnits;
};

} // namespace Zarn
