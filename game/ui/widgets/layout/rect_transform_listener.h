#pragma once

#include "engine/base/event.h"
#include "engine/ui/ui_behaviour.h"

namespace Zarn {

/// Tells whoever listens that its rectangle changed size, so a bubble can be placed again when
/// its body grows.
class RectTransformListener : public engine::UIBehaviour {
public:
    engine::Event<> rectSizeChanged;

protected:
    void OnRectTransformDimensionsChange() override;
};

} // namespace Zarn
