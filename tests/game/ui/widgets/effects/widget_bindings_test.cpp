/*
 * Drives widget bindings from a model and checks what they do to the widgets and effects on their
 * objects. Each test hands Bound a model property name and a callback that prepares the binding's
 * object, runs a frame, then sets the property and reads the outcome straight away, with no
 * further frame. The particle tests use an inactive prefab as the source and look at the binding's
 * Go handle to see whether an effect exists.
 */
#include "engine/render/texture.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/ui/binding/root_model_view.h"
#include "game/ui/widgets/effects/dimension_data_binding.h"
#include "game/ui/widgets/effects/view_progress_bar_binding.h"
#include "game/ui/widgets/particles/active_ui_particle_binding.h"
#include "game/ui/widgets/particles/particle_to_ui_group.h"
#include "game/ui/widgets/particles/ui_particle_active_loader_binding.h"
#include "tests/game/ui/binding/binding_fixture.h"
#include "tests/game/ui/widgets/effects/chart_model.h"

namespace Zarn::testing {
namespace {

class WidgetBindingsTest : public BindingTest {
protected:
    // Makes an inactive object to serve as a template. Tests add components and pass it to the
    // binding, which makes its own instance from it.
    engine::GameObject& Prefab(const char* name) {
        engine::GameObject& prefab = engine::GameObject::Create(name);
        engine::RectTransform::Of(prefab);
        prefab.SetActive(false);
        return prefab;
    }
};

TEST_F(WidgetBindingsTest, ABoundNumberFillsTheBarBetweenItsBounds) {
    auto& binding = Bound<ViewProgressBarBinding>("Price", [](ViewProgressBarBinding& b) {
        engine::GameObject& object = b.GetGameObject();
        engine::RectTransform::Of(object).SetSizeDelta({400, 20});
        object.AddComponent<engine::UIImage>();
        // Added once the rect is 400 wide, because the bar takes its full size from the layout.
        // The model's 120 out of 480 then gives 0.25 and a width of 100.
        b.GetGameObject().template AddComponent<ProgressBar>();
        b.Max = 480;
    });
    Frame();
    ASSERT_TRUE(binding.ProgressBar);
    EXPECT_FLOAT_EQ(binding.ProgressBar->GetValue(), 0.25f) << "120 of 0 ... 480";
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(binding.GetGameObject()).GetSizeDelta().x, 100);
    // 960 / 480 would be 2, so this value goes past the upper bound.
    model.SetPrice(960);
    EXPECT_FLOAT_EQ(binding.ProgressBar->GetValue(), 1.0f) << "held to the full bar";
}

TEST_F(WidgetBindingsTest, AProfileReachesTheChart) {
    ChartModel chart;
    engine::GameObject& page2 = engine::GameObject::Create("ChartPage");
    // A second page with its own context, so that "Profile" is looked up on the chart model
    // instead of the fixture's usual one.
    page2.AddComponent<RootModelView>().SetContext(&chart, false);
    auto& binding = Bound<DimensionDataBinding>(
        "Profile",
        [](DimensionDataBinding& b) {
            auto& image = b.GetGameObject().template AddComponent<DimensionImage>();
            // Five spokes against the three values set below, so the chart has to fill the last
            // two with zero.
            image.dimension = 5;
        },
        &page2);
    Frame();
    chart.SetProfile({0.2f, 0.4f, 0.6f});
    ASSERT_TRUE(binding.image);
    EXPECT_EQ(binding.image->percents, (std::vector<float>{0.2f, 0.4f, 0.6f, 0, 0}));
}

TEST_F(WidgetBindingsTest, AFlagMakesTheEffectOnceAndReplaysIt) {
    engine::GameObject& prefab = Prefab("Sparkle");
    prefab.AddComponent<ParticleToUIGroup>();
    auto& binding = Bound<ActiveUIParticleBinding>("Open", [&prefab](ActiveUIParticleBinding& b) {
        b.Template = prefab;
        b.ResetPos = true;
        b.AnchorPos = {30, -10};
        b.OneOff = true;
    });
    Frame();
    EXPECT_FALSE(binding.Go) << "false at first: nothing made";
    model.SetOpen(true);
    // Kept to compare addresses with the second instance. It must not be dereferenced once the
    // flag goes false, as the one-off effect is removed then.
    engine::GameObject* first = binding.Go.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetName(), "Sparkle");
    EXPECT_EQ(engine::RectTransform::Of(*first).GetAnchoredPosition(), (engine::Vector2{30, -10}));
    EXPECT_TRUE(binding.PTUController);
    model.SetOpen(false);
    EXPECT_FALSE(binding.Go) << "one-off: gone";
    model.SetOpen(true);
    ASSERT_TRUE(binding.Go);
    EXPECT_NE(binding.Go.Get(), first) << "made anew";
    // One child after two openings: the first effect has left the hierarchy and the second was not
    // added beside it.
    EXPECT_EQ(binding.GetTransform().ChildCount(), 1u);
}

TEST_F(WidgetBindingsTest, AFlagLoadsAndRemovesAFixedEffect) {
    engine::GameObject& prefab = Prefab("Glow");
    auto& binding = Bound<UIParticleActiveLoaderBinding>("Open", [&prefab](UIParticleActiveLoaderBinding& b) {
        b.loadGo = prefab;
        b.ResetScale = true;
        b.Scale = {2, 2, 2};
    });
    Frame();
    model.SetOpen(true);
    ASSERT_TRUE(binding.Go);
    EXPECT_EQ(binding.Go->GetTransform().GetLocalScale(), (engine::Vector3{2, 2, 2}));
    // Unlike the template binding above, this one is given no one-off setting and still drops its
    // instance when the flag goes false.
    model.SetOpen(false);
    EXPECT_FALSE(binding.Go);
}

} // namespace
} // namespace Zarn::testing
