/*
 * Applies an index to one aspect of an object: anchored position, size, scale, anchors, or whether
 * a component is enabled. The target component is found on the object itself, either when the
 * binding is edited or at first use, and a missing one makes the update do nothing. Most of these
 * pickers ignore an index past the end and leave the object as it was; the anchor and position
 * binding clamps to the last entry instead.
 */
#include "game/ui/binding/index_value_bindings.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/ui/binding/binding_utils.h"
#include "game/ui/widgets/effects/outline_shadow.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zarn {
namespace {

/// The entry an index picks, or null past the end.
template <typename T>
const T* At(const std::vector<T>& items, int index) {
    // The sign is tested first, because a negative index cast to an unsigned size would become
    // huge. With three entries, 2 picks the last and 3 gives null.
    return index >= 0 && static_cast<std::size_t>(index) < items.size() ? &items[static_cast<std::size_t>(index)]
                                                                        : nullptr;
}

} // namespace

void IndexActiveAnchorPosBinding::OnEdited() {
    // The base step runs first, so the path is still processed as for other index bindings.
    IndexActiveBinding::OnEdited();
    Utils::FindOnSelf(*this, RectTransform);
}

void IndexActiveAnchorPosBinding::ApplyNewValue(int index) {
    if (const engine::Vector2* position = At(AnchorPosList, index); position != nullptr && RectTransform)
        RectTransform->SetAnchoredPosition(*position);
}

void IndexActiveComponentBinding::ApplyNewValue(int index) {
    // The range check comes before the read, so an index without an entry keeps the current
    // enabled state.
    if (index >= 0 && static_cast<std::size_t>(index) < data.size() && behaviour)
        behaviour->SetEnabled(data[static_cast<std::size_t>(index)]);
}

void IndexActiveRectSizeBinding::OnEdited() {
    IndexActiveBinding::OnEdited();
    Utils::FindOnSelf(*this, RectTransform);
}

void IndexActiveRectSizeBinding::ApplyNewValue(int index) {
    if (const engine::Vector2* size = At(RectSize, index); size != nullptr && RectTransform)
        RectTransform->SetSizeDelta(*size);
}

void IndexActiveScaleBinding::ApplyNewValue(int index) {
    if (const engine::Vector2* scale = At(Scales, index))
        GetTransform().SetLocalScale({scale->x, scale->y, 0.0f});
}

engine::Vector2 IndexRectTransformPivotAndPositionBinding::AnchorPoint(AnchorPosition position) {
    const int value = static_cast<int>(position);
    // Values outside the nine grid positions fall back to the centre.
    if (value < 0 || value > 8)
        return {0.5f, 0.5f};
    constexpr float kColumns[] = {0.0f, 0.5f, 1.0f};
    constexpr float kRows[] = {1.0f, 0.5f, 0.0f};
    // The value counts row by row from the top left: 5 gives column 5 % 3 = 2 and row 5 / 3 = 1,
    // so the point is {1.0, 0.5}, the middle of the right edge.
    return {kColumns[value % 3], kRows[value / 3]};
}

void IndexRectTransformPivotAndPositionBinding::ApplyNewValue(double value) {
    // Looked up on first use and kept; while none is found, each later value tries again.
    if (!_rectTransform)
        _rectTransform = GetGameObject().GetComponent<engine::RectTransform>();
    if (!_rectTransform)
        return;
    // Truncated toward zero; positive infinity counts as negative infinity, and so picks the first.
    const double truncated =
        std::isinf(value) || std::isnan(value) ? -std::numeric_limits<double>::infinity() : std::trunc(value);
    // With three entries, 2.9 has become 2 and picks the last, 7 is clamped to 2, and -4 to 0. The
    // count must not be zero, as count - 1 would wrap around; both callers check for an empty list
    // first. The two lists are clamped separately, so their lengths may differ.
    const auto clampTo = [truncated](std::size_t count) {
        return static_cast<std::size_t>(std::clamp(truncated, 0.0, static_cast<double>(count - 1)));
    };
    if (!AnchorTypeList.empty()) {
        const engine::Vector2 point = AnchorPoint(AnchorTypeList[clampTo(AnchorTypeList.size())]);
        // Equal minimum and maximum anchors pin the rectangle to one point of its parent instead
        // of stretching it.
        _rectTransform->SetAnchorMin(point);
        _rectTransform->SetAnchorMax(point);
    }
    if (!AnchorPosList.empty())
        _rectTransform->SetAnchoredPosition(AnchorPosList[clampTo(AnchorPosList.size())]);
}

void IndexShadowEnableBinding::OnEdited() {
    IndexActiveBinding::OnEdited();
    Utils::FindOnSelf(*this, _shadow);
}

void IndexShadowEnableBinding::ApplyNewValue(int index) {
    // A shadow is switched only when both the entry and the component exist.
    if (index >= 0 && static_cast<std::size_t>(index) < ShadowEnable.size() && _shadow)
        _shadow->SetEnabled(ShadowEnable[static_cast<std::size_t>(index)]);
}

} // namespace Zarn
