#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/layout_group.h"

#include <typeindex>
#include <vector>

namespace Zarn {

/// A column of text blocks and pictures, top to bottom: texts take their preferred sizes (the
/// column's preferred width may be capped), pictures keep the size they have, and the column
/// can grow a parent rectangle (a scroll content, a frame) to fit everything plus a margin.
class VerticalTextLayoutGroup : public engine::LayoutGroup {
public:
    VerticalTextLayoutGroup();

    bool modifyParentSize = false;
    engine::Ref<engine::RectTransform> parentRect;
    float extraSpace = 40.0f;
    float limitChildPreferWidth = 0.0f;

    float spacing() const { return m_Spacing; }
    void setSpacing(float value);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    static float GetMinSize(const engine::RectTransform& rect, Axis axis);
    static float GetMinWidth(const engine::RectTransform& rect) { return rect.GetSizeDelta().x; }
    static float GetMinHeight(const engine::RectTransform& rect) { return rect.GetSizeDelta().y; }
    /// False when a component of the child is exactly one of `types` (it keeps its own size).
    bool IsNeedLockTransform(const engine::RectTransform& rectTransform) const;

protected:
    void CalcAlongAxis(Axis axis, bool isVertical);
    void SetChildrenAlongAxis(Axis axis, bool isVertical);
    void GetChildSizes(const engine::RectTransform& child, Axis axis, float& min, float& preferred,
                       float& flexible) const;

private:
    float m_Spacing = 15.0f;
    std::vector<std::type_index> types;
};

} // namespace Zarn
