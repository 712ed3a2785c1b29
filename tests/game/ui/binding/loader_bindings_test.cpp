/*
 * Checks the bindings that build objects from hidden templates, and a component context that
 * supplies a view's context. Each loader test makes controls under the fixture's page, writes to
 * the shared model and looks at the instance that results. The first write is followed by a frame,
 * because a control binds on a frame; after that many checks follow a write directly. The context
 * test instead turns on activation, so its objects stay inactive until their components are in
 * place.
 */
#include "engine/ui/text.h"
#include "game/ui/binding/loader_bindings.h"
#include "game/ui/binding/view_component_context.h"
#include "tests/game/ui/binding/controls_fixture.h"

#include <gtest/gtest.h>

namespace Zarn::testing {
namespace {

class LoaderBindingsTest : public ControlsTest {
protected:
    /// A hidden template object with a text child, as a page template keeps one.
    engine::GameObject& Template(const char* name) {
        engine::GameObject& object = engine::GameObject::Create(name, &page->GetTransform());
        engine::RectTransform::Of(object);
        // The badge test reads its text back through a label, so the template has to carry a Text
        // child for the instance to show it.
        engine::GameObject& label = engine::GameObject::Create("Label", &object.GetTransform());
        engine::RectTransform::Of(label);
        label.AddComponent<engine::Text>();
        object.SetActive(false);
        return object;
    }
};

TEST_F(LoaderBindingsTest, ABadgeShowsACountOrAnyTextAndHidesForNothing) {
    engine::GameObject& badge = Template("Badge");
    auto& red = Control<RedPointCreatorBinding>("Name", [&](auto& b) { b.Template = badge; });
    struct Case {
        const char* text;
        bool shown;
    };
    // The cases run in order on one control: the empty text must hide a badge that "new" had
    // shown, and "12" must bring it back. "0" hides it although it is not an empty text.
    const Case cases[] = {{"0", false}, {"3", true}, {"new", true}, {"", false}, {"12", true}};
    for (const Case& c : cases) {
        model.SetName(c.text);
        Frame();
        // A badge that does not exist and one that is inactive both count as hidden, so Entity is
        // tested before it is used.
        EXPECT_EQ(red.Entity && red.Entity->IsActiveSelf(), c.shown) << c.text;
        if (c.shown)
            EXPECT_EQ(red.Label->GetText(), c.text);
    }
    // The last case is a shown one, so Entity can be dereferenced here.
    const auto& rect = engine::RectTransform::Of(*red.Entity);
    EXPECT_EQ(rect.GetAnchorMin(), (engine::Vector2{1, 1})) << "at the upper right";
    EXPECT_EQ(rect.GetAnchoredPosition(), (engine::Vector2{-32, -13}));
}

TEST_F(LoaderBindingsTest, AFlagMakesItsInstanceOnceAndAnIndexReplacesItsInstance) {
    engine::GameObject& panel = Template("Panel");
    auto& loader = Control<ViewSceneObjectLoaderBinding>("Open", [&](auto& b) {
        b.Template.Template = panel;
        b.Template.SizeDelta = {200, 80};
    });
    model.SetOpen(true);
    Frame();
    // Once the flag has been true, the loader's own template reference names the instance and no
    // longer the panel. The assertion stops the test if it does not, since the later checks would
    // then look at the template.
    engine::GameObject* first = loader.Template.Template.Get();
    ASSERT_NE(first, &panel);
    EXPECT_TRUE(first->IsActiveSelf());
    EXPECT_EQ(engine::RectTransform::Of(*first).GetSizeDelta(), (engine::Vector2{200, 80}));
    // The control is bound by now, so these writes take effect without a frame.
    model.SetOpen(false);
    EXPECT_FALSE(first->IsActiveSelf());
    model.SetOpen(true);
    // The same pointer shows that closing only hid the instance and opening showed it again.
    EXPECT_EQ(loader.Template.Template.Get(), first);
    EXPECT_TRUE(first->IsActiveSelf());

    engine::GameObject& a = Template("A");
    engine::GameObject& b = Template("B");
    // The index counts from zero: 0 picks a and 1 picks b.
    auto& swap = Control<IndexTemplateLoaderBinding>("Count", [&](auto& binding) { binding.templates = {a, b}; });
    model.SetCount(1);
    Frame();
    const int children = swap.GetTransform().ChildCount();
    // Two swaps within one frame, from b to a and back to b. The frame comes before the count so
    // that a removal left to the end of a frame is over by then.
    model.SetCount(0);
    model.SetCount(1);
    Frame();
    EXPECT_EQ(swap.GetTransform().ChildCount(), children) << "one instance at a time";
    model.SetCount(5);
    EXPECT_EQ(swap.GetTransform().ChildCount(), children) << "an index past the end changes nothing";
}

TEST_F(LoaderBindingsTest, AComponentContextNeverReplacesAModelViewsContext) {
    engine::GameObject& object = engine::GameObject::Create("Feature", &page->GetTransform());
    object.SetActive(false);
    auto& view = object.AddComponent<RootModelView>();
    auto& context = object.AddComponent<ZarnGUI::ViewComponentContext>();
    // Activation comes after both components are added, and the view's context is expected to be
    // the component from then on.
    object.SetActive(true);
    EXPECT_EQ(view.Context, &context);

    engine::GameObject& other = engine::GameObject::Create("Kept", &page->GetTransform());
    other.SetActive(false);
    auto& kept = other.AddComponent<RootModelView>();
    // The context is set while the object is inactive, so it is already there when the component
    // context wakes and has to survive that.
    kept.SetContext(&model, false);
    other.AddComponent<UIBindingExtend::ViewComponentContext>();
    other.SetActive(true);
    EXPECT_EQ(kept.Context, &model);
}

} // namespace
} // namespace Zarn::testing
