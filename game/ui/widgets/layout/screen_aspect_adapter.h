#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <vector>

namespace engine {
class Transform;
}

namespace Zarn {

/// One rule of a `ScreenAspectAdapter`: when the screen's aspect ratio stands in `checkType`'s
/// relation to `reference`, move and scale the object.
struct ScreenAspectAdapterCondition {
    enum class CheckType : std::uint8_t { EQUAL_TO_REFERENCE = 0, GREATER_THAN_REFERENCE = 1, LESS_THAN_REFERENCE = 2 };

    float reference = 0.0f;
    CheckType checkType = CheckType::EQUAL_TO_REFERENCE;
    engine::Vector3 position{1.0f, 1.0f, 1.0f};
    /// Multiplies the local position by `position` instead of adding it.
    bool isRelativePosition = false;
    engine::Vector3 scale{1.0f, 1.0f, 1.0f};
    /// Multiplies the local scale by `scale` instead of setting it.
    bool isRelativeScale = false;

    bool Holds(float screenAspectRatio) const;
    void Adapt(float screenAspectRatio, engine::Transform& transform) const;
    void Do(engine::Transform& transform) const;
};

/// Moves or scales its object once, at its first frame, by every condition that the screen's
/// aspect ratio meets, in order.
class ScreenAspectAdapter : public engine::Component {
public:
    static float Aspect();

    std::vector<ScreenAspectAdapterCondition> conditions;
    float curAspect = 0.0f;

protected:
    void OnFirstFrame() override;
};

} // namespace Zarn
