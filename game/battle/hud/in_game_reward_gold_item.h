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

/// The gold reward of a kill: "+amount Gold" on a solid plate in a slot of its own, above the
/// reticle and right of the centre. It comes in and goes out quickly and holds between, on
/// unscaled time, so it is read whole rather than caught half faded; a new reward starts it over.
class InGameRewardGoldItem : public engine::Component {
public:
    static constexpr engine::Vector3 slotPos{450.0f, 30.0f, 0.0f};
    static constexpr float kFadeInSeconds = 0.15f;
    static constexpr float kHoldSeconds = 2.2f;
    static constexpr float kFadeOutSeconds = 0.25f;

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
