#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

namespace engine {
class RectTransform;
}

namespace Zarn {

class UIOffsetScaleAdapter;

/// Shifts its element's anchored position by the offset of the screen's aspect band, once
/// before its first frame; an offset scale adapter on the element scales the offset too.
class UIOffsetPosAdapter : public engine::Component {
public:
    std::vector<float> splitAspects;
    std::vector<engine::Vector2> offsets;

    /// Adds the band's offset once more.
    void Refresh();
    engine::Vector2 GetOffset() const;
    engine::Vector2 GetOffset(float aspect) const;
    float GetScale() const;

protected:
    void OnFirstFrame() override;

private:
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<UIOffsetScaleAdapter> _offsetScaleAdapter;
};

} // namespace Zarn
