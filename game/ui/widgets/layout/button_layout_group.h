#pragma once

#include "engine/ui/layout_group.h"

#include <array>
#include <typeindex>
#include <vector>

namespace Zarn {

/// A row or column of buttons. Children that carry an image keep their own (scaled) size in
/// the totals, and children whose image is exactly one of the listed image types are not
/// sized at all; the rest share the space as in a plain row. The group tells whether what
/// its children ask overflows it, so a page can switch to a scrolling strip.
class ButtonLayoutGroup : public engine::LayoutGroup {
public:
    ButtonLayoutGroup();

    float GetSpacing() const;
    void SetSpacing(float value);
    /// Per axis (0 x, 1 y): the preferred total exceeds the group's own size.
    std::array<bool, 2> OutLimit() const;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    /// Template data: a column instead of a row.
    bool m_IsVertical = false;

private:
    struct Sizes {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };

    Sizes GetChildSizes(const engine::RectTransform& child, Axis axis) const;
    bool IsDriven(const engine::RectTransform& child) const;
    void CalcAlongAxis(Axis axis);
    void SetChildrenAlongAxis(Axis axis);

    float m_Spacing = 15.0f;
    std::vector<std::type_index> types;
    std::array<bool, 2> outLimit{false, false};
};

} // namespace Zarn
