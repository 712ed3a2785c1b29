#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

#include <array>
#include <memory>
#include <string>

namespace engine {
class CanvasGroup;
class Text;
class Tween;
} // namespace engine

namespace Zarn {

/// The floating gold reward of a kill: "+amount Gold" fades in while it rises, holds, then rises
/// again while it fades out, on unscaled time. A new reward starts it over from the bottom.
class InGameRewardGoldItem : public engine::Component {
public:
    static constexpr engine::Vector3 startPos{450.0f, -50.0f, 0.0f};
    static constexpr engine::Vector3 midPos{450.0f, 30.0f, 0.0f};
    static constexpr engine::Vector3 finishPos{450.0f, 110.0f, 0.0f};
    static constexpr float kRiseSeconds = 1.0f;
    static constexpr float kHoldSeconds = 1.5f;
    static constexpr float kLeaveSeconds = 0.75f;

    engine::Ref<engine::CanvasGroup> rootGroup;
    engine::Ref<engine::Transform> tweenObj;
    engine::Ref<engine::Text> text;

    void ShowRewardGold(std::string msg);

protected:
    void OnEnabled() override;

private:
    void SetAlpha(float alpha);

    std::array<std::shared_ptr<engine::Tween>, 4> allTweens;
};

} // namespace Zarn
