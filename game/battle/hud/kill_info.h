#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

#include <memory>
#include <string>

namespace engine {
class CanvasGroup;
class Sequence;
class Text;
} // namespace engine

namespace Zarn {

/// One panel of the kill feed: a line that slides in, stays a few seconds and fades. A new line
/// restarts the panel's appearance from its beginning.
class KillInfo : public engine::Component {
public:
    static constexpr float kFadeInSeconds = 0.25f;
    static constexpr float kHoldSeconds = 3.0f;
    static constexpr float kFadeOutSeconds = 0.5f;
    static constexpr float kSlideUnits = 60.0f;

    engine::Ref<engine::CanvasGroup> CanvasGroup;
    engine::Ref<engine::Text> Info;

    void Show(std::string text);
    void Hide();
    bool IsPlaying() const;

protected:
    void OnObjectCreated() override;

private:
    /// The panel's appearance, played again for every line.
    std::shared_ptr<engine::Sequence> Animation;
    engine::Vector3 _restPosition;
    bool _restTaken = false;
};

} // namespace Zarn
