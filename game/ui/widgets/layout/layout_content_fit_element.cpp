/*
 * Works out a preferred width and height for its object from a mode chosen per axis. The two
 * layout input passes each run Calculate for their axis and store the result in the inherited
 * preferred size. The child modes measure through ChildSize, which first runs the matching pass on
 * a nested element of the same type, so sizes settle from the innermost child outwards. Calculate
 * also sets the layout priority; one value serves both axes, so the pass that ran last decides it.
 */
#include "game/ui/widgets/layout/layout_content_fit_element.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout_utility.h"

#include <algorithm>
#include <limits>

namespace Zarn {

namespace {

constexpr int kOutranksOthers = 1;
/// Lets the object's other layout components have their say first.
constexpr int kYieldsToOthers = -1;

} // namespace

// Zero is a real answer, where -1 would leave the value to the layout; a minimum set through the
// inherited setter does not show here.
float LayoutContentFitElement::MinWidth() const {
    return 0.0f;
}

float LayoutContentFitElement::MinHeight() const {
    return 0.0f;
}

float LayoutContentFitElement::FlexibleWidth() const {
    return 0.0f;
}

float LayoutContentFitElement::FlexibleHeight() const {
    return 0.0f;
}

void LayoutContentFitElement::CalculateLayoutInputHorizontal() {
    _preferredWidth = Calculate(Axis::Horizontal);
}

void LayoutContentFitElement::CalculateLayoutInputVertical() {
    _preferredHeight = Calculate(Axis::Vertical);
}

float LayoutContentFitElement::ChildSize(engine::RectTransform& child, Axis axis) {
    const bool horizontal = axis == Axis::Horizontal;
    // The first layout element in component order answers for the child, whatever its priority;
    // later ones are not asked.
    for (engine::Component* component : child.GetGameObject().GetComponents<engine::Component>()) {
        auto* element = dynamic_cast<engine::ILayoutElement*>(component);
        if (element == nullptr)
            continue;
        // A nested fit element is measured before its own pass has run.
        if (auto* fit = dynamic_cast<LayoutContentFitElement*>(component)) {
            if (horizontal)
                fit->CalculateLayoutInputHorizontal();
            else
                fit->CalculateLayoutInputVertical();
        }
        return horizontal ? element->PreferredWidth() : element->PreferredHeight();
    }
    const engine::Rect rect = child.GetRect();
    return horizontal ? rect.width : rect.height;
}

float LayoutContentFitElement::Calculate(Axis axis) {
    const bool horizontal = axis == Axis::Horizontal;
    const CalcSizeType type = horizontal ? m_HorizontalCalcType : m_VerticalCalcType;
    engine::RectTransform& self = GetRectTransform();

    // Called only by the sum, max and min modes. Children that are switched off themselves and
    // children without a RectTransform are left out.
    auto children = [&] {
        std::vector<float> sizes;
        engine::Transform& transform = self.GetTransform();
        for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
            engine::GameObject& child = transform.GetChild(i).GetGameObject();
            if (!child.IsActiveSelf())
                continue;
            if (auto* rect = child.GetComponent<engine::RectTransform>())
                sizes.push_back(ChildSize(*rect, axis));
        }
        return sizes;
    };

    switch (type) {
    case CalcSizeType::SelfRect: {
        _layoutPriority = kOutranksOthers;
        // Relative to the anchors, so it equals the rectangle's size only where the anchors
        // coincide on this axis.
        const engine::Vector2 size = self.GetSizeDelta();
        return horizontal ? size.x : size.y;
    }
    case CalcSizeType::SelfPreferred:
        // The rank has to drop before the query, which looks at the layout components on this same
        // object, this one among them.
        _layoutPriority = kYieldsToOthers;
        return engine::LayoutUtility::GetPreferredSize(self, axis);
    case CalcSizeType::Fixed:
        _layoutPriority = kOutranksOthers;
        return horizontal ? m_FixedWidth : m_FixedHeight;
    // Children of 40, 60 and 100 give 200 here, 100 for MaxChild and 40 for MinChild; no spacing
    // or padding is added.
    case CalcSizeType::SumChildren: {
        _layoutPriority = kOutranksOthers;
        float sum = 0.0f;
        for (const float size : children())
            sum += size;
        return sum;
    }
    case CalcSizeType::MaxChild: {
        _layoutPriority = kOutranksOthers;
        const std::vector<float> sizes = children();
        // Without children max_element returns the end iterator, which must not be dereferenced.
        return sizes.empty() ? 0.0f : *std::max_element(sizes.begin(), sizes.end());
    }
    case CalcSizeType::MinChild: {
        _layoutPriority = kOutranksOthers;
        const std::vector<float> sizes = children();
        return sizes.empty() ? 0.0f : *std::min_element(sizes.begin(), sizes.end());
    }
    case CalcSizeType::AssignedChild:
        _layoutPriority = kOutranksOthers;
        return m_AssignedChild ? engine::LayoutUtility::GetPreferredSize(*m_AssignedChild, axis) : 0.0f;
    }
    // Reached only by a value outside the enumerators.
    return 0.0f;
}

float LayoutContentFitElement::GetFixedWidth() const {
    return m_FixedWidth;
}

void LayoutContentFitElement::SetFixedWidth(float value) {
    Set(m_FixedWidth, value);
}

float LayoutContentFitElement::GetFixedHeight() const {
    return m_FixedHeight;
}

void LayoutContentFitElement::SetFixedHeight(float value) {
    Set(m_FixedHeight, value);
}

CalcSizeType LayoutContentFitElement::GetHorizontalCalcType() const {
    return m_HorizontalCalcType;
}

void LayoutContentFitElement::SetHorizontalCalcType(CalcSizeType value) {
    Set(m_HorizontalCalcType, value);
}

CalcSizeType LayoutContentFitElement::GetVerticalCalcType() const {
    return m_VerticalCalcType;
}

void LayoutContentFitElement::SetVerticalCalcType(CalcSizeType value) {
    Set(m_VerticalCalcType, value);
}

engine::RectTransform* LayoutContentFitElement::GetAssignedChild() const {
    return m_AssignedChild.Get();
}

// Setting the same child again requests no layout. Null is allowed and makes AssignedChild measure
// 0.
void LayoutContentFitElement::SetAssignedChild(engine::RectTransform* value) {
    if (m_AssignedChild.Get() == value)
        return;
    m_AssignedChild = value;
    SetDirty();
}

} // namespace Zarn
