#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/text/text_generation_settings.h"

namespace engine {
class Text;
}

namespace Zarn {

/// Switches a text's alignment between two settings by a boolean.
// PENDING(ui/binding): derive from the boolean binding, which calls ApplyNewValue with the converted value
class ViewActiveTextAlignmentBinding : public engine::Component {
public:
    engine::TextAnchor ActiveAlignment = engine::TextAnchor::MiddleCenter;
    engine::TextAnchor InactiveAlignment = engine::TextAnchor::MiddleLeft;
    engine::Ref<engine::Text> text;

    void ApplyNewValue(bool newValue);
    void OnValidate();

protected:
    void OnObjectCreated() override { OnValidate(); }
};

} // namespace Zarn
