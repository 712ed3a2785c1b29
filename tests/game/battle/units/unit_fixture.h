#pragma once

#include "engine/scene/game_object.h"
#include "game/battle/units/unit_action_base.h"
#include "game/battle/units/unit_hierarchy_keeper.h"
#include "game/battle/units/unit_manager.h"

#include <string>
#include <vector>

/// What the tests see of a unit's life: each behaviour and keeper call in order.
inline std::vector<std::string> gUnitCalls;

class TestAction : public Zarn::UnitActionBase {
public:
    float GetSpeed() const override { return 100.0f; }
    float GetEnergyProgress() const override { return energy; }
    void Born() override {
        gUnitCalls.push_back("born");
        UnitActionBase::Born();
    }
    void Revive() override {
        gUnitCalls.push_back("revive");
        UnitActionBase::Revive();
    }
    void Die() override {
        gUnitCalls.push_back("die");
        UnitActionBase::Die();
    }
    float energy = 1.0f;
};

class TestKeeper : public Zarn::UnitHierarchyKeeper {
public:
    void Born(bool isRevive) override { gUnitCalls.push_back(isRevive ? "keeper revive" : "keeper born"); }
    void Die() override { gUnitCalls.push_back("keeper die"); }
};

/// A unit's scene side with the test behaviour preset, as a unit template carries it.
inline Zarn::UnitManager& MakeUnitObject(const std::string& name = "unit") {
    engine::GameObject& object = engine::GameObject::Create(name);
    auto& keeper = object.AddComponent<TestKeeper>();
    auto& manager = object.AddComponent<Zarn::UnitManager>();
    keeper.FillMissingReferences();
    manager.Action = &object.AddComponent<TestAction>();
    return manager;
}
