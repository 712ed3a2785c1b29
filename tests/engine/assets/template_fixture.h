#pragma once

#include "engine/math/color32.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

#include <string>
#include <vector>

namespace assets_test {

enum class WingShape { Swept, Delta, Canard };

/// A beacon that a radar may point at.
class RadarBeacon : public engine::Component {
public:
    int code = 0;
};

/// A component with a field of every kind a template writes, one of them private.
class Radar : public engine::Component {
public:
    float range = 0.0f;
    int charges = 0;
    bool armed = false;
    std::string label;
    engine::Vector3 offset;
    engine::Color32 tint;
    WingShape shape = WingShape::Swept;
    engine::Ref<engine::GameObject> target;
    engine::Ref<RadarBeacon> beacon;
    std::vector<std::string> callSigns;
    std::vector<engine::Vector3> waypoints;

    int Secret() const { return _secret; }
    /// What the radar saw of its fields when it came to life.
    float rangeWhenCreated = -1.0f;

protected:
    void OnObjectCreated() override { rangeWhenCreated = range; }

private:
    int _secret = 0;
};

} // namespace assets_test
