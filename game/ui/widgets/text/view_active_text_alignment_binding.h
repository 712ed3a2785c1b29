#pragma once

#include "engine/scene/ref.h"
#include "engine/text/text_generation_settings.h"
#include "game/ui/binding/boolean_binding.h"

namespace engine {
class Text;
}

namespace Zarn {

/// Switches a text's alignment between two settings by a boolean.
class ViewActiveTextAlignmentBinding : public BooleanBinding {
public:
    engine::TextAnchor ActiveAlignment = engine::TextAnchor::MiddleCenter;
    engine::TextAnchor InactiveAlignment = engine::TextAnchor::MiddleLeft;
    engine::Ref<engine::Text> text;

    void ApplyNewValue(bool newValue) override;
    void OnEdited() override;
};

} // namespace Zarn
