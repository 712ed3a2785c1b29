#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

/// A group that lines its children up along one axis with `spacing` between them. Along
/// that axis the children share the space: each gets its minimum, then up to its preferred
/// size as space allows, then any surplus in proportion to its flexible size. Across it each
/// child fills the group's inner size within its own limits. With child control off on an
/// axis the children keep their own size there; force expand counts every child at least
/// 1 flexible. Subclasses such as reversed or wrapping groups call `CalcAlongAxis` and
/// `SetChildrenAlongAxis` from their passes.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float GetSpacing() const { return _spacing; }
    void SetSpacing(float value);
    bool GetChildForceExpandWidth() const { return _childForceExpandWidth; }
    bool GetChildForceExpandHeight() const { return _childForceExpandHeight; }
    bool GetChildControlWidth() const { return _childControlWidth; }
    bool GetChildControlHeight() const { return _childControlHeight; }
    void SetChildForceExpandWidth(bool value);
    void SetChildForceExpandHeight(bool value);
    void SetChildControlWidth(bool value);
    void SetChildControlHeight(bool value);

protected:
    struct ChildSizes {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };

    /// Reports the group's sizes on `axis` for a group laid out vertically or not.
    void CalcAlongAxis(Axis axis, bool isVertical);
    void SetChildrenAlongAxis(Axis axis, bool isVertical);
    virtual ChildSizes GetChildSizes(const RectTransform& child, Axis axis, bool controlSize,
                                     bool childForceExpand) const;

    float _spacing = 0;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
    bool _childControlWidth = true;
    bool _childControlHeight = true;

private:
    void SetFlag(bool& field, bool value);
};

} // namespace engine
