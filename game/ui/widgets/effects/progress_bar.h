#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ui/binding/progress_bar_direction.h"

namespace engine {
class UIImage;
}

namespace Zarn {

/// Shows a value from 0 to 1 on an image: as its fill amount when the image is filled, else by
/// shrinking the image along one axis from its full `Size` (taken from the template as laid out).
class ProgressBar : public engine::Component {
public:
    float GetValue() const { return ProtectedValue; }
    virtual void SetValue(float value);
    /// Takes the image on this object and, for an image that is not filled, its current size as
    /// the full size.
    void TakeLayout();

    engine::Ref<engine::UIImage> Image;
    ProgressBarDirection Direction = ProgressBarDirection::Horizontal;
    float ProtectedValue = 1.0f;
    engine::Vector2 Size{0, 0};

protected:
    void OnObjectCreated() override;
};

} // namespace Zarn
