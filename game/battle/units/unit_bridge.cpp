/*
 * Compares each report on a unit with what the scene side last knew, and calls the manager's Born,
 * Revive or Die when the two differ. UpdateUnitData is the way in; _isInited and _isDie remember
 * the outcome between reports. Poses are read from the model but written to the root. The scene
 * objects are held by references that may be empty, so each use tests them first.
 */
#include "game/battle/units/unit_bridge.h"

#include "game/battle/units/unit.h"
#include "game/battle/units/unit_action_base.h"
#include "game/battle/units/unit_hierarchy_keeper.h"
#include "game/battle/units/unit_manager.h"
#include "game/core/math/vector_utils.h"

namespace Zarn {

UnitBridge::UnitBridge(Unit& unit, UnitHierarchyKeeper& keeper)
    : _sceneObject(keeper.RootObj()), _mode(keeper.Model), _root(keeper.Root), _unitManager(keeper.Manager),
      _unit(&unit) {
    // Copied once, so the manager should have its behaviour by now. While Action is empty,
    // UpdateUnitData neither compares lives nor passes the report on.
    if (UnitManager* manager = _unitManager.Get())
        Action = manager->Action;
}

engine::Vector3 UnitBridge::Position() const {
    const engine::Transform* model = _mode.Get();
    return model ? model->GetPosition() : engine::Vector3();
}

engine::Quaternion UnitBridge::Rotation() const {
    const engine::Transform* model = _mode.Get();
    return model ? model->GetRotation() : engine::Quaternion::Identity();
}

engine::Vector3 UnitBridge::EulerAngles() const {
    const engine::Transform* model = _mode.Get();
    return model ? model->GetEulerAngles() : engine::Vector3();
}

engine::Vector3 UnitBridge::Forward() const {
    const engine::Transform* model = _mode.Get();
    return model ? model->Forward() : engine::Vector3::Forward();
}

void UnitBridge::SetCoord(const Coord& coord) {
    if (_root)
        SetPositionAndRotation(coord.Position, engine::Quaternion::Euler(coord.Angle));
}

void UnitBridge::SetPositionAndRotation(engine::Vector3 position, engine::Quaternion rotation) {
    engine::Transform* root = _root.Get();
    if (root == nullptr)
        return;
    // The two halves are checked apart, so an invalid rotation does not hold back a valid
    // position.
    if (VectorUtils::IsValid(position))
        root->SetPosition(position);
    if (VectorUtils::IsValid(rotation))
        root->SetRotation(rotation);
}

void UnitBridge::SetPosition(engine::Vector3 position) {
    if (engine::Transform* root = _root.Get())
        root->SetPosition(position);
}

void UnitBridge::SetRotation(engine::Quaternion rotation) {
    if (engine::Transform* root = _root.Get())
        root->SetRotation(rotation);
}

void UnitBridge::UpdateUnitData() {
    Unit* unit = _unit.Get();
    if (unit == nullptr)
        return;
    UnitActionBase* action = Action.Get();
    // Alive again with a different count of lives: it died and came back between two reports.
    if (action != nullptr && unit->HP > 0.0f && !_isDie && unit->LifeCount != action->LifeCount)
        Die();
    // This overwrites the behaviour's LifeCount, so the comparison above has to come first. With 3
    // lives known and a report of 80 HP and 2 lives, Die runs there and the code below then
    // revives the unit.
    if (action != nullptr)
        action->UpdateUnitData(unit->UnitData);
    if (unit->HP > 0.0f) {
        if (_isDie || !_isInited) {
            // With a total of 3, a report of 3 lives is a first birth and one of 2 is a revival,
            // even if it is the first report received.
            if (unit->LifeCount < unit->TotalLifeCount)
                Revive(unit->Coord);
            else
                Born(unit->Coord);
        }
    } else if (!_isDie) {
        // Reached once per death, as _isDie stays set through further reports of 0 HP until the
        // unit is born or revived.
        Die();
    }
    _isInited = true;
}

void UnitBridge::Born(const Coord& coord) {
    _isDie = false;
    // Placed before it is activated, so the unit does not show up at its old pose.
    SetCoord(coord);
    if (engine::GameObject* object = _sceneObject.Get())
        object->SetActive(true);
    if (UnitManager* manager = _unitManager.Get())
        manager->Born(_unit ? _unit->UnitData : engine::ByteDict{});
}

void UnitBridge::Revive(const Coord& coord) {
    _isDie = false;
    SetCoord(coord);
    if (engine::GameObject* object = _sceneObject.Get())
        object->SetActive(true);
    if (UnitManager* manager = _unitManager.Get())
        manager->Revive(_unit ? _unit->UnitData : engine::ByteDict{});
}

// The lives that the manager announces are those the behaviour holds at this moment: the earlier
// count when UpdateUnitData calls this ahead of the hand-over, the reported one when it calls it
// afterwards.
void UnitBridge::Die() {
    _isDie = true;
    if (UnitManager* manager = _unitManager.Get())
        manager->Die(_unit ? _unit->UnitData : engine::ByteDict{});
}

} // namespace Zarn
