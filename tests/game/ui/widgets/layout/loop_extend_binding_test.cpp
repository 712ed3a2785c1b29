/*
 * Tests a recycling list that shows a model collection through a small pool of row objects. The
 * fixture builds a page, a masked viewport and a content object holding the template row, the grid
 * and the list binding, all fed from one shop model. Tests change the collection or the scroll
 * position, run a frame, and compare the rows in view with the items at their positions. Changes
 * to the collection leave a refresh pending until a frame runs it, so checks on the rows come
 * after a frame. Two derived fixtures change the number of starting rows and whether rows hide
 * themselves.
 */
#include "engine/scene/game_object.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/ui/binding/active_binding.h"
#include "game/ui/binding/item_model_view.h"
#include "game/ui/binding/root_model_view.h"
#include "game/ui/binding/view_text_binding.h"
#include "game/ui/widgets/layout/grid_layout_container.h"
#include "game/ui/widgets/layout/loop_extend_binding.h"
#include "tests/engine/ui/controls_fixture.h"
#include "tests/game/ui/binding/binding_models.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Zarn::testing {
namespace {

using engine::RectTransform;

/// A page over a shop model whose goods fill a vertical recycling list of rows 50 high in a
/// viewport 300 high: a pool of a screenful of rows, each showing its row's name.
class LoopExtendBindingTest : public engine::testing::ControlsTest {
protected:
    // The model is filled before the page exists, so the binding finds its items at the first
    // frame. InitialRows and RowsHideWithoutAName are virtual and are called here, not in a
    // constructor, where a derived fixture's override would not yet take effect.
    void SetUp() override {
        ControlsTest::SetUp();
        for (int i = 0; i < InitialRows(); ++i)
            Add("Row " + std::to_string(i));
        RectTransform& page = Box("Page", {0, 0}, {400, 300});
        page.GetGameObject().AddComponent<RootModelView>().SetContext(&model, false);
        RectTransform& view = Box("Viewport", {0, 0}, {400, 300}, &page);
        view.GetGameObject().AddComponent<engine::RectMask2D>();
        content = &RectTransform::Create("Content", &view);
        // The content stays inactive until its grid has a template and its binding a path, so that
        // these components come to life fully set up.
        content->GetGameObject().SetActive(false);
        RectTransform& row = RectTransform::Create("Row", content);
        row.SetSizeDelta({400, 50});
        row.GetGameObject().AddComponent<engine::Text>();
        row.GetGameObject().AddComponent<ViewTextBinding>().Path = "Name";
        if (RowsHideWithoutAName()) {
            auto& active = row.GetGameObject().AddComponent<ActiveBinding>();
            active.Path = "Name";
            active.CheckType = BooleanBinding::CHECK_TYPE::IsEmpty;
            // The test for an empty name is inverted, so the row's root is active while the name
            // has text and inactive while it is empty.
            active.Invert = true;
        }
        row.GetGameObject().SetActive(false);
        scroll = &view.GetGameObject().AddComponent<engine::ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->inertia = false;
        grid = &content->GetGameObject().AddComponent<GridLayoutContainer>();
        grid->Template = row;
        binding = &content->GetGameObject().AddComponent<ViewLoopExtendBinding>();
        binding->Path = "Goods";
        content->GetGameObject().SetActive(true);
        Frame();
        grid->GetModeView(0);
        Frame();
    }

    virtual int InitialRows() const { return 100; }
    /// Rows whose root is shown only while their item has a name, as list rows that hide
    /// themselves do: a row not yet handed an item goes inactive.
    virtual bool RowsHideWithoutAName() const { return false; }

    // A negative position appends; any other position inserts there and moves the later items one
    // back.
    void Add(const std::string& name, int at = -1) {
        auto row = std::make_shared<ShopRow>();
        row->SetName(name);
        if (at < 0)
            model.Goods().Add(row);
        else
            model.Goods().Insert(row, at);
    }

    /// Every row in view shows the name of the item at its position, and the pool stays small.
    void ExpectRowsShowTheirItems() {
        int start = 0, end = 0;
        grid->GetStartEndIndex(grid->CellSize().y, 0, start, end);
        // The range is half open. Without this check an empty range would skip the loop and the
        // helper would pass without looking at a row.
        ASSERT_LT(start, end);
        // The end of the range can lie past the last item in a short list, hence the second bound.
        for (int index = start; index < end && index < model.Goods().Count(); ++index) {
            ItemModelView* view = grid->GetModeView(index);
            ASSERT_NE(view, nullptr) << index;
            const auto* label = view->GetGameObject().GetComponent<engine::Text>();
            EXPECT_EQ(label->GetText(), model.Goods().GetItem(index)->Name()) << index;
            EXPECT_EQ(view->Item(), model.Goods().GetItem(index)) << index;
        }
        // One child is the template, which is not part of the pool. Six rows of 50 fill the 300 of
        // the viewport, and up to ten are allowed, far fewer than the 100 items.
        EXPECT_LE(static_cast<int>(content->GetTransform().ChildCount()) - 1, 10);
    }

    // An empty position gives a null item, the cast keeps it null, and the result is the text
    // "none" instead of a crash.
    std::string Name(int position) const {
        const auto row = std::dynamic_pointer_cast<ShopRow>(binding->ItemAt(position));
        return row ? row->Name() : "none";
    }

    // A row is 50 high, so y = 2000 brings row 40 to the top. The frame lets the list hand its
    // rows to the new positions.
    void ScrollTo(float y) {
        content->SetAnchoredPosition({content->GetAnchoredPosition().x, y});
        Frame();
    }

    ShopModel model;
    RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    GridLayoutContainer* grid = nullptr;
    ViewLoopExtendBinding* binding = nullptr;
};

TEST_F(LoopExtendBindingTest, ABoundListShowsEachItemOnTheRowAtItsPosition) {
    EXPECT_EQ(grid->ItemsCount(), 100);
    ExpectRowsShowTheirItems();
    ScrollTo(2000);
    ExpectRowsShowTheirItems();
}

// Scrolled to 1000, the view starts at row 20, so both edits fall among rows on screen. Removing
// position 22 puts Row 23 there. Inserting at 21 then moves Row 21 to 22 and Row 23 to 23.
TEST_F(LoopExtendBindingTest, TheRowsFollowInsertsAndRemovesInTheMiddleAndAClear) {
    ScrollTo(1000);
    model.Goods().Remove(22);
    Frame();
    EXPECT_EQ(Name(22), "Row 23") << "later positions move one back";
    ExpectRowsShowTheirItems();
    Add("Fresh", 21);
    Frame();
    EXPECT_EQ(Name(21), "Fresh");
    EXPECT_EQ(Name(23), "Row 23");
    ExpectRowsShowTheirItems();
    model.Goods().Clear();
    Frame();
    EXPECT_EQ(binding->ItemAt(0), nullptr) << "a clear empties the positions";
    EXPECT_EQ(grid->ItemsCount(), 0);
}

TEST_F(LoopExtendBindingTest, ManyChangesInOneFrameCostOneRefreshAtItsEnd) {
    int refreshes = 0;
    // One refresh calls this for several rows, so the count goes up for index 0 alone, which is in
    // view at the unscrolled top. It then equals the number of refreshes.
    grid->onInitializeItem.Add([&](ItemModelView*, int, int realIndex) { refreshes += realIndex == 0 ? 1 : 0; });
    for (int i = 0; i < 5; ++i)
        Add("Late " + std::to_string(i), 0);
    EXPECT_TRUE(binding->RefreshPending());
    EXPECT_EQ(refreshes, 0);
    Frame();
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(binding->RefreshPending());
    ExpectRowsShowTheirItems();
}

// The frame run while the binding is disabled must not drop the pending refresh, or the late row
// would stay missing after the enable.
TEST_F(LoopExtendBindingTest, ARefreshCutOffByADisableRunsOnEnable) {
    Add("Late", 0);
    binding->SetEnabled(false);
    Frame();
    EXPECT_TRUE(binding->RefreshPending());
    binding->SetEnabled(true);
    Frame();
    EXPECT_FALSE(binding->RefreshPending());
    ExpectRowsShowTheirItems();
}

/// The same list begun with a single row, so that its pool was made for one.
class LoopExtendBindingOneRowTest : public LoopExtendBindingTest {
protected:
    int InitialRows() const override { return 1; }
};

// The pool has to grow from one row to three on return, though both additions came while the
// content was inactive and frames passed it by.
TEST_F(LoopExtendBindingOneRowTest, RowsAddedWhileTheListIsHiddenShowWhenItComesBack) {
    content->GetGameObject().SetActive(false);
    Add("Hidden 1");
    Add("Hidden 2");
    Frame();
    EXPECT_TRUE(binding->RefreshPending()) << "the hidden list owes a refresh";
    content->GetGameObject().SetActive(true);
    Frame();
    EXPECT_FALSE(binding->RefreshPending());
    // Each row of the pool, as the screen has it, shows the item at its position.
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < content->GetTransform().ChildCount(); ++i) {
        engine::GameObject& row = content->GetTransform().GetChild(i).GetGameObject();
        // The template is a child too and is told apart by its name. Inactive rows are left out
        // since they are not on screen.
        if (row.GetName() != "Row" && row.IsActiveSelf())
            shown.push_back(row.GetComponent<engine::Text>()->GetText());
    }
    // The order of the children need not be the order of the positions, so the texts are sorted
    // before they are compared.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"Hidden 1", "Hidden 2", "Row 0"}));
}

/// Rows that hide themselves while their item has no name.
class LoopExtendBindingSelfHidingRowsTest : public LoopExtendBindingTest {
protected:
    int InitialRows() const override { return 3; }
    bool RowsHideWithoutAName() const override { return true; }
};

TEST_F(LoopExtendBindingSelfHidingRowsTest, ARowThatHidItselfStaysInThePoolAndShowsItsItemAgain) {
    // The second of three rows loses its name and turns itself off, although its item is still in
    // the list.
    model.Goods().GetItem(1)->SetName("");
    Frame();
    ASSERT_FALSE(grid->GetModeView(1)->GetGameObject().IsActiveSelf());
    // A refresh while the row is hidden, then its item has a name again.
    Add("Late");
    Frame();
    model.Goods().GetItem(1)->SetName("Back");
    Frame();
    // Going over all four items shows that the hidden row was neither lost nor given to another
    // item, and that the late one got a row of its own.
    for (int index = 0; index < model.Goods().Count(); ++index) {
        ItemModelView* view = grid->GetModeView(index);
        ASSERT_NE(view, nullptr) << index;
        EXPECT_EQ(view->Item(), model.Goods().GetItem(index)) << index;
        EXPECT_TRUE(view->GetGameObject().IsActiveSelf()) << index;
    }
    EXPECT_EQ(grid->GetModeView(1)->GetGameObject().GetComponent<engine::Text>()->GetText(), "Back");
}

} // namespace
} // namespace Zarn::testing
