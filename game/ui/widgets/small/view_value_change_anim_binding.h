#pragma once

#include "engine/scene/ref.h"
#include "engine/tween/tween_player.h"
#include "game/ui/binding/text_binding.h"

#include <optional>
#include <string>
#include <vector>

namespace Zarn {

/// Replays its object's tweens whenever the bound value changes (a number that ticks up, a
/// rank that moves); the first value only shows, and an equal one does nothing.
class ViewValueChangeAnimBinding : public TextBinding {
public:
    std::vector<engine::Ref<engine::TweenPlayer>> anims;

protected:
    void OnFirstFrame() override;
    void ApplyNewValue(std::string text) override;

private:
    bool _inited = false;
    std::optional<std::string> _cacheValue;
};

} // namespace Zarn
