#pragma once

#include "engine/scene/component.h"

namespace Zarn {

/// Swings its object back and forth about one of its own axes, between −`range` and +`range`
/// degrees from where it started, setting off towards +`range` (the other way with `IsRigth`).
class RotateTween : public engine::Component {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    Axis axis = Axis::Z;
    float range = 40.0f;
    float speed = 30.0f;
    bool IsRigth = false;

    /// Degrees turned from the start, signed.
    float GetAngle() const { return _angle; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    int state = 0;
    float totalAngle = 0.0f;
    float passAngle = 0.0f;
    float _angle = 0.0f;
};

} // namespace Zarn
