#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

#include <cstdint>

namespace Zarn {

/// Which sides of an element a screen padding moves.
enum class PaddingMode : std::uint8_t { None = 0, Left = 1, Right = 2, Top = 4, Bottom = 8 };

/// One element that a `ScreenPadding` keeps clear of the notch, with its layout as recorded, so
/// that each application starts from it. A stretched element is inset; one that is not is moved.
struct PaddingData {
    engine::Ref<engine::RectTransform> rectTf;
    PaddingMode orgMode = PaddingMode::None;
    /// Applies the paddings the other way (outwards).
    bool invert = false;
    engine::Vector2 tfSizeDelta;
    engine::Vector2 orgPos;
    engine::Vector2 orgAnchorMin;
    engine::Vector2 orgAnchorMax;

    void Init();
    void Reset();
    void PaddingSet(engine::RectOffset orgPadding);
};

} // namespace Zarn
