/*
 * Checks how a binding finds its property through the model views above it, when it binds, and how
 * an item view moves from one row to another. Plain bindings wait for their first frame, while an
 * item view binds as soon as its context is set. Once bound, a binding follows model writes
 * without a further frame. The item tests therefore never run a frame.
 */
#include "engine/base/log.h"
#include "engine/ui/text.h"
#include "game/ui/binding/item_model_view.h"
#include "game/ui/binding/view_text_binding.h"
#include "tests/game/ui/binding/binding_fixture.h"

#include <gtest/gtest.h>

namespace Zarn::testing {
namespace {

TEST_F(BindingTest, BindingsBindOnTheirFirstFrame) {
    RecordingNumberBinding& price = Bound<RecordingNumberBinding>("Price");
    EXPECT_FALSE(price.Binded);
    model.SetPrice(5);
    // A write before the bind reaches nobody. The first frame then applies the current value once,
    // which gives the single 5 below.
    EXPECT_TRUE(price.applied.empty());
    Frame();
    EXPECT_TRUE(price.Binded);
    EXPECT_EQ(price.applied, std::vector<double>{5});
    model.SetPrice(6);
    EXPECT_EQ(price.applied.back(), 6);
    // Destroying the object must also take its listener off the model, or the next write would
    // call into a destroyed binding.
    engine::Object::DestroyImmediate(&price.GetGameObject());
    model.SetPrice(7); // no listener is left behind
}

TEST_F(BindingTest, AMarkedPathClimbsOneModelViewPerMark) {
    ShopModel inner;
    inner.SetPrice(1);
    engine::GameObject& panel = engine::GameObject::Create("Panel", &page->GetTransform());
    panel.AddComponent<RootModelView>().SetContext(&inner, false);
    RecordingNumberBinding& near = Bound<RecordingNumberBinding>("Price", &panel);
    // Without the mark the path stops at the panel's view, where the price is 1. The one leading
    // slash goes past it to the page's view, where the price is 120.
    RecordingNumberBinding& far = Bound<RecordingNumberBinding>("/Price", &panel);
    Frame();
    EXPECT_EQ(near.applied, std::vector<double>{1});
    EXPECT_EQ(far.applied, std::vector<double>{120});
    // If the climb began at the view found last time, a second bind would go one level too far.
    far.Rebind();
    EXPECT_EQ(far.applied.back(), 120) << "a second bind climbs from the same place";
}

TEST_F(BindingTest, AModelViewSetInTheTemplateWinsOverTheNearestOne) {
    ShopModel inner;
    inner.SetPrice(1);
    engine::GameObject& panel = engine::GameObject::Create("Panel", &page->GetTransform());
    panel.AddComponent<RootModelView>().SetContext(&inner, false);
    RecordingNumberBinding& price = Bound<RecordingNumberBinding>("Price", &panel);
    // The view is set before the first frame because that is when the binding looks up its
    // property.
    price.ModelView = root;
    Frame();
    EXPECT_EQ(price.applied, std::vector<double>{120});
}

TEST_F(BindingTest, LookupsAreCachedFailuresToo) {
    Bound<RecordingNumberBinding>("Price");
    // No member has this name, so the lookup in the frame below fails.
    Bound<RecordingNumberBinding>("Stoc");
    Frame();
    PropertyBase* first = root->FindProperty("Price", "_privatePriceProperty");
    // The second name matches no member, yet the call succeeds because the frame has already
    // cached "Price". After ClearCache the same call has to use that name and finds nothing.
    EXPECT_EQ(root->FindProperty("Price", "_privateOtherProperty"), first) << "the key is the path alone";
    EXPECT_EQ(root->FindProperty("Stoc", ""), nullptr);
    root->ClearCache();
    EXPECT_EQ(root->FindProperty("Price", "_privateOtherProperty"), nullptr) << "resolved afresh after a clear";
}

// An item view: an item model view with a label bound to the row's name.
class ItemViewTest : public BindingTest {
protected:
    void SetUp() override {
        BindingTest::SetUp();
        view = &engine::GameObject::Create("Row");
        // The row stays inactive until the binding has its path, so nothing wakes half set up.
        view->SetActive(false);
        itemView = &view->AddComponent<ItemModelView>();
        engine::GameObject& label = engine::GameObject::Create("Name", &view->GetTransform());
        label.AddComponent<engine::Text>();
        name = &label.AddComponent<ViewTextBinding>();
        name->Path = "Name";
        view->SetActive(true);
    }
    // The tests keep their own pointer to each row, so they can still write to it after the view
    // has moved on.
    static std::shared_ptr<ShopRow> Row(const char* text) {
        auto row = std::make_shared<ShopRow>();
        row->SetName(text);
        return row;
    }
    engine::GameObject* view = nullptr;
    ItemModelView* itemView = nullptr;
    ViewTextBinding* name = nullptr;
};

TEST_F(ItemViewTest, SetContextBindsAtOnceAndRebindsForEachItem) {
    auto a = Row("a"), b = Row("b");
    itemView->SetContext(a, 0);
    EXPECT_EQ(name->Label->GetText(), "a");
    itemView->SetContext(b, 1);
    EXPECT_EQ(name->Label->GetText(), "b");
    a->SetName("a2");
    EXPECT_EQ(name->Label->GetText(), "b") << "the old item no longer reaches the view";
    // The row was renamed while the view showed another one, so coming back has to read the value
    // afresh.
    itemView->SetContext(a, 0);
    EXPECT_EQ(name->Label->GetText(), "a2");
}

TEST_F(ItemViewTest, AnotherItemAtAnIndexServedBeforeIsBoundToItsOwnMembers) {
    auto a = Row("a"), c = Row("c");
    itemView->SetContext(a, 0);
    // Index 0 has already served row a. Members remembered for that index must not be used for c,
    // or the label would keep following a.
    itemView->SetContext(c, 0);
    EXPECT_EQ(name->Label->GetText(), "c");
    a->SetName("stale");
    EXPECT_EQ(name->Label->GetText(), "c");
    c->SetName("c2");
    EXPECT_EQ(name->Label->GetText(), "c2");
}

TEST_F(ItemViewTest, ToggleDisablesBindingsThatStaySubscribed) {
    auto a = Row("a");
    itemView->SetContext(a, 0);
    itemView->DisableBinding();
    EXPECT_FALSE(name->IsEnabled());
    // Disabling the component does not take its listener away, so the label still follows the row.
    a->SetName("still");
    EXPECT_EQ(name->Label->GetText(), "still");
}

} // namespace
} // namespace Zarn::testing
