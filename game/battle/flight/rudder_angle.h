#pragma once

#include "engine/math/vector.h"
#include "game/core/collections/serializable_dictionary.h"

#include <map>
#include <string>

namespace engine {
class Value;
}

namespace Zarn {

/// Which kind of moving surface a model part is, told from its name.
enum class RudderType : std::int32_t {
    Spoiler = 0,
    VerticalTrail = 1,
    HorizontalTrail = 2,
    Wing = 3,
    FrontHorizontalTrail = 4,
    None = 5,
};

/// The deflection limits of one plane model's surfaces, in degrees: the spoiler's opening
/// ("Angle", "Angle_Up", "Angle_Down"), the roll ("Wing") and pitch ("Tail") deflections of the
/// tailplanes, canards and wing surfaces, and the rudder's.
struct RudderAngle {
    std::map<std::string, engine::Vector3> Spoiler;
    std::map<std::string, float> HorizontalTrail;
    std::map<std::string, float> FrontHorizontalTrail;
    std::map<std::string, float> Wing;
    float VerticalTrail = 0.0f;

    /// Reads one entry of the data asset; throws for an entry that is not a record of angles.
    static RudderAngle FromAsset(const engine::Value& entry);
};

/// Plane template name to its deflection limits.
class StringRudderAngleDictionary : public SerializableDictionary<std::string, RudderAngle> {};

/// The data asset "RudderAngleData": whether spoilers open when braking, and the limits per
/// plane template.
struct RudderAngleData {
    bool EnableSpeedDownEffect = true;
    StringRudderAngleDictionary RudderAngles;

    /// Fills the asset from its stored record; throws for a record of another shape.
    void Read(const engine::Value& asset);
};

} // namespace Zarn
