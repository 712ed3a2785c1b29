#pragma once

#include "engine/math/vector.h"
#include "game/core/collections/dictionaries.h"

namespace engine {
class Value;
}

namespace Zarn {

/// The tunable values of dressing a plane model: per nature ("Agility", "Defense", "Attack",
/// "Blance") the engine flame's colour, its alpha range and the five colours of its particles
/// over their lifetime; the pose of the climb-out air flow; and the collider sizes of the
/// player's and the computer's planes. A new one holds the defaults; the data asset
/// "AppearanceData" replaces what it stores.
class AppearanceData {
public:
    AppearanceData();
    AppearanceData(const AppearanceData&) = delete;
    AppearanceData& operator=(const AppearanceData&) = delete;

    StringColorDictionary EngineColor;
    StringVector2Dictionary EngineAlpha;
    StringColorArrayDictionary ColorAnim;
    engine::Vector3 ClimboutAirflowPosition{0.0f, -1.35f, 0.0f};
    engine::Vector3 ClimboutAirflowAngle{90.0f, 0.0f, 0.0f};
    engine::Vector3 PlayerPlaneColliderSize{12.0f, 4.0f, 20.0f};
    engine::Vector3 AIPlaneColliderSize{12.0f, 4.0f, 20.0f};
    float AIPlaneColliderSizeModulus = 1.5f;

    /// Takes over what the stored asset holds; colours are written on the 0-255 scale, as
    /// [r, g, b, a], vectors as [x, y, z]. Throws for a member of the wrong shape.
    void Read(const engine::Value& asset);
};

} // namespace Zarn
