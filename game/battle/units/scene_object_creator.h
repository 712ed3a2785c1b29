#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/battle/units/unit_kinds.h"
#include "game/core/data/coord.h"

#include <string>

namespace engine {
class GameObject;
}

namespace Zarn {

class UnitHierarchyKeeper;

/// Turns a finished unit parameter table into the unit's scene object: it instantiates the
/// frame template of the unit's kind (the player's "Player", the computer planes' "AIPlane", a
/// ground unit's own), hangs the plane's or unit's lofted model on it, sets the table's type keys
/// and initialises the unit's manager.
/// Offline the unit creation of the battle container calls it; online the network agents do. A
/// template that is missing is logged and nothing is made.
class SceneObjectCreator {
public:
    static UnitHierarchyKeeper* CreateLocalPlayer(engine::ByteDict& table);
    static UnitHierarchyKeeper* CreateMirrorPlayer(engine::ByteDict& table);
    static UnitHierarchyKeeper* CreateVirtualPlayer(engine::ByteDict& table);
    /// By the table's specific type; none for a type without a unit.
    static UnitHierarchyKeeper* CreateUnit(engine::ByteDict& table);
    static UnitHierarchyKeeper* CreateNpcPlane(engine::ByteDict& table);
    static UnitHierarchyKeeper* CreatEtcUnit(engine::ByteDict& table);
    static UnitHierarchyKeeper* CreatePilotless(engine::ByteDict& table);

    static UnitHierarchyKeeper* InstantiatePlayerPlane(const std::string& plane, const std::string& cannon,
                                                       const std::string& missile, const Coord& coord);
    /// Loads what a computer plane of that code is built from (the shared frame and its model),
    /// so that creating it later does not wait for the bundles.
    static void PreloadAIPlane(const std::string& plane);
    static UnitHierarchyKeeper* InstantiateAIPlane(const std::string& plane, SpecificType specificType,
                                                   const std::string& cannon, const std::string& missile,
                                                   const Coord& coord);
    /// The template of a ground unit: "BalloonBomb", "AAGun", "AAMissile", else "RadarUnit".
    static const char* EtcUnitTemplate(SpecificType specificType);
    /// The model of a ground unit or drone in the unit model bundle.
    static const char* EtcUnitModel(SpecificType specificType);

private:
    /// Hangs the kind's model on a ground unit's frame and gives a turret its barrel; false (logged,
    /// the frame destroyed) when the model is missing.
    static bool DressEtcUnit(engine::GameObject& object, SpecificType specificType);
};

} // namespace Zarn
