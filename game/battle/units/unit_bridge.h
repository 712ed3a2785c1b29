#pragma once

#include "engine/math/vector.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "game/core/data/coord.h"

namespace Zarn {

class Unit;
class UnitActionBase;
class UnitHierarchyKeeper;
class UnitManager;

/// Carries what the room reports of a unit to its scene side: hit points and lives to the
/// behaviour, and a unit that reached 0 HP, came back or lost a life between two reports to
/// death, birth or revival. Poses it is given are applied only where they are valid numbers.
class UnitBridge {
public:
    UnitBridge(Unit& unit, UnitHierarchyKeeper& keeper);
    virtual ~UnitBridge() = default;

    engine::Ref<UnitActionBase> Action;

    engine::Vector3 Position() const;
    engine::Quaternion Rotation() const;
    engine::Vector3 EulerAngles() const;
    engine::Vector3 Forward() const;

    void SetCoord(const Coord& coord);
    void SetPositionAndRotation(engine::Vector3 position, engine::Quaternion rotation);
    void SetPosition(engine::Vector3 position);
    void SetRotation(engine::Quaternion rotation);

    void UpdateUnitData();
    void Born(const Coord& coord);
    void Revive(const Coord& coord);
    void Die();

private:
    engine::Ref<engine::GameObject> _sceneObject;
    engine::Ref<engine::Transform> _mode;
    engine::Ref<engine::Transform> _root;
    engine::Ref<UnitManager> _unitManager;
    engine::Ref<Unit> _unit;
    bool _isInited = false;
    bool _isDie = false;
};

} // namespace Zarn
