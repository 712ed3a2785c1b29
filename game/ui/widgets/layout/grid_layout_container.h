#pragma once

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "game/ui/widgets/layout/loop_item_container.h"

namespace Zarn {

class ILoopItemSource;

/// The recycling list and grid: a scroll view's content that shows a collection of any length
/// with `InitLine` × `m_constraintCount` item objects. Items stand in lines of
/// `m_constraintCount`; lines follow each other along the scroll axis (x for a horizontal view,
/// else y). As the view scrolls, a pool item whose line leaves the view is moved to the line
/// that enters and handed its new item; the number of item objects follows the viewport's
/// length, never the collection's. Surplus items are parked far off view rather than
/// deactivated, and the layout system's passes leave the container alone: it lays itself out
/// in `LayoutReset` and `ScrollWrapper`.
class GridLayoutContainer : public LoopItemContainer {
public:
    using FitMode = engine::ContentSizeFitter::FitMode;

    /// Where a parked item waits along the scroll axis.
    static constexpr float kThrowAwayDistance = 10000.0f;

    void Init(int idx) override;
    void ReInit(int idx) override;
    /// Parks the pool items beyond the item count and lays everything out where the view is.
    void LayoutRefresh() override;
    void ScrollWrapper() override;
    void GetStartEndIndex(float childSize, float startPadding, int& startIndex, int& endIndex) override;
    float ContentSize(int axis, int itemsCnt) override;
    int ItemsCount() const override;
    int InitialCount() const override;
    void SetInitialCount(int value) override;
    bool IsHorizontal() const override;
    float Extents() override;
    engine::Vector3 CenterofViewport() const override;
    engine::RectTransform* Content() const override;
    void SetContent(engine::RectTransform* value) override;
    engine::RectTransform* Viewport() const override;
    void SetViewport(engine::RectTransform* value) override;
    engine::Vector2 CellSize() const override;
    void LayoutReset(bool resetPos) override;

    /// Adds one line to the pool.
    void AddItem();
    /// Sizes the ring again from the viewport and lays out from the start.
    void RefreshData();
    /// Turns a line range into an item range.
    void DealStartAndEndIndex(int& startIndex, int& endIndex) const;

    engine::Vector2 GetSpacing() const;
    void SetSpacing(engine::Vector2 value);
    bool GetChildControlHeight() const;
    void SetChildControlHeight(bool value);
    bool GetChildControlWidth() const;
    void SetChildControlWidth(bool value);
    bool GetChildForceExpandHeight() const;
    void SetChildForceExpandHeight(bool value);
    bool GetChildForceExpandWidth() const;
    void SetChildForceExpandWidth(bool value);
    LoopConstraint GetConstraints() const;
    void SetConstraints(LoopConstraint value);
    FitMode GetHorizontalFit() const;
    void SetHorizontalFit(FitMode value);
    FitMode GetVerticalFit() const;
    void SetVerticalFit(FitMode value);
    int GetConstraintCount() const;
    /// Values of 0 or less are ignored.
    void SetConstraintCount(int value);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    struct ChildSizes {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };
    struct AxisPlacement {
        float pos = 0;
        float childSize = 0;
        float realOffset = 0;
    };

    void OnObjectCreated() override;

    void CalcAlongAxis(int axis, bool isVertical);
    void SetContentSize(int axis, float totalMin, float totalPreferred);
    void PullBack(int axis, float length);
    ChildSizes GetChildSizes(const engine::RectTransform& child, int axis) const;
    ChildSizes TemplateSizes(int axis) const;
    void SetChildrenAlongAxis(int axis, bool isVertical);
    AxisPlacement CalculatePos_Size_Offset(int axis, bool isVertical);

private:
    ILoopItemSource* GroupBinding() const;
    engine::LayoutElement* ContentLayoutElement() const;
    int ScrollAxis() const;
    float Spacing(int axis) const;
    float PaddingOn(int axis) const;
    float PaddingStart(int axis) const;
    void Place(engine::RectTransform& item, int axis, bool control, const AxisPlacement& at, float pos);
    void Rename(engine::RectTransform& item, std::size_t slot, int realIndex);
    void ResetListPosition();
    void CalcBestFitInitCnt();
    void Calcu_Constraint_Count();
    void ResetItemActive();
    void ThrowAway(engine::RectTransform* item) const;
    /// The index an item's name says it shows: the text between the first two "_".
    static int NameIndex(const engine::RectTransform* item);
    std::size_t RingSlot(int realIndex) const;

    mutable engine::Ref<engine::Component> groupBinding;
    engine::Ref<engine::RectTransform> _content;
    engine::Ref<engine::RectTransform> _viewport;
    mutable engine::Ref<engine::LayoutElement> _contentLayoutElement;
    mutable bool _contentLayoutElementSought = false;
    engine::Vector2 cellSize;
    bool m_ChildControlHeight = false;
    bool m_ChildControlWidth = false;
    bool m_ChildForceExpandHeight = true;
    bool m_ChildForceExpandWidth = true;
    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
};

} // namespace Zarn
