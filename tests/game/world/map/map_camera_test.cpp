#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/tutorial/tutorial_profile.h"
#include "game/tutorial/tutorial_utils.h"
#include "game/world/map/camera/view_map_controller.h"
#include "game/world/map/views/map_building_pos_mgr.h"

#include "engine/scene/scene_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Zarn {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Whether a name plate shows and takes taps (the controller hides a plate without switching it off).
bool Shown(const engine::RectTransform& plate) {
    return engine::CanvasGroup::InheritedAlpha(plate.GetGameObject()) > 0.0f &&
           engine::CanvasGroup::AllowsRaycasts(plate.GetGameObject());
}

// A map of 80 × 50 world units with one building 10 units right of and 5 above the centre.
class MapCameraTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::Time::SetMaximumDeltaTime(1.0f);
        engine::GameObject& canvas = engine::GameObject::Create("MapUI");
        canvas.AddComponent<engine::CanvasGroup>();
        auto& map = engine::GameObject::Create("Map", &canvas.GetTransform()).AddComponent<engine::RectTransform>();
        map.SetSizeDelta({4320.0f, 2700.0f});
        auto& layer = engine::GameObject::Create("UIMapBuildingMgr", &canvas.GetTransform())
                          .AddComponent<engine::RectTransform>();
        engine::GameObject::Create("p1", &layer.GetTransform()).GetTransform().SetLocalPosition({540.0f, 270.0f, 0.0f});
        cam = &canvas.AddComponent<ViewMapController>();
        cam->MapCanvas = &canvas;
        cam->Map = &map;
        cam->mapBuildingRoot = &layer;
        // The pilot has every lesson behind him: no guide holds the map still.
        std::string done;
        for (const TutorialStage stage : TutorialUtils::AllTutorialStages())
            done += (done.empty() ? "{\"" : ",\"") + TutorialProfile::StageName(stage) + "\":1";
        ProfileMgr::Get<TutorialProfile>()->LoadProfile(done + "}");
        Frame(kFrame);
    }
    void TearDown() override {
        SGData::GetDataDic(SGData::DataScope::Game).Clear();
        SceneTest::TearDown();
    }
    void RunFor(float seconds) { Frames(static_cast<int>(seconds / kFrame) + 1, kFrame); }

    ViewMapController* cam = nullptr;
};

TEST_F(MapCameraTest, AFocusFliesToTheBuildingAndRemembersTheWayBack) {
    EXPECT_EQ(cam->FindBuidingPosition("p1").x, -10.0f) << "building points are taken negated";
    EXPECT_EQ(cam->FindBuidingPosition("nowhere").x, 0.0f);

    cam->FocusMissionBuilding("p1", -1.0f);
    EXPECT_TRUE(cam->IsMovingToFocus());
    EXPECT_EQ(SGData::GetString("FocusBuilding", {}, SGData::DataScope::Game), "p1");
    EXPECT_FLOAT_EQ(SGData::GetFloat("orthographicSize", 0.0f, SGData::DataScope::Game), 10.0f);
    while (cam->IsMovingToFocus())
        Frame(kFrame);
    EXPECT_NEAR(cam->TargetCameraSize(), 10.0f / 1.8f, 0.05f) << "a negative size is the current one / 1.8";
    EXPECT_NEAR(cam->CameraPosition().x, 10.0f, 0.3f);
    EXPECT_NEAR(cam->CameraPosition().y, 5.0f, 0.3f);

    // From 5.56 a second negative focus would give 3.1: it stops at 0.8 × min.
    cam->FocusMissionBuilding("p1", -1.0f);
    while (cam->IsMovingToFocus())
        Frame(kFrame);
    EXPECT_NEAR(cam->TargetCameraSize(), 4.8f, 0.1f) << "the flight ends on its last frame before the end";
    RunFor(4.0f);
    EXPECT_NEAR(cam->TargetCameraSize(), 6.0f, 0.05f) << "then it springs back to the smallest resting size";
}

TEST_F(MapCameraTest, APositionWhoseViewIsNotPlacedYetIsFoundByItsMarker) {
    // Back from a battle the camera looks for the building before the views are rebuilt.
    auto& markers = engine::GameObject::Create("Markers", &cam->GetTransform());
    markers.AddComponent<engine::RectTransform>();
    auto& b1 = engine::GameObject::Create("b1", &markers.GetTransform()).AddComponent<engine::RectTransform>();
    b1.SetAnchoredPosition({1080.0f, -540.0f});
    markers.AddComponent<MapBuildingPosMgr>();
    EXPECT_EQ(cam->FindBuidingPosition("b1").x, -20.0f);
    EXPECT_EQ(cam->FindBuidingPosition("b1").y, 10.0f);
    EXPECT_EQ(cam->FindBuidingPosition("p1").x, -10.0f) << "a placed view still counts first";
    EXPECT_EQ(cam->FindBuidingPosition("nowhere").x, 0.0f);
}

TEST_F(MapCameraTest, SwitchingTheControllerOffMidFlightLeavesGesturesWorking) {
    cam->FocusMissionBuilding("p1", 8.0f);
    Frame(kFrame);
    ASSERT_TRUE(cam->IsMovingToFocus());
    cam->SetEnabled(false);
    EXPECT_FALSE(cam->IsMovingToFocus()) << "a stopped tween must not leave its flag set";
    cam->SetEnabled(true);
    Frame(kFrame);

    const float before = cam->CameraPosition().x;
    engine::DragGesture drag;
    drag.phase = engine::GesturePhase::Updated;
    drag.deltaMove = {-200.0f, 0.0f};
    cam->OnGesture(drag);
    EXPECT_GT(cam->CameraPosition().x, before) << "dragging left moves the view right";
}

TEST_F(MapCameraTest, TapsAreHeldBackAtTheEndOfADragJustAfterItAndWhileFingersAreIgnored) {
    cam->DragMove({50.0f, 0.0f}, {}, kFrame);
    RunFor(0.5f);
    cam->DragEnd({});
    EXPECT_TRUE(cam->IsBlockBuildingTap()) << "a drag whose finger rested before the lift is no tap";
    cam->Step(kFrame, kFrame, true);
    EXPECT_FALSE(cam->IsBlockBuildingTap()) << "the next touch taps";

    cam->DragMove({50.0f, 0.0f}, {}, kFrame);
    cam->DragEnd({});
    cam->Step(kFrame, kFrame, true);
    EXPECT_TRUE(cam->IsBlockBuildingTap()) << "a touch right after a drag is held back";
    RunFor(0.25f);
    EXPECT_FALSE(cam->IsBlockBuildingTap());

    ViewMapController::IgnoreFinger(true);
    EXPECT_TRUE(cam->IsBlockBuildingTap());
    EXPECT_FALSE(cam->GetGameObject().GetComponent<engine::CanvasGroup>()->BlocksRaycasts());
    ViewMapController::IgnoreFinger(false);
    EXPECT_TRUE(cam->GetGameObject().GetComponent<engine::CanvasGroup>()->BlocksRaycasts());
}

// Runs a call inside the next frame, where the frame time is set.
class OnNextFrame : public engine::Component {
public:
    std::function<void()> call;

protected:
    void OnFrame() override {
        if (call)
            std::exchange(call, nullptr)();
    }
};

TEST_F(MapCameraTest, APinchMayOvershootAndSpringsBackInside) {
    auto& next = cam->GetGameObject().AddComponent<OnNextFrame>();
    next.call = [this] { cam->Zoom(5000.0f, true); };
    Frame(kFrame);
    EXPECT_NEAR(cam->TargetCameraSize(), 4.8f, 0.1f) << "the end of a pinch may push to 0.8 × min";
    EXPECT_FLOAT_EQ(cam->UltimateMinOrthographicSize(), 4.8f);
    RunFor(4.0f);
    EXPECT_NEAR(cam->CurrentCameraSize(), 6.0f, 0.05f) << "released below min, the size returns to min";

    next.call = [this] { cam->Zoom(-5000.0f, true); };
    RunFor(4.0f);
    EXPECT_NEAR(cam->CurrentCameraSize(), 15.0f, 0.1f) << "and above max, to max";
}

TEST_F(MapCameraTest, AFlingDecaysToRestAndATouchStopsIt) {
    cam->DragMove({-30.0f, 0.0f}, {}, kFrame);
    cam->DragEnd({});
    ASSERT_LT(cam->Velocity().x, -1.0f);
    const float start = cam->CameraPosition().x;
    for (int i = 0; i < 600 && cam->Velocity().x != 0.0f; ++i)
        cam->Step(kFrame, kFrame, false);
    EXPECT_EQ(cam->Velocity().x, 0.0f) << "below one unit a second the axis stops";
    EXPECT_GT(cam->CameraPosition().x, start) << "the map glided on the way it was flung";

    cam->DragMove({-30.0f, 0.0f}, {}, kFrame);
    cam->DragEnd({});
    cam->Step(kFrame, kFrame, true);
    EXPECT_EQ(cam->Velocity().x, 0.0f);
}

TEST_F(MapCameraTest, AFingerThatRestsBeforeItLiftsLeavesNoFling) {
    cam->Step(kFrame, kFrame, true);
    for (int i = 0; i < 10; ++i) {
        cam->DragMove({-30.0f, 0.0f}, {}, kFrame);
        cam->Step(kFrame, kFrame, false);
    }
    const float moving = cam->Velocity().x;
    ASSERT_LT(moving, -100.0f);
    // Half a second with the finger still, then the lift.
    for (int i = 0; i < 30; ++i)
        cam->Step(kFrame, kFrame, false);
    cam->DragEnd({});
    EXPECT_LT(std::abs(cam->Velocity().x), std::abs(moving) * 0.01f) << "nothing is left to fling";
    const float lifted = cam->CameraPosition().x;
    for (int i = 0; i < 120; ++i)
        cam->Step(kFrame, kFrame, false);
    const float rested = cam->CameraPosition().x - lifted;

    // The same drag lifted while the finger still moves glides on.
    cam->Step(kFrame, kFrame, true);
    for (int i = 0; i < 10; ++i) {
        cam->DragMove({-30.0f, 0.0f}, {}, kFrame);
        cam->Step(kFrame, kFrame, false);
    }
    cam->DragEnd({});
    const float thrown = cam->CameraPosition().x;
    for (int i = 0; i < 120; ++i)
        cam->Step(kFrame, kFrame, false);
    EXPECT_LT(std::abs(rested), (cam->CameraPosition().x - thrown) * 0.05f);
}

TEST_F(MapCameraTest, TheViewNeverLeavesTheMap) {
    cam->Pan({-100000.0f, 100000.0f});
    const float edgeX = 40.0f - cam->CurrentCameraSize() * 1280.0f / 720.0f;
    EXPECT_NEAR(cam->CameraPosition().x, edgeX, 0.01f);
    EXPECT_NEAR(cam->CameraPosition().y, -(25.0f - cam->CurrentCameraSize()), 0.01f);
}

TEST_F(MapCameraTest, TheViewGoesPastTheTopAndRightEdgesByWhatThePageCoversThere) {
    // A bar of 120 canvas units along the top and a column 224 wide at the right: at size 10 a
    // world unit is 54 canvas units.
    cam->SetEdgeCover({120.0f, 224.0f, -240.0f, 240.0f});
    const float h = cam->CurrentCameraSize();
    const float edgeX = 40.0f - h * 1280.0f / 720.0f;
    const struct {
        engine::Vector2 pan;
        engine::Vector2 camera;
    } cases[] = {
        {{-100000.0f, -100000.0f}, {edgeX + 224.0f / 54.0f, 25.0f - h + 120.0f / 54.0f}}, // top right
        {{100000.0f, 100000.0f}, {-edgeX, -(25.0f - h)}},                                 // bottom left
    };
    for (const auto& c : cases) {
        cam->Pan(c.pan);
        EXPECT_NEAR(cam->CameraPosition().x, c.camera.x, 0.01f);
        EXPECT_NEAR(cam->CameraPosition().y, c.camera.y, 0.01f);
    }
    // A building whose top reaches the map's top edge: the camera, zoomed out, still brings all
    // of it out from under the bar.
    auto& top = engine::GameObject::Create("top", &cam->mapBuildingRoot->GetTransform());
    top.GetTransform().SetLocalPosition({0.0f, (25.0f - 2.6f) * 54.0f, 0.0f});
    cam->FocusBuildingImmediate("top", 15.0f);
    cam->Pan({0.0f, -100000.0f});
    const float k = cam->mapBuildingRoot->GetTransform().GetLocalScale().y;
    const float buildingTop =
        cam->mapBuildingRoot->GetAnchoredPosition().y + k * (top.GetTransform().GetLocalPosition().y + 140.0f);
    EXPECT_LE(buildingTop, 540.0f - 120.0f + 0.01f) << "the top row clears the bar";
}

TEST_F(MapCameraTest, NamePlatesAtTheScreensEdgeSlideInButStayUnderTheirBuilding) {
    engine::RectTransform& layer = *cam->mapBuildingRoot;
    cam->Pan({-300.0f, 0.0f});
    Frames(2, kFrame);
    const float k = layer.GetTransform().GetLocalScale().x;
    const float rootX = layer.GetAnchoredPosition().x;
    // The screen's edges (1280 × 720: a canvas 1920 wide) in the building layer's own units.
    const float right = (960.0f - rootX) / k;
    const float left = (-960.0f - rootX) / k;
    auto building = [&](const char* id, float x, const char* plateName) -> engine::RectTransform& {
        auto& view = engine::GameObject::Create(id, &layer.GetTransform()).AddComponent<engine::RectTransform>();
        view.SetSizeDelta({280.0f, 280.0f});
        view.SetAnchoredPosition({x, 0.0f});
        auto& plate = engine::GameObject::Create(plateName, &view.GetTransform()).AddComponent<engine::RectTransform>();
        plate.SetSizeDelta({340.0f, 64.0f});
        plate.SetAnchoredPosition({0.0f, -150.0f});
        return plate;
    };
    engine::RectTransform& inside = building("inside", right - 300.0f, "Frame");
    engine::RectTransform& atRight = building("atRight", right - 100.0f, "Frame");
    engine::RectTransform& beyond = building("beyond", right + 100.0f, "Frame");
    engine::RectTransform& atLeft = building("atLeft", left + 100.0f, "NamePlate");
    Frame(kFrame);

    const float margin = 8.0f / k;
    EXPECT_FLOAT_EQ(inside.GetAnchoredPosition().x, 0.0f) << "a plate on screen stays centred";
    EXPECT_NEAR(right - 100.0f + atRight.GetAnchoredPosition().x + 170.0f, right - margin, 0.01f)
        << "a plate cut by the right edge slides in";
    EXPECT_NEAR(left + 100.0f + atLeft.GetAnchoredPosition().x - 170.0f, left + margin, 0.01f)
        << "a resource base's plate cut by the left edge slides in";
    EXPECT_FLOAT_EQ(beyond.GetAnchoredPosition().x, -130.0f) << "a plate never leaves its building's middle";
    EXPECT_FLOAT_EQ(atRight.GetAnchoredPosition().y, -150.0f);
    EXPECT_TRUE(Shown(inside) && Shown(atRight) && Shown(atLeft));
    EXPECT_FALSE(Shown(beyond)) << "a plate still cut by the edge hides with its building off the screen";

    // Once its building is well inside again the plate goes back to its place under it.
    engine::RectTransform::Of(atRight.GetTransform().GetParent()->GetGameObject())
        .SetAnchoredPosition({right - 300.0f, 0.0f});
    Frame(kFrame);
    EXPECT_FLOAT_EQ(atRight.GetAnchoredPosition().x, 0.0f);

    // Beside the page's column of buttons a plate keeps clear of the column's strip, and above the
    // column too: the buildings are clipped to the screen left of the strip.
    cam->SetEdgeCover({120.0f, 224.0f, -240.0f, 100.0f});
    engine::RectTransform& besideColumn = building("column", right - 340.0f, "Frame");
    engine::RectTransform& aboveColumn = building("above", right - 100.0f, "Frame");
    engine::RectTransform::Of(aboveColumn.GetTransform().GetParent()->GetGameObject())
        .SetAnchoredPosition({right - 100.0f, 600.0f});
    Frame(kFrame);
    EXPECT_NEAR(right - 340.0f + besideColumn.GetAnchoredPosition().x + 170.0f, right - (224.0f + 8.0f) / k, 0.01f);
    EXPECT_FLOAT_EQ(aboveColumn.GetAnchoredPosition().x, -130.0f) << "as far as its building's middle allows";
    EXPECT_FALSE(Shown(aboveColumn)) << "and, still in the strip, hidden with its building";
}

// The page's top bar (120 deep) and its column of buttons (192 wide, from 244 below the screen's
// middle to 68 above it): a plate slides clear of the column's strip when it can; one that cannot,
// or that reaches up under the bar or past the screen's top, hides with its building under them,
// takes no taps, and comes back when its building comes out.
TEST_F(MapCameraTest, NamePlatesHideWithTheirBuildingsUnderThePagesPanels) {
    cam->SetEdgeCover({120.0f, 192.0f, -244.0f, 68.0f});
    engine::RectTransform& layer = *cam->mapBuildingRoot;
    Frame(kFrame);
    const float k = layer.GetTransform().GetLocalScale().x;
    const engine::Vector2 root = layer.GetAnchoredPosition();
    // A building whose plate's middle, left where it is, stands at this canvas point.
    auto building = [&](const char* id, engine::Vector2 plateAt) -> engine::RectTransform& {
        auto& view = engine::GameObject::Create(id, &layer.GetTransform()).AddComponent<engine::RectTransform>();
        view.SetSizeDelta({280.0f, 280.0f});
        view.SetAnchoredPosition({(plateAt.x - root.x) / k, (plateAt.y - root.y) / k + 150.0f});
        auto& plate = engine::GameObject::Create("Frame", &view.GetTransform()).AddComponent<engine::RectTransform>();
        plate.SetSizeDelta({340.0f, 64.0f});
        plate.SetAnchoredPosition({0.0f, -150.0f});
        return plate;
    };
    const float column = 960.0f - 192.0f - 8.0f; // where the column's margin begins
    const float bar = 540.0f - 120.0f;
    const struct {
        const char* id;
        engine::Vector2 at;
        bool shown;
    } cases[] = {
        {"open", {0.0f, 0.0f}, true},
        {"slidesClear", {column - 100.0f * k, -90.0f}, true}, // between two of the buttons
        {"underColumn", {column + 20.0f, -90.0f}, false},
        {"aboveColumn", {column + 20.0f, 68.0f + 32.0f * k + 60.0f}, false}, // the strip is clipped
        {"touchesBar", {-600.0f, bar - 32.0f * k + 2.0f}, false},
        {"underBar", {0.0f, bar + 40.0f}, false},
        {"clearOfBar", {-600.0f, bar - 32.0f * k - 2.0f}, true},
    };
    std::vector<engine::RectTransform*> plates;
    for (const auto& c : cases)
        plates.push_back(&building(c.id, c.at));
    Frame(kFrame);
    for (std::size_t i = 0; i < plates.size(); ++i) {
        EXPECT_EQ(Shown(*plates[i]), cases[i].shown) << cases[i].id;
        EXPECT_TRUE(plates[i]->GetGameObject().IsActiveSelf()) << cases[i].id << ": the view's binding keeps it active";
    }
    EXPECT_NEAR(column - 100.0f * k + k * (plates[1]->GetAnchoredPosition().x + 170.0f), column, 0.05f)
        << "a plate that can clear the column slides clear of it";

    // Brought out from under the bar, the building shows its plate again.
    auto& under = engine::RectTransform::Of(plates[5]->GetTransform().GetParent()->GetGameObject());
    under.SetAnchoredPosition({under.GetAnchoredPosition().x, under.GetAnchoredPosition().y - 200.0f / k});
    Frame(kFrame);
    EXPECT_TRUE(Shown(*plates[5]));
}

// The hint at the bottom of the screen (1040 × 64, 24 above the bottom edge) and the page's bar and
// column: the building layer is clipped to the screen between them, 16 units above the hint. A
// plate that would stand below that line, on the hint or beside it, rises to it, no higher than its
// building's middle, and sinks back as its building rises.
TEST_F(MapCameraTest, TheBuildingsAreClippedToWhatTheHintAndThePageLeaveClear) {
    cam->SetEdgeCover({120.0f, 64.0f, -240.0f, 240.0f});
    auto& mask = cam->mapBuildingRoot->GetGameObject().AddComponent<engine::RectMask2D>();
    auto& hint =
        engine::GameObject::Create("Hint", &cam->MapCanvas->GetTransform()).AddComponent<engine::RectTransform>();
    hint.SetAnchorMin({0.5f, 0.0f});
    hint.SetAnchorMax({0.5f, 0.0f});
    hint.SetPivot({0.5f, 0.0f});
    hint.SetSizeDelta({1040.0f, 64.0f});
    hint.SetAnchoredPosition({0.0f, 24.0f});
    cam->Hint = &hint;
    engine::RectTransform& layer = *cam->mapBuildingRoot;
    Frame(kFrame);
    const float k = layer.GetTransform().GetLocalScale().x;
    const engine::Vector2 root = layer.GetAnchoredPosition();
    // A building whose plate's bottom edge, left where it is, stands at this canvas height.
    auto building = [&](const char* id, float canvasX, float plateBottom) -> engine::RectTransform& {
        auto& view = engine::GameObject::Create(id, &layer.GetTransform()).AddComponent<engine::RectTransform>();
        view.SetSizeDelta({280.0f, 280.0f});
        view.SetAnchoredPosition({(canvasX - root.x) / k, (plateBottom - root.y) / k + 182.0f});
        auto& plate = engine::GameObject::Create("Frame", &view.GetTransform()).AddComponent<engine::RectTransform>();
        plate.SetSizeDelta({340.0f, 64.0f});
        plate.SetAnchoredPosition({0.0f, -150.0f});
        return plate;
    };
    auto bottomOf = [&](engine::RectTransform& plate) {
        const float viewY =
            engine::RectTransform::Of(plate.GetTransform().GetParent()->GetGameObject()).GetAnchoredPosition().y;
        return root.y + k * (viewY + plate.GetAnchoredPosition().y - 32.0f);
    };
    const float hintTop = -540.0f + 24.0f + 64.0f;
    engine::RectTransform& over = building("over", -400.0f, -500.0f);
    engine::RectTransform& touching = building("touching", 0.0f, hintTop + 4.0f);
    engine::RectTransform& beside = building("beside", 520.0f + 16.0f + 170.0f * k + 1.0f, -500.0f);
    engine::RectTransform& sunk = building("sunk", 200.0f, -540.0f - 160.0f * k);
    engine::RectTransform& clear = building("clear", -200.0f, hintTop + 40.0f);
    engine::RectTransform& atBottom = building("atBottom", -760.0f, -545.0f);
    Frame(kFrame);

    const engine::Rect clip = mask.GetClipRect();
    EXPECT_NEAR(root.x + k * clip.XMin(), -960.0f, 0.05f);
    EXPECT_NEAR(root.x + k * clip.XMax(), 960.0f - 64.0f, 0.05f) << "left of the column's strip";
    EXPECT_NEAR(root.y + k * clip.YMin(), hintTop + 16.0f, 0.05f) << "a spacing above the hint";
    EXPECT_NEAR(root.y + k * clip.YMax(), 540.0f - 120.0f, 0.05f) << "below the bar";
    EXPECT_NEAR(bottomOf(over), hintTop + 16.0f, 0.01f) << "a plate on the hint rises clear of it";
    EXPECT_NEAR(bottomOf(touching), hintTop + 16.0f, 0.01f) << "a plate just above the hint keeps the spacing";
    EXPECT_NEAR(bottomOf(beside), hintTop + 16.0f, 0.01f) << "a plate beside the hint rises to the clip too";
    EXPECT_FLOAT_EQ(sunk.GetAnchoredPosition().y, -32.0f) << "a plate rises no higher than its building's middle";
    EXPECT_FLOAT_EQ(clear.GetAnchoredPosition().y, -150.0f) << "a plate clear of the hint stays";
    EXPECT_NEAR(bottomOf(atBottom), hintTop + 16.0f, 0.01f) << "a plate cut by the bottom edge rises into the area";
    EXPECT_TRUE(Shown(over) && Shown(beside) && Shown(atBottom));
    EXPECT_FALSE(Shown(sunk)) << "a plate still below the clip hides with its building";

    engine::RectTransform& view = engine::RectTransform::Of(over.GetTransform().GetParent()->GetGameObject());
    view.SetAnchoredPosition({view.GetAnchoredPosition().x, view.GetAnchoredPosition().y + 200.0f / k});
    Frame(kFrame);
    EXPECT_FLOAT_EQ(over.GetAnchoredPosition().y, -150.0f) << "a plate whose building rose goes back under it";
}

TEST_F(MapCameraTest, ANewMarkShowsOnlyWhileItAndItsBuildingsMiddleAreOnScreen) {
    engine::RectTransform& layer = *cam->mapBuildingRoot;
    Frame(kFrame);
    const float k = layer.GetTransform().GetLocalScale().x;
    const engine::Vector2 root = layer.GetAnchoredPosition();
    // The screen (1280 × 720: a canvas 1920 × 1080) in the building layer's own units.
    const float right = (960.0f - root.x) / k;
    const float left = (-960.0f - root.x) / k;
    const float bottom = (-540.0f - root.y) / k;
    const struct {
        const char* id;
        engine::Vector2 at;
        bool shown;
    } cases[] = {
        {"inside", {right - 200.0f, 0.0f}, true},
        {"offLeft", {left - 60.0f, 0.0f}, false},       // its mark, to the right of it, would still be on screen
        {"belowBottom", {0.0f, bottom - 60.0f}, false}, // its mark, above it, would still be on screen
        {"markCutAtTop", {0.0f, (500.0f - root.y) / k}, false}, // its middle is on screen, its mark is not
    };
    for (const auto& c : cases) {
        auto& view = engine::GameObject::Create(c.id, &layer.GetTransform()).AddComponent<engine::RectTransform>();
        view.SetAnchoredPosition(c.at);
        auto& mark = engine::GameObject::Create("New", &view.GetTransform()).AddComponent<engine::RectTransform>();
        mark.SetAnchoredPosition({90.0f, 120.0f});
        engine::GameObject::Create("Mark", &mark.GetTransform()).AddComponent<engine::RectTransform>();
    }
    Frame(kFrame);
    for (const auto& c : cases)
        EXPECT_EQ(layer.GetTransform().Find(std::string(c.id) + "/New/Mark")->GetGameObject().IsActiveSelf(), c.shown)
            << c.id;
    // Brought back on screen, the mark comes back with it.
    engine::RectTransform::Of(layer.GetTransform().Find("belowBottom")->GetGameObject())
        .SetAnchoredPosition({0.0f, 0.0f});
    Frame(kFrame);
    EXPECT_TRUE(layer.GetTransform().Find("belowBottom/New/Mark")->GetGameObject().IsActiveSelf());
}

} // namespace
} // namespace Zarn
