#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/binding/index_active_binding.h"
#include "game/ui/binding/numeric_binding.h"

#include <cstdint>
#include <vector>

namespace Zarn {

class OutlineShadow;

// Bindings that pick one of a control's prepared settings by an index from the model. An index
// at or past the end of its table changes nothing; only the pivot-and-position binding clamps.

/// The rectangle's anchored position from `AnchorPosList`.
class IndexActiveAnchorPosBinding : public IndexActiveBinding {
public:
    std::vector<engine::Vector2> AnchorPosList;
    engine::Ref<engine::RectTransform> RectTransform;

    void OnEdited() override;

protected:
    void ApplyNewValue(int index) override;
};

/// Switches `behaviour` on or off by `data`.
class IndexActiveComponentBinding : public IndexActiveBinding {
public:
    engine::Ref<engine::Component> behaviour;
    std::vector<bool> data;

protected:
    void ApplyNewValue(int index) override;
};

/// The rectangle's size from `RectSize`.
class IndexActiveRectSizeBinding : public IndexActiveBinding {
public:
    std::vector<engine::Vector2> RectSize;
    engine::Ref<engine::RectTransform> RectTransform;

    void OnEdited() override;

protected:
    void ApplyNewValue(int index) override;
};

/// The local scale (x, y, 0) from `Scales`.
class IndexActiveScaleBinding : public IndexActiveBinding {
public:
    std::vector<engine::Vector2> Scales;

protected:
    void ApplyNewValue(int index) override;
};

/// Where a rectangle is anchored: the nine points of its parent.
enum class AnchorPosition : std::int32_t {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

/// Any number, truncated, picks the anchor point and the anchored position, clamped to the last
/// entry of each list.
class IndexRectTransformPivotAndPositionBinding : public NumericBinding {
public:
    std::vector<AnchorPosition> AnchorTypeList;
    std::vector<engine::Vector2> AnchorPosList;

    /// The point of the parent an anchor position names: x 0, 0.5 or 1 by column, y 1, 0.5 or 0
    /// by row; the centre for any other value.
    static engine::Vector2 AnchorPoint(AnchorPosition position);

protected:
    void ApplyNewValue(double value) override;

private:
    engine::Ref<engine::RectTransform> _rectTransform;
};

/// Switches the outline and shadow on or off by `ShadowEnable`.
class IndexShadowEnableBinding : public IndexActiveBinding {
public:
    std::vector<bool> ShadowEnable;

    void OnEdited() override;

protected:
    void ApplyNewValue(int index) override;

private:
    engine::Ref<OutlineShadow> _shadow;
};

} // namespace Zarn
