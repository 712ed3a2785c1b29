/*
 * Checks how the parts of a plane model are dressed: which renderers are gathered for paint, what
 * stays when the paint is missing, which parts become highlight occluders, and how a light blinks.
 * The model tests build a small tree of named parts and then add the material loader to its root.
 * The loader's lists are read straight after that with no frame run, so the parts have to exist
 * before it is added. The light test runs frames instead and holds the renderer against the
 * controller's own answer for the same time.
 */
#include "engine/assets/bundle.h"
#include "engine/base/log.h"
#include "engine/render/highlightable_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/time.h"
#include "game/data/assets/ab_manager.h"
#include "game/data/assets/loaded_asset_bundle.h"
#include "game/planes/appearance/appearance_control.h"
#include "game/planes/appearance/flashing_controller.h"
#include "game/planes/appearance/plane_material_loader.h"
#include "game/planes/appearance/static_occluder_controller.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::MeshRenderer;

class PlaneDressingTest : public ::testing::Test {
protected:
    // Declared before the engine, which takes its address, so that it is destroyed after it.
    engine::ManualClock clock;
    engine::Engine engine{&clock};

    static MeshRenderer& Part(GameObject& model, const char* name) {
        return GameObject::Create(name, &model.GetTransform()).AddComponent<MeshRenderer>();
    }
    // Keeps the loader's order, so comparing the result checks the order of the renderers as well
    // as the choice.
    static std::vector<std::string> Names(const Zarn::PlaneMaterialLoader& loader) {
        std::vector<std::string> names;
        for (const auto& renderer : loader.renderers)
            names.push_back(renderer->GetGameObject().GetName());
        return names;
    }
};

TEST_F(PlaneDressingTest, TheMaterialLoaderKeepsCabinGlassAndPilotOutOfThePaint) {
    GameObject& stand = GameObject::Create("Stand");
    GameObject& model = GameObject::Create("F_C01", &stand.GetTransform());
    Part(model, "Body");
    Part(model, "F_C01_Cabin");
    MeshRenderer& glass = Part(model, "F_C01_Glass");
    MeshRenderer& pilot = Part(model, "F_C01_Pilot");
    Part(model, "JL");
    Part(model, "F_C01_WingL");
    // A tail light beside the model is painted with it.
    GameObject::Create("DB", &stand.GetTransform()).AddComponent<MeshRenderer>();

    auto& loader = model.AddComponent<Zarn::PlaneMaterialLoader>();
    // JL is left out along with the cabin, glass and pilot. DB comes last although it is a sibling
    // of the model under the stand and not one of its children.
    EXPECT_EQ(Names(loader), (std::vector<std::string>{"Body", "F_C01_WingL", "DB"}));
    EXPECT_EQ(loader.PilotRenderer.Get(), &pilot);
    EXPECT_EQ(loader.GlassRenderer.Get(), &glass);

    // Only the painted renderers are switched off. The pilot is held apart from that list and
    // keeps its state.
    loader.DisableAllRenderers();
    EXPECT_FALSE(loader.renderers.front()->IsEnabled());
    EXPECT_TRUE(pilot.IsEnabled());
}

TEST_F(PlaneDressingTest, APlaneWithoutItsPaintKeepsItsOwnMaterialAndSaysSoOnce) {
    // The material bundle is open but holds no paint for this plane.
    const std::string bundle = "plane/material.ab";
    Zarn::ABManager::AssetBundleExt = ".ab";
    engine::BundleWriter empty;
    // Entered under the bundle's path, so the bundle counts as loaded and only the paint within it
    // is missing.
    Zarn::ABManager::LoadedAssetBundles[bundle] =
        std::make_shared<Zarn::LoadedAssetBundle>(bundle, engine::Bundle::FromMemory(empty.Write(), bundle));
    GameObject& model = GameObject::Create("F_X99");
    MeshRenderer& body = Part(model, "Body");
    MeshRenderer& wing = Part(model, "F_X99_WingL");
    MeshRenderer& pilot = Part(model, "F_X99_Pilot");
    // One material shared by both parts, so a part that lost its own would show up as a different
    // pointer.
    const auto own = std::make_shared<engine::Material>(nullptr);
    body.SetSharedMaterial(own);
    wing.SetSharedMaterial(own);
    auto& loader = model.AddComponent<Zarn::PlaneMaterialLoader>();

    engine::LogCapture log;
    loader.Load("X99", false);
    // One error for the model, not one for each of its two painted parts.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "X99 not exit"), 1);
    EXPECT_EQ(body.SharedMaterial(), own);
    EXPECT_EQ(wing.SharedMaterial(), own);
    EXPECT_FALSE(pilot.IsEnabled()) << "the pilot is shown or hidden all the same";
    loader.Load("X99", true);
    EXPECT_TRUE(pilot.IsEnabled());
    // The table is static, so an entry left behind would still be there for later tests in the
    // same process.
    Zarn::ABManager::LoadedAssetBundles.erase(bundle);
}

TEST_F(PlaneDressingTest, OnlySolidShownPaintBecomesAnOccluderAndOnlyOnce) {
    GameObject& model = GameObject::Create("F_C01");
    MeshRenderer& body = Part(model, "Body");
    MeshRenderer& hidden = Part(model, "Spare");
    MeshRenderer& light = Part(model, "Lens");
    light.GetGameObject().AddComponent<Zarn::FlashingController>();
    auto& loader = model.AddComponent<Zarn::PlaneMaterialLoader>();
    // All three parts count as paint at this point. The spare is switched off only afterwards, so
    // it is SetStaticOccluders that must pass over it and over the flashing lens.
    ASSERT_EQ(loader.renderers.size(), 3u);
    hidden.SetEnabled(false);

    Zarn::AppearanceControl::SetStaticOccluders(model.GetTransform());
    // Called again on purpose: the second run must find the first controller and not add another.
    Zarn::AppearanceControl::SetStaticOccluders(model.GetTransform());

    auto* highlight = body.GetGameObject().GetComponent<engine::HighlightableObject>();
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(highlight->GetMode(), engine::HighlightableObject::Mode::Occluder);
    EXPECT_EQ(body.GetGameObject().GetComponents<Zarn::StaticOccluderController>().size(), 1u);
    EXPECT_EQ(hidden.GetGameObject().GetComponent<Zarn::StaticOccluderController>(), nullptr);
    EXPECT_EQ(light.GetGameObject().GetComponent<engine::HighlightableObject>(), nullptr);
    // An occluder has a HighlightableObject too, but must not count as something highlighted.
    EXPECT_FALSE(engine::HighlightableObject::AnyHighlighted());
}

TEST_F(PlaneDressingTest, ALightBlinksOnceAPeriodAndShowsWhenSwitchedOff) {
    GameObject& light = GameObject::Create("Lens");
    MeshRenderer& lens = light.AddComponent<MeshRenderer>();
    auto& flashing = light.AddComponent<Zarn::FlashingController>();
    flashing.period = 1.0f;
    flashing.onSeconds = 0.25f;
    // The lit part takes in its start but not its end: 0.25 is already dark. 1.1 lies 0.1 into the
    // second period and is lit again.
    const std::pair<double, bool> cases[] = {{0.0, true}, {0.2, true}, {0.25, false}, {0.9, false}, {1.1, true}};
    for (const auto& [time, lit] : cases)
        EXPECT_EQ(flashing.IsLitAt(time), lit) << time;
    // Without a phase 0.6 would be dark, being past the 0.25 lit seconds. Half a period's shift
    // puts it at 0.1 within the period.
    flashing.phase = 0.5f;
    EXPECT_TRUE(flashing.IsLitAt(0.6));

    // Driven by game time, frame by frame.
    int litFrames = 0;
    // Twelve frames of 0.1 make 1.2 seconds, more than a whole period, so both lit and dark frames
    // must turn up.
    for (int frame = 0; frame < 12; ++frame) {
        engine.RunFrames(1, 0.1);
        EXPECT_EQ(lens.IsEnabled(), flashing.IsLitAt(engine::Time::GameTime())) << engine::Time::GameTime();
        litFrames += lens.IsEnabled() ? 1 : 0;
    }
    EXPECT_GT(litFrames, 0);
    EXPECT_LT(litFrames, 12);
    // The last frame may have left the renderer off, so switching the controller off has to turn
    // it on again.
    flashing.SetEnabled(false);
    EXPECT_TRUE(lens.IsEnabled());
}

} // namespace
