#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Zarn {

/// A HUD panel that slides and grows into place the first time the HUD comes up.
class TweenHUDPanelPart : public engine::Component {
public:
    static constexpr float kSlideSeconds = 0.25f;

    engine::Vector3 FromLocalPosition;
    engine::Vector3 FromLocalScale{1.0f, 1.0f, 1.0f};

    void BringIn();
    void BringOut();
};

} // namespace Zarn
