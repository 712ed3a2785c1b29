#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/layout_group.h"

#include <cstdint>
#include <vector>

namespace Zarn {

enum class AutoFitType : std::uint8_t { ContainerFixed = 0, ContainerExpand = 1 };

/// A row or column whose children keep their own size unless a list says otherwise, and whose
/// container can grow with its content. Along the direction every child is sized to its
/// preferred size (unless listed as ignored) and cut short at the group's end; across it only
/// the listed children are sized. With `ContainerExpand` the group first grows to what its
/// children ask, so none is cut.
class AutoFitLayoutGroup : public engine::LayoutGroup {
public:
    float GetSpacing() const;
    void SetSpacing(float value);
    /// 0 horizontal, 1 vertical.
    int GetDirection() const;
    void SetDirection(int value);
    AutoFitType GetContainerStyle() const;
    void SetContainerStyle(AutoFitType value);
    bool GetLastChildForceExpand() const;
    void SetLastChildForceExpand(bool value);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    /// Children whose size the group drives across the direction; none by default.
    std::vector<engine::Ref<engine::RectTransform>> ControlOtherAxisChildren;
    /// Children whose size the group leaves alone along the direction; none by default.
    std::vector<engine::Ref<engine::RectTransform>> IgnoreControlAlongAxisChildren;

private:
    struct Sizes {
        float min = 0;
        float preferred = 0;
    };

    bool IsAlong(Axis axis) const;
    bool IsDriven(const engine::RectTransform& child, Axis axis) const;
    Sizes GetChildSizes(const engine::RectTransform& child, Axis axis) const;
    void CalcAlongAxis(Axis axis);
    void SetChildrenAlongAxis(Axis axis);

    float m_Spacing = 15.0f;
    int m_Direction = 1;
    AutoFitType m_ContainerStyle = AutoFitType::ContainerFixed;
    bool m_LastChildForceExpand = false;
};

} // namespace Zarn
