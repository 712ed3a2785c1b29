#pragma once

namespace engine {

/// What a layout asks of an element: its minimum, preferred and flexible sizes on each axis.
/// A negative value means the element has no say on it. The layout pass first lets each
/// element calculate its horizontal input (children before parents), then the controllers
/// place children horizontally (parents before children), then the same vertically, so a
/// text's height may follow the width it was given.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1.0f; }
    virtual float PreferredWidth() const { return -1.0f; }
    virtual float FlexibleWidth() const { return -1.0f; }
    virtual float MinHeight() const { return -1.0f; }
    virtual float PreferredHeight() const { return -1.0f; }
    virtual float FlexibleHeight() const { return -1.0f; }
    /// Among several elements on one object, the highest priority that has a say wins.
    virtual int LayoutPriority() const { return 0; }
};

/// Something that sets rectangles during the layout pass: its children's (a layout group) or
/// its own (a fitter).
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

/// A controller that drives its children; the layout root is the topmost active one.
class ILayoutGroup : public ILayoutController {};

/// A controller that drives its own rectangle; it runs before the groups on its object.
class ILayoutSelfController : public ILayoutController {};

/// An element that a parent layout group leaves alone while `IgnoreLayout` is true.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

} // namespace engine
