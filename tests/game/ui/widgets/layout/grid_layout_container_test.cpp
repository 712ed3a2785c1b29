/*
 * Tests a scrolling list that shows many entries with a small ring of reused items. Build puts
 * together a viewport, a content object, a "Row" template and a plain item count, then runs the
 * layout; tests scroll the content or change the count and look at the items again. An entry's
 * item is found by its name, "Row_" and the index, and also by what the initialise callback
 * recorded, so the two can be checked against each other. Positions follow from the step of a
 * line, its cell height plus the spacing.
 */
#include "engine/scene/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "game/ui/binding/item_model_view.h"
#include "game/ui/widgets/layout/grid_layout_container.h"
#include "game/ui/widgets/layout/loop_item_source.h"
#include "tests/engine/ui/controls_fixture.h"

#include <map>
#include <string>

namespace Zarn {
namespace {

using engine::RectTransform;
using engine::Vector2;

/// Stands in for the collection binding: a plain count.
class CountSource : public engine::Component, public ILoopItemSource {
public:
    // Tests change this directly and then call LayoutRefresh on the grid, as a plain field tells
    // nobody about its change.
    int count = 0;
    int ItemsCount() const override { return count; }
};

// The defaults describe 100 rows of 50 with gaps of 10 in a view 300 high: a step of 60 and five
// lines to a view. Tests name just the fields that differ.
struct GridSetup {
    Vector2 viewport{400, 300};
    Vector2 cell{400, 50};
    Vector2 spacing{0, 10};
    int count = 100;
    int perLine = 1;
    LoopConstraint constraint = LoopConstraint::FixedCount;
    engine::RectOffset padding;
    engine::ContentSizeFitter::FitMode fit = engine::ContentSizeFitter::FitMode::PreferredSize;
    // Negative means that no LayoutElement is added at all; 0 would add one with a minimum of 0.
    float contentMinHeight = -1;
};

/// A vertical scroll view whose content carries the container, over a template "Row".
class GridLayoutContainerTest : public engine::testing::ControlsTest {
protected:
    void Build(const GridSetup& setup) {
        RectTransform& view = Box("Viewport", {0, 0}, setup.viewport);
        Add<engine::RectMask2D>(view);
        content = &RectTransform::Create("Content", &view);
        // Kept inactive until the grid has its template, spacing, constraint, padding and
        // callback, so that it first wakes up fully configured.
        content->GetGameObject().SetActive(false);
        RectTransform& row = RectTransform::Create("Row", content);
        row.SetSizeDelta(setup.cell);
        row.GetGameObject().SetActive(false);
        scroll = &Add<engine::ScrollRect>(view);
        scroll->content = content;
        scroll->horizontal = false;
        scroll->inertia = false;

        source = &Add<CountSource>(*content);
        source->count = setup.count;
        if (setup.contentMinHeight >= 0)
            Add<engine::LayoutElement>(*content).SetMinHeight(setup.contentMinHeight);
        grid = &Add<GridLayoutContainer>(*content);
        grid->Template = row;
        grid->m_Spacing = setup.spacing;
        grid->m_constraintCount = setup.perLine;
        grid->m_Constraint = setup.constraint;
        grid->SetPadding(setup.padding);
        grid->SetVerticalFit(setup.fit);
        // Records which item was last set up for each index, or null when the callback comes
        // without a view.
        grid->onInitializeItem.Add([this](ItemModelView* view, int, int realIndex) {
            shownBy[realIndex] = view ? &RectTransform::Of(view->GetGameObject()) : nullptr;
        });
        content->GetGameObject().SetActive(true);
        Frame();
        grid->GetModeView(0);
        Frame();
    }

    // Moves the content up by y, which brings later lines into view, and runs a frame so that the
    // grid can reassign its items. x is left alone.
    void ScrollTo(float y) {
        content->SetAnchoredPosition({content->GetAnchoredPosition().x, y});
        Frame();
    }

    // The template stays among the content's children, so it is taken off the count.
    int PoolSize() const { return static_cast<int>(content->GetTransform().ChildCount()) - 1; }

    // Finds an active item by its exact name, or returns null. The inactive template is passed
    // over by both conditions.
    RectTransform* Item(const std::string& name) const {
        for (std::size_t i = 0; i < content->GetTransform().ChildCount(); ++i) {
            engine::GameObject& child = content->GetTransform().GetChild(i).GetGameObject();
            if (child.GetName() == name && child.IsActiveInHierarchy())
                return &RectTransform::Of(child);
        }
        return nullptr;
    }

    /// Every index in view has its own item, named after it, at its own line.
    void ExpectViewShown(float step) {
        int start = 0, end = 0;
        const float childSize = grid->CellSize().y;
        grid->GetStartEndIndex(childSize, static_cast<float>(grid->GetPadding().top), start, end);
        // An empty range would skip the loop and pass without checking anything. This assertion
        // leaves only the helper, not the test that called it.
        ASSERT_LT(start, end);
        for (int line = start; line < end; ++line) {
            for (int column = 0; column < grid->GetConstraintCount(); ++column) {
                const int index = line * grid->GetConstraintCount() + column;
                if (index >= source->count)
                    break;
                RectTransform* item = Item("Row_" + std::to_string(index));
                ASSERT_NE(item, nullptr) << index;
                EXPECT_FLOAT_EQ(item->GetOffsetMax().y, -(static_cast<float>(grid->GetPadding().top) + step * line))
                    << index;
                EXPECT_EQ(shownBy[index], item) << index;
            }
        }
    }

    RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    CountSource* source = nullptr;
    GridLayoutContainer* grid = nullptr;
    // Entries are not removed when an item is reused for another index, so only indices now in
    // view can be relied on.
    std::map<int, RectTransform*> shownBy;
};

TEST_F(GridLayoutContainerTest, APoolOfAViewportAndALineShowsTheLinesInView) {
    Build({});
    // Extents 300 + 50 + 20 + 10 = 380 make ceil(380 / 60) = 7 lines.
    EXPECT_FLOAT_EQ(grid->Extents(), 380);
    EXPECT_EQ(grid->InitLine, 7);
    EXPECT_EQ(PoolSize(), 7);
    // The gap after the last row is not counted: 6000 - 10.
    EXPECT_FLOAT_EQ(content->GetRect().height, 100 * 60 - 10);

    ScrollTo(125);
    int start = 0, end = 0;
    grid->GetStartEndIndex(50, 0, start, end);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 8);
    EXPECT_EQ(grid->GetShowItemIndexRange(), (std::array<int, 2>{2, 7}));
    ExpectViewShown(60);
    // Item 9 sits on ring slot 9 mod 7 = 2.
    EXPECT_EQ(grid->GetModeView(9), grid->GetModeView(2));
    // Index 9 is still out of view, so the shared item carries the name of index 2.
    EXPECT_EQ(grid->GetModeView(9)->GetGameObject().GetName(), "Row_2");
    EXPECT_NE(grid->GetModeView(9), grid->GetModeView(3));
}

TEST_F(GridLayoutContainerTest, AThousandItemsScrollToTheEndAndBackOnTheSamePool) {
    Build({.count = 1000});
    const int pool = PoolSize();
    const float end = 1000 * 60 - 10 - 300;
    // Mixes small moves, jumps far longer than the pool, a fractional offset and both ends, so
    // items are reassigned singly and all at once, in both directions.
    for (const float y : {0.0f, 37.0f, 125.0f, 3000.0f, 31234.5f, end - 1, end, 20000.0f, 59.0f, 0.0f}) {
        SCOPED_TRACE(y);
        ScrollTo(y);
        ExpectViewShown(60);
        EXPECT_EQ(PoolSize(), pool);
    }
}

TEST_F(GridLayoutContainerTest, AGridFillsItsLinesAndMapsPositionsOntoARing) {
    // Two cells a line in a 400-wide view, stretched from 180 to share the 30 left over; the ring
    // holds 7 lines of 2.
    Build({.cell = {180, 50}, .spacing = {10, 10}, .count = 45, .perLine = 2});
    EXPECT_EQ(PoolSize(), 14);
    ScrollTo(610);
    ExpectViewShown(60);
    EXPECT_FLOAT_EQ(Item("Row_21")->GetOffsetMin().x - Item("Row_20")->GetOffsetMin().x, 195 + 10);
    // Position 7 (line 3) and 21 (line 10, ring line 3) share pool slot 7.
    EXPECT_EQ(grid->GetModeView(7), grid->GetModeView(21));
}

TEST_F(GridLayoutContainerTest, AFlexibleGridCountsTheCellsThatFitAcross) {
    // (330 - 10) / (100 + 10) = 2.9: two a line.
    Build({.viewport = {330, 300},
           .cell = {100, 50},
           .spacing = {10, 10},
           .perLine = 5,
           .constraint = LoopConstraint::Flexible,
           .padding = {5, 5, 0, 0}});
    EXPECT_EQ(grid->GetConstraintCount(), 2);
    // Zero and negative counts are refused, which leaves the two cells a line that were worked out
    // from the width.
    grid->SetConstraintCount(0);
    grid->SetConstraintCount(-3);
    EXPECT_EQ(grid->GetConstraintCount(), 2);
}

TEST_F(GridLayoutContainerTest, AFlexibleGridNarrowerThanACellKeepsItsCount) {
    Build({.viewport = {80, 300}, .cell = {100, 50}, .perLine = 3, .constraint = LoopConstraint::Flexible});
    // No 100-wide cell fits into 80, so the division would give 0 cells a line; the configured 3
    // stays instead.
    EXPECT_EQ(grid->GetConstraintCount(), 3);
}

TEST_F(GridLayoutContainerTest, AnEmptyCollectionParksEveryItem) {
    Build({.count = 5, .padding = {0, 0, 20, 20}});
    source->count = 0;
    grid->LayoutRefresh();
    // Only the top and bottom padding remain, 20 each.
    EXPECT_FLOAT_EQ(content->GetRect().height, 40);
    // Starts at 1 because child 0 is the template, which is not part of the pool.
    for (std::size_t i = 1; i < content->GetTransform().ChildCount(); ++i)
        EXPECT_FLOAT_EQ(RectTransform::Of(content->GetTransform().GetChild(i).GetGameObject()).GetAnchoredPosition().y,
                        GridLayoutContainer::kThrowAwayDistance);
    int start = -1, end = -1;
    grid->GetStartEndIndex(50, 20, start, end);
    // Equal ends mean an empty range. ExpectViewShown cannot be used here, as it demands at least
    // one line.
    EXPECT_EQ(start, end);
}

TEST_F(GridLayoutContainerTest, ShrinkingTheListPullsTheViewBackToItsNewEnd) {
    Build({.count = 100});
    ScrollTo(100 * 60 - 10 - 300);
    source->count = 10;
    grid->LayoutRefresh();
    // Ten rows are 590 high, so the furthest offset is 290, far short of the 5690 scrolled to
    // before.
    EXPECT_FLOAT_EQ(content->GetAnchoredPosition().y, 10 * 60 - 10 - 300);
    ExpectViewShown(60);

    // A list that now fits the view goes back to its start, not above it.
    source->count = 2;
    grid->LayoutRefresh();
    // Two rows are 110 high; 110 - 300 is negative and is held to 0.
    EXPECT_FLOAT_EQ(content->GetAnchoredPosition().y, 0);
}

TEST_F(GridLayoutContainerTest, TheContentsLayoutElementRaisesTheFittedLength) {
    Build({.count = 3, .fit = engine::ContentSizeFitter::FitMode::MinSize, .contentMinHeight = 900});
    // Three rows need just 170, so the element's minimum of 900 decides the height.
    EXPECT_FLOAT_EQ(content->GetRect().height, 900);
}

} // namespace
} // namespace Zarn
