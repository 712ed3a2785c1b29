/*
 * Shows a model's Goods collection as rows made from a template, in two forms: a plain list with
 * one view per item, and a looping list that reuses a small pool of views while scrolling. Both
 * fixtures start with the items a, b and c and compare the shown texts after the collection
 * changes. In the looping form the wrapper owns the views and their positions, and the binding
 * tells it what the collection holds.
 */
#include "engine/base/log.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/ui/binding/item_model_view.h"
#include "game/ui/binding/loop_item_collection_binding.h"
#include "game/ui/binding/view_item_collection_binding.h"
#include "game/ui/binding/view_loop_item_wrapper.h"
#include "game/ui/binding/view_text_binding.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/game/ui/binding/binding_fixture.h"

#include <gtest/gtest.h>

namespace Zarn::testing {
namespace {

class ListBindingTest : public BindingTest {
protected:
    void SetUp() override {
        BindingTest::SetUp();
        // The item template: a hidden prototype with a label bound to the row's name.
        prototype = &engine::GameObject::Create("Row");
        // Switched off before the components are added, so the prototype itself does not come to
        // life and bind.
        prototype->SetActive(false);
        prototype->AddComponent<ItemModelView>();
        prototype->AddComponent<engine::Text>();
        prototype->AddComponent<ViewTextBinding>().Path = "Name";
        for (const char* text : {"a", "b", "c"})
            model.Goods().Add(Row(text));
    }
    void TearDown() override {
        // The loader is static and one test's version refers to a local counter, so it must not
        // reach the next test.
        ViewItemCollectionBinding::TemplateLoader = nullptr;
        BindingTest::TearDown();
    }
    static std::shared_ptr<ShopRow> Row(const char* text) {
        auto row = std::make_shared<ShopRow>();
        row->SetName(text);
        return row;
    }
    // "name:text" for each child, in order.
    static std::vector<std::string> Shown(const engine::Transform& list) {
        std::vector<std::string> shown;
        for (std::size_t i = 0; i < list.ChildCount(); ++i) {
            engine::GameObject& child = list.GetChild(i).GetGameObject();
            // Reads the label without a check, so each child of the list must carry a Text, as
            // copies of the prototype do.
            shown.push_back(child.GetName() + ":" + child.GetComponent<engine::Text>()->GetText());
        }
        return shown;
    }
    engine::GameObject* prototype = nullptr;
};

TEST_F(ListBindingTest, OneItemViewPerItemNamedByItsInsertPosition) {
    ViewItemCollectionBinding& list = Bound<ViewItemCollectionBinding>("Goods");
    // Set after the binding exists but before the first frame; without it the rows could not be
    // made.
    list.Template = prototype;
    Frame();
    const engine::Transform& views = list.GetTransform();
    EXPECT_EQ(Shown(views), (std::vector<std::string>{"Row_0:a", "Row_1:b", "Row_2:c"}));
    model.Goods().Insert(Row("n"), 1);
    // Views already there keep their names, so two are now called Row_1. The child order, not the
    // name, tells which item a view shows.
    EXPECT_EQ(Shown(views), (std::vector<std::string>{"Row_0:a", "Row_1:n", "Row_1:b", "Row_2:c"}));
    model.Goods().Remove(0);
    EXPECT_EQ(Shown(views), (std::vector<std::string>{"Row_1:n", "Row_1:b", "Row_2:c"}));
    // After the removal item 1 is "b". The change arrives through the row's own binding, so the
    // view keeps its name and place.
    model.Goods().GetItem(1)->SetName("b2");
    EXPECT_EQ(Shown(views)[1], "Row_1:b2");
    model.Goods().Clear();
    EXPECT_EQ(views.ChildCount(), 0u);
}

TEST_F(ListBindingTest, ATemplateFoundByNameIsLoadedOnceAndARebindStartsAfresh) {
    int loads = 0;
    ViewItemCollectionBinding::TemplateLoader = [&](const std::string& name) {
        ++loads;
        return name == "Row" ? prototype : nullptr;
    };
    ViewItemCollectionBinding& list = Bound<ViewItemCollectionBinding>("Goods");
    list.TemplatePath = "Row";
    Frame();
    list.Rebind();
    // The template found the first time is kept across the rebind. The three rows below show that
    // the old views were removed, not added to.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Shown(list.GetTransform()), (std::vector<std::string>{"Row_0:a", "Row_1:b", "Row_2:c"}));
    list.Unbind();
    EXPECT_EQ(list.GetTransform().ChildCount(), 0u);
}

TEST_F(ListBindingTest, AMissingTemplateIsReported) {
    engine::LogCapture log;
    Bound<ViewItemCollectionBinding>("Goods");
    Frame();
    // One error for each of the three items, not one for the whole list.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Template is Null"), 3);
}

// A vertical scroll view whose content carries a looping wrapper of four rows and the binding.
class LoopListTest : public ListBindingTest {
protected:
    void SetUp() override {
        // The scroll view's labels are drawn, so they need a device.
        engine::testing::HeadlessContext();
        ListBindingTest::SetUp();
        engine::RectTransform& scrollRect = engine::RectTransform::Create("Scroll");
        scrollRect.GetTransform().SetParent(&page->GetTransform());
        engine::RectTransform& viewport = engine::RectTransform::Create("Viewport", &scrollRect);
        engine::RectTransform& content = engine::RectTransform::Create("Content", &viewport);
        // Kept inactive until the wrapper and the binding have their fields, since the pool is
        // built from Template and InitialCount when they come to life.
        content.GetGameObject().SetActive(false);
        engine::ScrollRect& scroll = scrollRect.GetGameObject().AddComponent<engine::ScrollRect>();
        scroll.horizontal = false;
        scroll.content = &content;
        scroll.viewport = &viewport;
        wrapper = &content.GetGameObject().AddComponent<ViewLoopItemWrapper>();
        wrapper->InitialCount = 4;
        wrapper->Template = prototype;
        // Larger than the three items, so the pool may also show positions that have no item.
        wrapper->MaxIndex = 10;
        binding = &content.GetGameObject().AddComponent<ViewLoopItemBinding>();
        binding->Path = "Goods";
        content.GetGameObject().SetActive(true);
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        // The index is the position in the collection, which differs from the place in the pool
        // once a view has been reused.
        wrapper->ForEachShown([&](ItemModelView& view, int realIndex) {
            rows.push_back(std::to_string(realIndex) + ":" + view.GetComponent<engine::Text>()->GetText());
        });
        return rows;
    }
    ViewLoopItemWrapper* wrapper = nullptr;
    ViewLoopItemBinding* binding = nullptr;
};

TEST_F(LoopListTest, ThePoolIsLaidOutDownFromTheTop) {
    ASSERT_EQ(wrapper->Children.size(), 4u);
    // Half the pool's length: four rows of 20 make 80. Row centres lie at -10, -30, -50 and -70.
    EXPECT_FLOAT_EQ(wrapper->Extents, 40.0f);
    EXPECT_FLOAT_EQ(wrapper->Children[0]->GetLocalPosition().y, -10.0f);
    EXPECT_FLOAT_EQ(wrapper->Children[3]->GetLocalPosition().y, -70.0f);
    // Position 7 is below MaxIndex, but the pool shows just 0 to 3, so no view stands for it.
    EXPECT_EQ(wrapper->GetModeView(7), nullptr);
}

TEST_F(LoopListTest, ShownRowsFollowInsertsRemovesAndClears) {
    Frame();
    // The fourth view has no item yet and its label is empty.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"0:a", "1:b", "2:c", "3:"}));
    model.Goods().Insert(Row("n"), 1);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"0:a", "1:n", "2:b", "3:c"}));
    model.Goods().Remove(0);
    // Three items remain, so nothing replaces the text at position 3 and its view still shows the
    // old "c".
    EXPECT_EQ(Rows(), (std::vector<std::string>{"0:n", "1:b", "2:c", "3:c"}));
    model.Goods().Clear();
    model.Goods().Add(Row("z"));
    EXPECT_EQ(Rows()[0], "0:z");
    // A position only inserted later reaches a view when the wrapper shows it.
    wrapper->SetMaxIndex(10);
    EXPECT_EQ(Rows()[0], "0:z");
}

TEST_F(LoopListTest, AViewThatLeavesTheTopComesBackBelowShowingTheItemThere) {
    for (const char* text : {"d", "e"})
        model.Goods().Add(Row(text));
    Frame();
    // Scrolled down by 70: the top view stands 60 above the viewport, past half the pool and an item.
    wrapper->GetTransform().SetLocalPosition({0, 70, 0});
    wrapper->WrapContent();
    // The view drops by the pool's length of 80, from -10 to -90, which is the place of position
    // 4.
    EXPECT_EQ(Rows()[0], "4:e");
    EXPECT_FLOAT_EQ(wrapper->Children[0]->GetLocalPosition().y, -90.0f);
    // Past the last item the view stays where it is.
    wrapper->SetMaxIndex(5);
    // Now the view at -30 is far above the viewport too, but 80 lower it would stand for position
    // 5, which a MaxIndex of 5 does not allow.
    wrapper->GetTransform().SetLocalPosition({0, 200, 0});
    wrapper->WrapContent();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"4:e", "1:b", "2:c", "3:d"}));
}

} // namespace
} // namespace Zarn::testing
