#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Zarn {

/// Moves its element by `adaptOffset`, once before its first frame, when the screen's aspect
/// ratio meets the condition.
class UIItemScreenPosAdapter : public engine::Component {
public:
    enum class CHECK_TYPE {
        None = 0,
        EQUAL_TO_REFERENCE = 1,
        GREATER_THAN_REFERENCE = 2,
        LESS_THAN_REFERENCE = 3,
        BETWEEN = 4,
    };

    CHECK_TYPE checkType = CHECK_TYPE::EQUAL_TO_REFERENCE;
    float condA = 0.0f;
    float condB = 0.0f;
    engine::Vector3 adaptOffset;

    bool IsInCondition(float value) const;
    void AdaptPosition();

protected:
    void OnFirstFrame() override;
};

} // namespace Zarn
