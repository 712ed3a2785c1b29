/*
 * Lays out a scrolling grid from a limited pool of items that are reused as the view moves.
 * Creation measures the template and works out how many lines cover the view; Init fills the pool,
 * and LayoutReset sizes the content and places the items. ScrollWrapper then moves only items
 * whose index has just come into view. RingSlot ties an item index to a pool slot and
 * itemRealIndex records the index a slot shows, so both depend on InitLine and m_constraintCount.
 * CalculatePos_Size_Offset keeps the measured cell in cellSize for the other steps.
 */
#include "game/ui/widgets/layout/grid_layout_container.h"

#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/math/mathf.h"
#include "engine/math/matrix4x4.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout_utility.h"
#include "game/ui/widgets/layout/layout_child_size.h"
#include "game/ui/widgets/layout/loop_item_source.h"

#include <fmt/format.h>

#include <climits>
#include <cmath>
#include <vector>

namespace Zarn {

namespace {

using Axis = engine::RectTransform::Axis;

Axis ToAxis(int axis) {
    return axis == 0 ? Axis::Horizontal : Axis::Vertical;
}

float At(const engine::Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

float& Ref(engine::Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Rounds up, so a partly filled line counts as a whole one: 10 items at 3 per line give 12 / 3 = 4
// lines. A divisor of zero or less gives 0 instead of a division by zero.
int CeilDiv(int count, int per) {
    return per <= 0 ? 0 : (count + per - 1) / per;
}

} // namespace

// ---- derived values ----

ILoopItemSource* GridLayoutContainer::GroupBinding() const {
    // The first component that is an item source is stored in groupBinding and reused by later
    // calls. While there is none, each call searches all components again, and ItemsCount reports
    // 0.
    if (auto* cached = dynamic_cast<ILoopItemSource*>(groupBinding.Get()))
        return cached;
    for (engine::Component* component : GetGameObject().GetComponents<engine::Component>())
        if (auto* source = dynamic_cast<ILoopItemSource*>(component)) {
            groupBinding = *component;
            return source;
        }
    return nullptr;
}

engine::LayoutElement* GridLayoutContainer::ContentLayoutElement() const {
    // The flag is set before the lookup, so an object without a LayoutElement is searched just
    // once. An element added afterwards goes unnoticed until SetContent clears the flag.
    if (!_contentLayoutElementSought && _content) {
        _contentLayoutElementSought = true;
        _contentLayoutElement = _content->GetGameObject().GetComponent<engine::LayoutElement>();
    }
    return _contentLayoutElement.Get();
}

int GridLayoutContainer::ItemsCount() const {
    const ILoopItemSource* source = GroupBinding();
    return source ? source->ItemsCount() : 0;
}

int GridLayoutContainer::InitialCount() const {
    return m_InitialCount;
}

void GridLayoutContainer::SetInitialCount(int value) {
    m_InitialCount = value;
}

bool GridLayoutContainer::IsHorizontal() const {
    // Without a ScrollRect the container counts as horizontal, and a ScrollRect with its
    // horizontal flag set is treated as horizontal whatever its other settings.
    return !ScrollRect || ScrollRect->horizontal;
}

int GridLayoutContainer::ScrollAxis() const {
    return IsHorizontal() ? 0 : 1;
}

float GridLayoutContainer::Spacing(int axis) const {
    return At(m_Spacing, axis);
}

float GridLayoutContainer::PaddingOn(int axis) const {
    return static_cast<float>(axis == 0 ? _padding.Horizontal() : _padding.Vertical());
}

float GridLayoutContainer::PaddingStart(int axis) const {
    return static_cast<float>(axis == 0 ? _padding.left : _padding.top);
}

// Length the pooled lines have to cover: the view plus one cell, two gaps and a fixed extra. The
// surplus leaves room for lines cut off at the edges of the view.
float GridLayoutContainer::Extents() {
    const int sa = ScrollAxis();
    return ViewLength() + At(cellSize, sa) + 2.0f * Spacing(sa) + static_cast<float>(DefaultExtends);
}

// The viewport's position in the content's local space, less viewPortOffset. It changes as the
// content scrolls, which is how GetStartEndIndex and PullBack learn the scroll distance. It is
// zero when content or viewport is missing.
engine::Vector3 GridLayoutContainer::CenterofViewport() const {
    if (!_content || !_viewport)
        return {};
    const engine::Vector3 world = _viewport->GetTransform().GetPosition();
    const engine::Vector3 local = _content->GetTransform().InverseTransformPoint(world);
    return {local.x - viewPortOffset.x, local.y - viewPortOffset.y, local.z};
}

engine::RectTransform* GridLayoutContainer::Content() const {
    return _content.Get();
}

void GridLayoutContainer::SetContent(engine::RectTransform* value) {
    _content = value;
    // The cached LayoutElement belongs to the old content, so the next ContentLayoutElement call
    // must look again.
    _contentLayoutElementSought = false;
}

engine::RectTransform* GridLayoutContainer::Viewport() const {
    return _viewport.Get();
}

void GridLayoutContainer::SetViewport(engine::RectTransform* value) {
    _viewport = value;
}

engine::Vector2 GridLayoutContainer::CellSize() const {
    return cellSize;
}

// ---- accessors ----

engine::Vector2 GridLayoutContainer::GetSpacing() const {
    return m_Spacing;
}

void GridLayoutContainer::SetSpacing(engine::Vector2 value) {
    // An unchanged value returns before SetDirty, so writing the same value repeatedly asks for no
    // new layout. The setters below follow the same rule.
    if (value == m_Spacing)
        return;
    m_Spacing = value;
    SetDirty();
}

bool GridLayoutContainer::GetChildControlHeight() const {
    return m_ChildControlHeight;
}

void GridLayoutContainer::SetChildControlHeight(bool value) {
    if (value != m_ChildControlHeight)
        m_ChildControlHeight = value, SetDirty();
}

bool GridLayoutContainer::GetChildControlWidth() const {
    return m_ChildControlWidth;
}

void GridLayoutContainer::SetChildControlWidth(bool value) {
    if (value != m_ChildControlWidth)
        m_ChildControlWidth = value, SetDirty();
}

bool GridLayoutContainer::GetChildForceExpandHeight() const {
    return m_ChildForceExpandHeight;
}

void GridLayoutContainer::SetChildForceExpandHeight(bool value) {
    if (value != m_ChildForceExpandHeight)
        m_ChildForceExpandHeight = value, SetDirty();
}

bool GridLayoutContainer::GetChildForceExpandWidth() const {
    return m_ChildForceExpandWidth;
}

void GridLayoutContainer::SetChildForceExpandWidth(bool value) {
    if (value != m_ChildForceExpandWidth)
        m_ChildForceExpandWidth = value, SetDirty();
}

LoopConstraint GridLayoutContainer::GetConstraints() const {
    return m_Constraint;
}

void GridLayoutContainer::SetConstraints(LoopConstraint value) {
    if (value != m_Constraint)
        m_Constraint = value, SetDirty();
}

GridLayoutContainer::FitMode GridLayoutContainer::GetHorizontalFit() const {
    return m_HorizontalFit;
}

void GridLayoutContainer::SetHorizontalFit(FitMode value) {
    if (value != m_HorizontalFit)
        m_HorizontalFit = value, SetDirty();
}

GridLayoutContainer::FitMode GridLayoutContainer::GetVerticalFit() const {
    return m_VerticalFit;
}

void GridLayoutContainer::SetVerticalFit(FitMode value) {
    if (value != m_VerticalFit)
        m_VerticalFit = value, SetDirty();
}

int GridLayoutContainer::GetConstraintCount() const {
    return m_constraintCount;
}

void GridLayoutContainer::SetConstraintCount(int value) {
    // Zero and negative counts are ignored and the old count stays, because the count is a divisor
    // in RingSlot and the step of the placement loops, where 0 would never advance.
    if (value <= 0 || value == m_constraintCount)
        return;
    m_constraintCount = value;
    SetDirty();
}

// ---- creation and pool ----

void GridLayoutContainer::OnObjectCreated() {
    LoopItemContainer::OnObjectCreated();
    if (!Template)
        engine::Log::Warning("Teamplate is null");
    else
        CalcBestFitInitCnt();
    if (ScrollRect)
        ResetListPosition();
}

// Scrolls to the start of the list: x = 0 for a horizontal list, y = 1 for a vertical one, centred
// on the other axis. ScrollRect is used unchecked, so callers must test it first.
void GridLayoutContainer::ResetListPosition() {
    ScrollRect->SetNormalizedPosition(IsHorizontal() ? engine::Vector2{0.0f, 0.5f} : engine::Vector2{0.5f, 1.0f});
}

void GridLayoutContainer::CalcBestFitInitCnt() {
    // Both calls are made for their side effect of storing the measured size in cellSize; the
    // returned placements are dropped. They must come first, since the line count and the cells
    // per line below divide by cellSize plus spacing.
    CalculatePos_Size_Offset(0, !IsHorizontal());
    CalculatePos_Size_Offset(1, !IsHorizontal());
    const int sa = ScrollAxis();
    // An extent of 740 with a cell of 100 and a spacing of 10 gives 740 / 110 = 6.7, so 7 lines.
    // At 3 cells per line the initial count becomes 21, which is why a flexible constraint is
    // settled before the multiplication.
    InitLine = static_cast<int>(std::ceil(Extents() / (At(cellSize, sa) + Spacing(sa))));
    if (m_Constraint == LoopConstraint::Flexible)
        Calcu_Constraint_Count();
    SetInitialCount(InitLine * m_constraintCount);
}

void GridLayoutContainer::Calcu_Constraint_Count() {
    const int cross = 1 - ScrollAxis();
    if (!_viewport)
        return;
    const engine::Rect view = _viewport->GetRect();
    const float viewSize = cross == 0 ? view.width : view.height;
    const float padding = static_cast<float>(IsHorizontal() ? _padding.Vertical() : _padding.Horizontal());
    // Each cell is counted with a full gap: a view of 500 less a padding of 20, with cells of 100
    // and a spacing of 10, gives 480 / 110 = 4.36, so 4 per line. A view too small for one cell
    // yields 0, which SetConstraintCount ignores.
    SetConstraintCount(static_cast<int>(std::floor((viewSize - padding) / (At(cellSize, cross) + Spacing(cross)))));
}

void GridLayoutContainer::Init(int idx) {
    if (Inited)
        return;
    // The pool starts as whatever items the container holds when first made, and new ones are
    // cloned. After that it keeps its items whether shown or not: a row whose own binding hides it
    // is still the row of its position, and shows again when its item says so.
    if (Pool().empty())
        LayoutGroup::CalculateLayoutInputHorizontal();
    // InitialCount caps the number of items made, however long the list is: 100 entries and an
    // initial count of 21 make 21 items, while 5 entries and an idx of 0 make 5.
    const int count = std::min(std::max(idx, ItemsCount()), InitialCount());
    for (int i = 0; i < count; ++i)
        InitGo(i);
    Inited = true;
    ResetItemActive();
    LayoutReset(false);
}

// Both index records are cleared before Init runs, because they describe the previous data;
// clearing Inited is what lets Init do its work again.
void GridLayoutContainer::ReInit(int idx) {
    Inited = false;
    itemRealIndex.clear();
    ItemContextMaps.clear();
    Init(idx);
}

void GridLayoutContainer::ResetItemActive() {
    std::vector<engine::RectTransform*>& pool = Pool();
    // Slots from the item count upwards have no entry to show in a short list: with 4 entries and
    // 21 pooled items, slots 4 to 20 are moved away. A list at least as long as the pool leaves
    // the loop without work.
    for (std::size_t slot = static_cast<std::size_t>(std::max(ItemsCount(), 0)); slot < pool.size(); ++slot)
        ThrowAway(pool[slot]);
}

// Moves an item out along the scroll axis instead of deactivating it. Its coordinate on the other
// axis stays as it was, and ScrollWrapper relies on that, since it sets only the scroll coordinate
// when the item comes back.
void GridLayoutContainer::ThrowAway(engine::RectTransform* item) const {
    if (item == nullptr)
        return;
    engine::Vector2 position = item->GetAnchoredPosition();
    if (IsHorizontal())
        position.x = -kThrowAwayDistance;
    else
        position.y = kThrowAwayDistance;
    item->SetAnchoredPosition(position);
}

// Reads the number between the first and second underscore of the name, or up to the end if there
// is just one: "row_12_a" gives 12. A null item or a name without a readable number gives INT_MAX,
// which passes the "shown >= r" test in SetChildrenAlongAxis, so such a surplus item is moved
// away.
int GridLayoutContainer::NameIndex(const engine::RectTransform* item) {
    if (item == nullptr)
        return INT_MAX;
    const std::string& name = item->GetGameObject().GetName();
    const std::size_t first = name.find('_');
    if (first == std::string::npos)
        return INT_MAX;
    const std::size_t next = name.find('_', first + 1);
    const std::string_view digits =
        std::string_view(name).substr(first + 1, next == std::string::npos ? std::string::npos : next - first - 1);
    return engine::NumberParse::TryParseInt32(digits).value_or(INT_MAX);
}

std::size_t GridLayoutContainer::RingSlot(int realIndex) const {
    const int c = m_constraintCount;
    const int line = realIndex / c;
    const int ringLine = InitLine == 0 ? line : line % InitLine;
    return static_cast<std::size_t>(ringLine * c + realIndex % c);
}

void GridLayoutContainer::LayoutRefresh() {
    ResetItemActive();
    LayoutReset(false);
}

void GridLayoutContainer::AddItem() {
    // An InitLine of 0 means that the lines have not been worked out yet, and RingSlot would not
    // wrap.
    if (InitLine == 0)
        RefreshData();
    const int n = static_cast<int>(Pool().size());
    for (int i = n + 1; i <= n + m_constraintCount; ++i)
        InitGo(i);
}

void GridLayoutContainer::RefreshData() {
    const int sa = ScrollAxis();
    InitLine = static_cast<int>(std::ceil(Extents() / (At(cellSize, sa) + Spacing(sa))));
    // Only a note for whoever sizes a list by hand: this is a normal event, not a fault.
    engine::Log::Debug(fmt::format("InitialCnt{}", InitLine));
    if (m_Constraint == LoopConstraint::Flexible)
        Calcu_Constraint_Count();
    LayoutReset(true);
}

void GridLayoutContainer::DealStartAndEndIndex(int& startIndex, int& endIndex) const {
    startIndex *= m_constraintCount;
    endIndex = std::min(endIndex * m_constraintCount, ItemsCount());
}

// ---- sizes ----

GridLayoutContainer::ChildSizes GridLayoutContainer::GetChildSizes(const engine::RectTransform& child, int axis) const {
    const bool control = axis == 0 ? m_ChildControlWidth : m_ChildControlHeight;
    const bool forceExpand = axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;
    ChildSizes sizes;
    if (control) {
        sizes = {engine::LayoutUtility::GetMinSize(child, ToAxis(axis)),
                 engine::LayoutUtility::GetPreferredSize(child, ToAxis(axis)),
                 engine::LayoutUtility::GetFlexibleSize(child, ToAxis(axis))};
    } else {
        // A child whose size is not controlled reports its current size as both minimum and
        // preferred, so it neither shrinks nor grows unless force expand gives it a flexible
        // share.
        const float size = SizeDeltaOnAxis(child, ToAxis(axis));
        sizes = {size, size, 0.0f};
    }
    if (forceExpand)
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

GridLayoutContainer::ChildSizes GridLayoutContainer::TemplateSizes(int axis) const {
    try {
        return GetChildSizes(*Template, axis);
    } catch (const std::exception& error) {
        // A failed measurement is logged and replaced by default sizes, so one faulty template
        // does not abort the whole layout pass.
        engine::Log::Warning(error.what());
        return {};
    }
}

// Works out where the cells start on an axis and how large each one is, from the totals that
// CalcAlongAxis stored last. It also updates cellSize, so calling it is not a mere query.
GridLayoutContainer::AxisPlacement GridLayoutContainer::CalculatePos_Size_Offset(int axis, bool) {
    const Axis a = ToAxis(axis);
    const float size = Size(a);
    const float alignment = GetAlignmentOnAxis(a);
    const ChildSizes child = TemplateSizes(axis);
    const float totalMin = GetTotalMinSize(a), totalPreferred = GetTotalPreferredSize(a);
    const float totalFlexible = GetTotalFlexibleSize(a);

    AxisPlacement at;
    at.pos = PaddingStart(axis);
    if (totalFlexible == 0 && size > totalPreferred)
        at.pos = GetStartOffset(a, totalPreferred - PaddingOn(axis));
    // Between minimum and preferred the cell size is interpolated: totals of 200 and 400 in a size
    // of 300 give t = 0.5, so a child of 50 to 100 becomes 75. Equal totals would divide by zero
    // and use 0 instead.
    const float t =
        totalMin == totalPreferred ? 0.0f : engine::Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin));
    // Space beyond the preferred total is shared by flexible weight: a size of 500 against 400
    // with a total weight of 2 gives 50 per unit.
    const float m = size > totalPreferred && totalFlexible > 0 ? (size - totalPreferred) / totalFlexible : 0.0f;
    at.childSize = child.min + (child.preferred - child.min) * t + m * child.flexible;
    const float templateSize = Template ? SizeDeltaOnAxis(*Template, a) : 0.0f;
    // Shift that aligns an item of unchanged size within its cell: a cell of 120, a template of
    // 100 and an alignment of 0.5 give 10.
    at.realOffset = alignment * (at.childSize - templateSize);
    // The dirty mark is set only on a real change; otherwise each measurement would ask for
    // another layout.
    if (At(cellSize, axis) != at.childSize) {
        Ref(cellSize, axis) = at.childSize;
        SetDirty();
    }
    return at;
}

void GridLayoutContainer::CalcAlongAxis(int axis, bool isVertical) {
    const float p = PaddingOn(axis);
    const ChildSizes child = TemplateSizes(axis);
    const float spacing = Spacing(axis);
    float totalMin = 0, totalPreferred = 0, totalFlexible = 0;
    // True for the axis across the scroll direction, where the length depends on the cells of one
    // line. With 3 cells of 100, a spacing of 10 and a padding of 20 it is 300 + 20 + 20 = 340;
    // the lower bound stops negative spacing from eating into the padding.
    if ((axis == 1) != isVertical) {
        const int c = m_constraintCount;
        const auto gaps = static_cast<float>(c < 1 ? 0 : c - 1);
        totalMin = std::max(child.min * static_cast<float>(c) + spacing * gaps + p, p);
        totalPreferred = std::max(child.preferred * static_cast<float>(c) + spacing * gaps + p, p);
        totalFlexible = std::max(child.flexible * static_cast<float>(c), 0.0f);
    } else {
        // Along the scroll direction the length follows the number of lines: 10 items at 3 per
        // line make 4 lines, and with the same sizes 110 * 4 + 20 - 10 = 450.
        const auto lines = static_cast<float>(CeilDiv(ItemsCount(), m_constraintCount));
        // n lines have n - 1 gaps; no lines, no gap (not one taken off the padding).
        const float lastGap = lines > 0 ? spacing : 0.0f;
        totalMin = (child.min + spacing) * lines + p - lastGap;
        totalPreferred = (child.preferred + spacing) * lines + p - lastGap;
        totalFlexible = child.flexible * lines;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, ToAxis(axis));
    SetContentSize(axis, totalMin, totalPreferred);
}

void GridLayoutContainer::SetContentSize(int axis, float totalMin, float totalPreferred) {
    if (!_content)
        return;
    // An active LayoutElement on the content can only raise the computed lengths, never lower
    // them.
    if (const engine::LayoutElement* element = ContentLayoutElement();
        element != nullptr && element->IsActiveAndEnabled() && !element->IgnoreLayout()) {
        totalMin = std::max(totalMin, axis == 0 ? element->MinWidth() : element->MinHeight());
        totalPreferred = std::max(totalPreferred, axis == 0 ? element->PreferredWidth() : element->PreferredHeight());
    }
    const FitMode fit = axis == 0 ? m_HorizontalFit : m_VerticalFit;
    if (fit == FitMode::Unconstrained)
        return;
    const float length = fit == FitMode::MinSize ? totalMin : totalPreferred;
    _content->SetSizeWithCurrentAnchors(ToAxis(axis), length);
    // Must follow the resize: a list that just became shorter may leave the view beyond its new
    // end.
    PullBack(axis, length);
}

void GridLayoutContainer::PullBack(int axis, float length) {
    if (axis != ScrollAxis() || !_content)
        return;
    const engine::Vector3 centre = CenterofViewport();
    if (length >= std::abs(axis == 0 ? centre.x : centre.y))
        return;
    // The view lies past the content's new end: bring the end to the viewport's end, but never
    // the start past the viewport's start when the whole list now fits.
    const float back = std::max(length - ViewLength(), 0.0f);
    engine::Vector2 position = _content->GetAnchoredPosition();
    // Content moves to negative x in a horizontal list and to positive y in a vertical one. A
    // length of 500 in a view of 400 gives an offset of 100; a length of 300 gives 0.
    Ref(position, axis) = IsHorizontal() ? -back : back;
    _content->SetAnchoredPosition(position);
}

// Treats itemsCnt as the number of cells standing one after another on the axis; it does not group
// them by m_constraintCount.
float GridLayoutContainer::ContentSize(int axis, int itemsCnt) {
    const float p = PaddingOn(axis);
    const ChildSizes child = TemplateSizes(axis);
    const float spacing = Spacing(axis);
    const float lastGap = itemsCnt > 0 ? spacing : 0.0f;
    const float count = static_cast<float>(itemsCnt);
    const float minimum = (child.min + spacing) * count + p - lastGap;
    const float preferred = (child.preferred + spacing) * count + p - lastGap;
    const FitMode fit = axis == 0 ? m_HorizontalFit : m_VerticalFit;
    return fit == FitMode::MinSize ? minimum : std::max(minimum, preferred);
}

// ---- placement ----

void GridLayoutContainer::GetStartEndIndex(float childSize, float startPadding, int& startIndex, int& endIndex) {
    const int sa = ScrollAxis();
    const float s = Spacing(sa);
    const engine::Vector3 centre = CenterofViewport();
    const float c = sa == 0 ? centre.x : centre.y;
    const float length = ViewLength();
    // A step of zero or less cannot be divided by, so the range is empty.
    if (s + childSize <= 0) {
        startIndex = endIndex = 0;
        return;
    }
    const int lines = CeilDiv(ItemsCount(), m_constraintCount);
    const float d = (IsHorizontal() ? c : -c) - startPadding;
    const float step = s + childSize;
    startIndex = std::max(static_cast<int>(std::floor(d / step)), 0);
    endIndex = std::min(static_cast<int>(std::ceil((length + d) / step)), lines);
    // The first line counts as shown only while part of its cell is in view.
    startItemIdx = startIndex + (step * static_cast<float>(startIndex) + childSize <= d ? 1 : 0);
    endItemIdx = std::max(m_constraintCount * (endIndex - 1), startIndex);
}

void GridLayoutContainer::LayoutReset(bool resetPos) {
    if (!ScrollRect || !Template)
        return;
    // The order matters: both axes are totalled before any item is placed, because placement
    // derives the cell size and start from those totals, and the content must have its new size
    // before the visible lines are sought.
    ScrollRect->StopMovement();
    const bool isVertical = !IsHorizontal();
    CalcAlongAxis(0, isVertical);
    CalcAlongAxis(1, isVertical);
    SetChildrenAlongAxis(0, isVertical);
    SetChildrenAlongAxis(1, isVertical);
    if (resetPos)
        ResetListPosition();
}

// A controlled item takes the cell's size; any other keeps its own and is shifted by realOffset to
// match the alignment.
void GridLayoutContainer::Place(engine::RectTransform& item, int axis, bool control, const AxisPlacement& at,
                                float pos) {
    if (control)
        SetChildAlongAxis(item, ToAxis(axis), pos, at.childSize);
    else
        SetChildAlongAxisKeepSize(item, ToAxis(axis), pos + at.realOffset);
}

// Keeps the name, which NameIndex reads, and itemRealIndex, which ScrollWrapper reads, in
// agreement. The slot must already have an entry, as at() throws otherwise.
void GridLayoutContainer::Rename(engine::RectTransform& item, std::size_t slot, int realIndex) {
    item.GetGameObject().SetName(fmt::format("{}{}", PrefixName(), realIndex));
    itemRealIndex.at(slot) = realIndex;
}

void GridLayoutContainer::SetChildrenAlongAxis(int axis, bool isVertical) {
    const bool control = axis == 0 ? m_ChildControlWidth : m_ChildControlHeight;
    const AxisPlacement at = CalculatePos_Size_Offset(axis, isVertical);
    const bool cross = (axis == 1) != isVertical;
    const float step = at.childSize + Spacing(axis);
    int firstLine = 0;
    // Only the scroll axis starts at the first visible line. The cross pass can start at 0 because
    // RingSlot keeps an index's place within its line.
    if (!cross) {
        int end = 0;
        GetStartEndIndex(at.childSize, at.pos, firstLine, end);
    }
    float pos = at.pos + step * static_cast<float>(firstLine);
    const float lineStart = pos;
    int r = firstLine * m_constraintCount;

    std::vector<engine::RectTransform*>& pool = Pool();
    const int n = static_cast<int>(pool.size());
    const int count = ItemsCount();
    for (int k = 0; k < n; k += m_constraintCount) {
        for (int j = 0; j < m_constraintCount; ++j, ++r) {
            const std::size_t slot = RingSlot(r);
            if (slot >= pool.size())
                continue;
            engine::RectTransform* item = pool[slot];
            const int shown = NameIndex(item);
            if (r < count && item != nullptr) {
                Place(*item, axis, control, at, pos);
                if (cross) {
                    // The cross pass only sets a coordinate; naming and filling are left to the
                    // scroll pass, so an item is not updated twice per layout.
                    pos += step;
                    continue;
                }
                // A failure while filling one item is logged and the loop goes on, so the
                // remaining items are still placed.
                try {
                    Rename(*item, slot, r);
                    UpdateItem(*item, k, r);
                } catch (const std::exception&) {
                    engine::Log::Error(fmt::format("realIndex:{}", r));
                    engine::Log::Error(fmt::format("i:{}", k));
                    engine::Log::Error(fmt::format("j:{}", j));
                    engine::Log::Error(fmt::format("itemRealIndex.Count:{}", itemRealIndex.size()));
                }
            } else if (shown >= r) {
                ThrowAway(item);
            }
        }
        // Across the scroll direction each line starts again at the same coordinate; along it each
        // line lies one step further.
        pos = cross ? lineStart : pos + step;
    }
}

void GridLayoutContainer::ScrollWrapper() {
    if (!Template)
        return;
    const int sa = ScrollAxis();
    const bool control = sa == 0 ? m_ChildControlWidth : m_ChildControlHeight;
    const AxisPlacement at = CalculatePos_Size_Offset(sa, !IsHorizontal());
    int start = 0, end = 0;
    GetStartEndIndex(at.childSize, at.pos, start, end);
    // Stopping here also keeps end - start positive below, where it becomes the size of the shown
    // vector.
    if (start >= end)
        return;
    const float step = at.childSize + Spacing(sa);
    // Computed while start is still a line number; DealStartAndEndIndex then turns it into an item
    // index.
    float pos = at.pos + step * static_cast<float>(start);
    DealStartAndEndIndex(start, end);

    // Indices already on a pool item keep it; only those that just came into view move.
    std::vector<bool> shown(static_cast<std::size_t>(end - start), false);
    for (const int index : itemRealIndex)
        if (index >= start && index < end)
            shown[static_cast<std::size_t>(index - start)] = true;

    std::vector<engine::RectTransform*>& pool = Pool();
    const int n = static_cast<int>(pool.size());
    const int count = ItemsCount();
    int r = start;
    for (int k = 0; k < n; k += m_constraintCount) {
        for (int j = 0; j < m_constraintCount; ++j, ++r) {
            // The range tests must stand before the lookup, which would otherwise read outside the
            // vector.
            if (r < start || r >= end || shown[static_cast<std::size_t>(r - start)])
                continue;
            const std::size_t slot = RingSlot(r);
            if (slot >= pool.size())
                continue;
            engine::RectTransform* item = pool[slot];
            if (r >= count || item == nullptr) {
                ThrowAway(item);
                continue;
            }
            Place(*item, sa, control, at, pos);
            Rename(*item, slot, r);
            UpdateItem(*item, k, r);
        }
        // Advances even when the whole line was skipped, so later lines keep their proper
        // position.
        pos += step;
    }
}

// The layout system's passes are for editing; in play the container lays itself out.
void GridLayoutContainer::CalculateLayoutInputHorizontal() {}

// These passes do nothing here, so Init names the LayoutGroup version explicitly when the pool is
// empty.
void GridLayoutContainer::CalculateLayoutInputVertical() {}

void GridLayoutContainer::SetLayoutHorizontal() {}

void GridLayoutContainer::SetLayoutVertical() {}

} // namespace Zarn
