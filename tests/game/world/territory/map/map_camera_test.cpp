/*
 * Drives the world map's camera, tap selection and region glow in a small scene, then checks the
 * flash curve and the border status as plain functions without one. A camera test places the
 * camera with At, calls the interaction's methods directly and lets time pass only through Step,
 * so every distance and duration is chosen by the test. Level changes and clicks come back through
 * Messenger, and the fixture's listeners record them in order of arrival.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "game/core/base/messenger.h"
#include "game/world/territory/map/country_obj.h"
#include "game/world/territory/map/map_mgr.h"
#include "game/world/territory/map/map_mgr_interaction.h"
#include "game/world/territory/map/outline_mgr.h"
#include "game/world/territory/map/twinkle_region_mgr.h"
#include "game/world/territory/map/world_map_builder.h"

#include "engine/scene/scene_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace Zarn {
namespace {

// A map object at the origin with its camera, the zoom levels 8, 16, 25, 38 and the fit
// distance, and two square regions side by side: 1005 left of the middle, 1011 right of it.
class WorldMapCameraTest : public SceneTest {
protected:
    // The tap areas and countries are built before MapMgrInteraction is added, so the component
    // joins a finished map. The aspect is set by hand because the fit distance depends on it.
    void SetUp() override {
        SceneTest::SetUp();
        engine::GameObject& cameraObject = engine::GameObject::Create("MapCamera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->SetAspect(16.0f / 9.0f);
        map = &engine::GameObject::Create("WorldMap");
        engine::GameObject& taps = engine::GameObject::Create("TapAreas", &map->GetTransform());
        // The number is the square's left edge. Both squares are 4 wide and reach from y = -2 to
        // 2, so they share the border x = 0.
        for (const auto& [id, left] : {std::pair{1005, -4.0f}, std::pair{1011, 0.0f}}) {
            engine::GameObject& tap =
                engine::GameObject::Create("Territory_" + std::to_string(id), &taps.GetTransform());
            tap.AddComponent<RegionTapArea>().SetOutline(
                {{left, -2, 0}, {left + 4, -2, 0}, {left + 4, 2, 0}, {left, 2, 0}});
            engine::GameObject& country =
                engine::GameObject::Create("Country_" + std::to_string(id), &map->GetTransform());
            country.AddComponent<engine::MeshRenderer>();
            country.AddComponent<CountryObj>();
        }
        interaction = &map->AddComponent<MapMgrInteraction>();
        Messenger<std::int32_t>::AddListener("MSG_TerritoryLODChange", {this, &WorldMapCameraTest::OnLevel});
        Messenger<std::int32_t>::AddListener("MSG_ClickTerritory", {this, &WorldMapCameraTest::OnClick});
    }
    // The listeners hold a pointer to this fixture, and Messenger is reached through static calls
    // that outlast it. A listener left behind would be called on a destroyed object by a later
    // test.
    void TearDown() override {
        Messenger<std::int32_t>::RemoveListener("MSG_TerritoryLODChange", {this, &WorldMapCameraTest::OnLevel});
        Messenger<std::int32_t>::RemoveListener("MSG_ClickTerritory", {this, &WorldMapCameraTest::OnClick});
        SceneTest::TearDown();
    }
    void OnLevel(std::int32_t level) { levels.push_back(level); }
    void OnClick(std::int32_t region) { clicks.push_back(region); }
    // The map lies in the plane z = 0, so moving the camera to -distance sets how far it is from
    // the map. It also puts the camera back over the origin.
    void At(float distance) { camera->GetGameObject().GetTransform().SetPosition({0.0f, 0.0f, -distance}); }
    // Turns a world point into the pixel a finger would touch. The result holds for the camera's
    // present place only, so call it after At.
    engine::Vector2 ScreenOf(engine::Vector3 world) {
        const engine::Vector3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    engine::Camera* camera = nullptr;
    engine::GameObject* map = nullptr;
    MapMgrInteraction* interaction = nullptr;
    std::vector<std::int32_t> levels;
    std::vector<std::int32_t> clicks;
};

TEST_F(WorldMapCameraTest, OverviewBeginsPastTheCriticalLevelAndLevelsSwitchOneAtATime) {
    // The overview does not begin at the level distance of 25 itself: 25.5 is still outside it and
    // 26.5 is in.
    At(25.5f);
    EXPECT_FALSE(interaction->IsOverView());
    At(26.5f);
    EXPECT_TRUE(interaction->IsOverView());

    interaction->CurrentFocusLevel = 1;
    // Level 1 belongs to distance 16 and level 2 to 25. Just short of 25 the level stays, and at
    // exactly 25 it changes, so the bound belongs to the farther level.
    At(24.9f);
    interaction->CheckOutlineLevel();
    EXPECT_EQ(interaction->CurrentFocusLevel, 1);
    At(25.0f);
    interaction->CheckOutlineLevel();
    EXPECT_EQ(interaction->CurrentFocusLevel, 2);
    // Straight in to 8: one level per step.
    At(8.0f);
    // Distance 8 is level 0's, yet the first call only goes from 2 to 1 and a second is needed to
    // reach 0. The recorded 2, 1, 0 also shows that the call at 24.9, which changed nothing, sent
    // no message.
    interaction->CheckOutlineLevel();
    EXPECT_EQ(interaction->CurrentFocusLevel, 1);
    interaction->CheckOutlineLevel();
    EXPECT_EQ(interaction->CurrentFocusLevel, 0);
    EXPECT_EQ(levels, (std::vector<std::int32_t>{2, 1, 0}));
}

// Seen whole, the map's four corners lie within the view, in a window of any shape, and a window
// resized while the map is seen whole shows it whole again, centred, at the next frame.
TEST_F(WorldMapCameraTest, TheOverviewShowsTheWholeMapInEveryShape) {
    const engine::Rect rect = interaction->MapRect();
    // Two opposite corners are enough: the rectangle is aligned with the axes and seen straight
    // on, so the other two corners share their x and y. The margin of 0.01 allows for an edge that
    // lies exactly on the border of the view.
    const auto whole = [&] {
        for (const engine::Vector3 corner :
             {engine::Vector3{rect.XMin(), rect.YMin(), 0.0f}, engine::Vector3{rect.XMax(), rect.YMax(), 0.0f}}) {
            const engine::Vector3 view = camera->WorldToViewportPoint(corner);
            if (view.x < -0.01f || view.x > 1.01f || view.y < -0.01f || view.y > 1.01f)
                return false;
        }
        return true;
    };
    for (const float aspect : {4.0f / 3.0f, 16.0f / 9.0f, 21.0f / 9.0f}) {
        camera->SetAspect(aspect);
        // The limits must be reloaded after the aspect changes and before the map is centred,
        // since the distance that shows the whole map differs with the aspect.
        interaction->ReloadLimitScale();
        interaction->CenterMap();
        interaction->Step(0.0f);
        EXPECT_TRUE(whole()) << "at aspect " << aspect;
    }
    // Seen whole by the zoom's last level, or by the map's opening view whatever the level says.
    for (const std::int32_t level : {interaction->scaleLevel - 1, 0}) {
        // The map is fitted to a wide window first and the window is then narrowed. At the same
        // distance 4:3 shows only 1.33 times the height across, against 2.33 at 21:9, and no call
        // but Step follows the resize, so Step itself has to notice it and fit the map again.
        camera->SetAspect(21.0f / 9.0f);
        interaction->ReloadLimitScale();
        interaction->CenterMap();
        interaction->CurrentFocusLevel = level;
        camera->SetAspect(4.0f / 3.0f);
        interaction->Step(0.0f);
        EXPECT_TRUE(whole()) << "after a resize to 4:3 at level " << level;
        const engine::Vector3 middle = camera->WorldToViewportPoint({rect.Center().x, rect.Center().y, 0.0f});
        EXPECT_NEAR(middle.x, 0.5f, 0.01f);
        EXPECT_NEAR(middle.y, 0.5f, 0.01f);
    }
}

TEST_F(WorldMapCameraTest, PinchesKeepBetweenTheClosestLevelAndTheFitDistance) {
    const float fit = interaction->MaxFitScreenDistance();
    // The pinches start at 16, which must lie inside the allowed range for both directions to have
    // room to move.
    ASSERT_GT(fit, 16.0f);
    At(16.0f);
    const engine::Vector2 middle = ScreenOf({0, 0, 0});
    // Fifty steps of 400 pixels go far beyond the range, so the final distance is the limit
    // itself: 8 when closing in, the fit distance when moving out.
    for (int i = 0; i < 50; ++i)
        interaction->PinchStep(middle, 400.0f);
    EXPECT_NEAR(interaction->Distance(), 8.0f, 1e-3f);
    for (int i = 0; i < 50; ++i)
        interaction->PinchStep(middle, -400.0f);
    EXPECT_NEAR(interaction->Distance(), fit, 1e-3f);
}

TEST_F(WorldMapCameraTest, AZoomShareStandsThatFarFromTheMiddleOfTheView) {
    At(16.0f);
    // The share is taken of the fit distance and capped at 1, so 7 acts as 1. The closest pinch
    // distance of 8 does not bound it: a share of 0 goes on down to 0.01.
    interaction->SetZoomLevel(0.5f);
    EXPECT_NEAR(interaction->Distance(), 0.5f * interaction->MaxFitScreenDistance(), 1e-3f);
    interaction->SetZoomLevel(7.0f);
    EXPECT_NEAR(interaction->Distance(), interaction->MaxFitScreenDistance(), 1e-3f) << "clamped to the fit distance";
    interaction->SetZoomLevel(0.0f);
    EXPECT_NEAR(interaction->Distance(), 0.01f, 1e-4f) << "never onto the map itself";
}

TEST_F(WorldMapCameraTest, FlightsDoubleTapsAndInertia) {
    At(25.0f);
    interaction->CurrentFocusLevel = 2;
    interaction->OnDoubleTap(ScreenOf({0, 0, 0}));
    EXPECT_FALSE(interaction->CameraTweenning()) << "no double tap at level 2 or below";

    // This flight heads for level 0, which is distance 8, and is half done when the second one
    // asks for x = 5 and level 3.
    interaction->CameraTweenMove({0, 0, 0}, 0, true, nullptr);
    interaction->Step(0.5f);
    const engine::Vector3 halfway = camera->GetGameObject().GetTransform().GetPosition();
    interaction->CameraTweenMove({5, 0, 0}, 3, false, nullptr);
    EXPECT_EQ(interaction->CurrentFocusLevel, 3) << "an unforced flight stores its level";
    interaction->Step(0.0f);
    EXPECT_EQ(camera->GetGameObject().GetTransform().GetPosition().x, halfway.x) << "but does not take over";
    // With 0.5 already flown, 0.6 more takes the first flight past its end. Arriving at 8 and not
    // at 38 proves that the refused flight changed the stored level but not the destination.
    interaction->Step(0.6f);
    EXPECT_FALSE(interaction->CameraTweenning());
    EXPECT_NEAR(interaction->Distance(), 8.0f, 1e-3f);

    interaction->_velocity = {300.0f, 0.0f};
    // The count caps the glide at 400 * 0.05 = 20 seconds, so a velocity that never reached zero
    // would fail the test and not hang it. Comparing with exactly 0 works because the glide ends
    // by setting the velocity to zero, not by fading towards it.
    for (int i = 0; i < 400 && interaction->_velocity.x != 0.0f; ++i)
        interaction->Step(0.05f);
    EXPECT_EQ(interaction->_velocity.x, 0.0f) << "the glide stops once under one pixel a second";
}

TEST_F(WorldMapCameraTest, ATapSelectsTheRegionUnderItAndTheNextTapClears) {
    At(16.0f);
    interaction->OnFingerTap(ScreenOf({-2, 0, 0}));
    EXPECT_EQ(interaction->SelectedTerritory, 1005);
    interaction->OnFingerTap(ScreenOf({2, 0, 0}));
    EXPECT_EQ(interaction->SelectedTerritory, 0) << "a tap while one is selected clears it, wherever it lands";
    interaction->OnFingerTap(ScreenOf({2, 0, 0}));
    EXPECT_EQ(interaction->SelectedTerritory, 1011);
    interaction->OnFingerTap(ScreenOf({2, 0, 0}));
    // Both squares end at x = 4, so x = 9 hits no tap area.
    interaction->OnFingerTap(ScreenOf({9, 0, 0}));
    EXPECT_EQ(interaction->SelectedTerritory, 0) << "the sea selects nothing";
    // Each tap sends one message. Clearing a selection sends 0, and so does the last tap on the
    // sea with nothing selected, which is why the list ends in two zeros.
    EXPECT_EQ(clicks, (std::vector<std::int32_t>{1005, 0, 1011, 0, 0}));
}

TEST_F(WorldMapCameraTest, TheTappedRegionGlowsUntilTheNextTap) {
    // MapMgr is added only here, after the fixture has built the countries, so that it can find
    // them by region id.
    MapMgr& mgr = map->AddComponent<MapMgr>();
    auto* left = mgr.GetMapCountryObj(1005);
    auto* right = mgr.GetMapCountryObj(1011);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    At(16.0f);
    interaction->OnFingerTap(ScreenOf({-2, 0, 0}));
    EXPECT_TRUE(left->GlowOn());
    EXPECT_EQ(left->GlowColor, mgr.glowColor);
    EXPECT_TRUE(left->MeshRenderer->IsEnabled()) << "a glowing region draws";
    interaction->OnFingerTap(ScreenOf({2, 0, 0}));
    EXPECT_FALSE(left->GlowOn());
    EXPECT_FALSE(left->MeshRenderer->IsEnabled()) << "one with neither colour draws nothing";
    // The tap before this one only cleared the selection although it landed on 1011, so a second
    // tap there is needed to make it glow.
    interaction->OnFingerTap(ScreenOf({2, 0, 0}));
    EXPECT_TRUE(right->GlowOn());
    // MapMgr is removed before TearDown runs, while the objects it looked up still exist.
    engine::Object::DestroyImmediate(&mgr);
}

// The flash over a region won: twice to 0.8 within its second, clear at the end.
TEST(WorldMapTwinkle, FlashesTwiceAndEndsClear) {
    // The keys stand a quarter apart and alternate between 0 and 0.8; the samples hit each of the
    // five exactly.
    EXPECT_FLOAT_EQ(TwinkleRegionMgr::AlphaAt(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(TwinkleRegionMgr::AlphaAt(0.25f), 0.8f);
    EXPECT_FLOAT_EQ(TwinkleRegionMgr::AlphaAt(0.5f), 0.0f);
    EXPECT_FLOAT_EQ(TwinkleRegionMgr::AlphaAt(0.75f), 0.8f);
    EXPECT_FLOAT_EQ(TwinkleRegionMgr::AlphaAt(1.0f), 0.0f);
    EXPECT_GT(TwinkleRegionMgr::AlphaAt(0.2f), TwinkleRegionMgr::AlphaAt(0.1f)) << "rising to the first flash";
    EXPECT_NEAR(TwinkleRegionMgr::Ease(0.125f), 0.5f, 1e-6f) << "halfway between two keys, flat at each";
}

TEST(WorldMapOutlines, LineStatusByTheOwnersOnEitherSide) {
    struct Case {
        std::int32_t b;
        std::int64_t ownerA, ownerB, team;
        std::int32_t status;
    };
    // A 0 in an owner or team column means none and must not match another 0: two unowned sides
    // are not one owner's land, and in the last row team 0 does not make unowned land its own. The
    // neighbour 9999 stands for the sea, where only the first owner counts.
    const Case cases[] = {
        {1011, 7, 9, 7, 1},  // the player's team against another: own border
        {1011, 9, 9, 7, 0},  // inside one other owner's land: dashed
        {1011, 0, 0, 7, -1}, // neither owned
        {1011, 9, 0, 7, -1}, // another owner against none
        {1011, 9, 9, 0, 0},  // no team: one owner still dashed
        {1011, 9, 4, 0, -1}, // no team: any other pair
        {9999, 7, 0, 7, 1},  // coast of an own region
        {9999, 9, 0, 7, -1}, // coast of another's
        {9999, 0, 0, 0, -1}, // no team, no owner
    };
    for (const Case& c : cases)
        EXPECT_EQ(OutlineMgr::EdgeStatus(c.b, c.ownerA, c.ownerB, c.team), c.status)
            << c.b << " " << c.ownerA << " " << c.ownerB << " " << c.team;
}

} // namespace
} // namespace Zarn
