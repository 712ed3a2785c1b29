#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

#include <cstdint>

namespace Zarn {

enum class CalcSizeType : std::uint8_t {
    SelfRect = 0,
    SelfPreferred = 1,
    Fixed = 2,
    SumChildren = 3,
    MaxChild = 4,
    MinChild = 5,
    AssignedChild = 6,
};

/// A layout element whose preferred size comes from the element itself, a fixed value or its
/// children, so that a group above sizes it to what it holds without a group of its own. It
/// never asks for a minimum or flexible size.
class LayoutContentFitElement : public engine::LayoutElement {
public:
    float MinWidth() const override;
    float MinHeight() const override;
    float FlexibleWidth() const override;
    float FlexibleHeight() const override;
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;

    float GetFixedWidth() const;
    void SetFixedWidth(float value);
    float GetFixedHeight() const;
    void SetFixedHeight(float value);
    CalcSizeType GetHorizontalCalcType() const;
    void SetHorizontalCalcType(CalcSizeType value);
    CalcSizeType GetVerticalCalcType() const;
    void SetVerticalCalcType(CalcSizeType value);
    engine::RectTransform* GetAssignedChild() const;
    void SetAssignedChild(engine::RectTransform* value);

private:
    using Axis = engine::RectTransform::Axis;

    float Calculate(Axis axis);
    /// What a child takes up on the axis for the child modes.
    static float ChildSize(engine::RectTransform& child, Axis axis);

    float m_FixedWidth = 0.0f;
    float m_FixedHeight = 0.0f;
    CalcSizeType m_HorizontalCalcType = CalcSizeType::SelfRect;
    CalcSizeType m_VerticalCalcType = CalcSizeType::SelfRect;
    engine::Ref<engine::RectTransform> m_AssignedChild;
};

} // namespace Zarn
