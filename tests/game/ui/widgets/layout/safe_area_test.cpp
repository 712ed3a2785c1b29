/*
 * Tests how UI adapts to notched screens, to screen turns and to different aspect ratios. The
 * fixture makes a canvas and forces the static fringe flag on, so padding components act without a
 * real device. Many components are set up on an inactive object and do their work on activation,
 * after which the tests read the resulting rects. The later tests change the screen size instead
 * and check the canvas scaler, conditional adaption and the fitting of backgrounds.
 */
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_scaler.h"
#include "game/ui/widgets/layout/background_position.h"
#include "game/ui/widgets/layout/canvas_padding.h"
#include "game/ui/widgets/layout/canvas_padding_helper.h"
#include "game/ui/widgets/layout/canvas_scaler_controller.h"
#include "game/ui/widgets/layout/screen_aspect_adapter.h"
#include "game/ui/widgets/layout/screen_padding.h"
#include "game/ui/widgets/layout/view_background_size_adapter.h"
#include "tests/engine/ui/ui_fixture.h"

namespace Zarn {
namespace {

using engine::RectTransform;
using engine::ScreenOrientation;
using engine::Vector2;
using Platform = engine::DeviceInfo::RuntimePlatform;

/// A UI scene on a fringe screen held landscape left, or not.
class SafeAreaTest : public engine::testing::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        root = &MakeCanvas().GetRectTransform();
        Fringe(true);
    }
    // The fringe flags and the orientation are static and outlive the fixture, so they are put
    // back here or they would reach into the next test.
    void TearDown() override {
        CanvasPaddingHelper::firstFringeScreen = true;
        CanvasPaddingHelper::isFringeScreen = false;
        engine::Screen::orientation = ScreenOrientation::LandscapeLeft;
        UITest::TearDown();
    }

    // Clearing the first flag marks the answer as already known, so that the value forced here is
    // used and not worked out again from the device.
    static void Fringe(bool fringe) {
        CanvasPaddingHelper::firstFringeScreen = false;
        CanvasPaddingHelper::isFringeScreen = fringe;
    }

    /// A padded element, its fields set before it comes to life.
    CanvasPadding& Padded(const char* id, CanvasPadding::Mode mode, CanvasPadding::PosMoveMode move) {
        RectTransform& rect = Child(*root, "Padded", {10, 20}, {300, 100});
        rect.GetGameObject().SetActive(false);
        CanvasPadding& padding = Add<CanvasPadding>(rect);
        padding.id = id;
        padding.SetMode(mode);
        padding.SetPosMoveMode(move);
        rect.GetGameObject().SetActive(true);
        return padding;
    }

    RectTransform* root = nullptr;
};

// The built-in operator on two enum values does not give the enum back, so the bits are joined as
// integers and cast to a mode that holds both sides.
CanvasPadding::Mode operator|(CanvasPadding::Mode a, CanvasPadding::Mode b) {
    return static_cast<CanvasPadding::Mode>(static_cast<int>(a) | static_cast<int>(b));
}

// The same two numbers with the height first are not matched, and neither is the right size on
// another platform.
TEST_F(SafeAreaTest, NotchSizesMakeAFringeScreenOnlyWidthFirst) {
    EXPECT_TRUE(CanvasPaddingHelper::ComputeFringeScreen(Platform::IPhonePlayer, 2436, 1125));
    EXPECT_FALSE(CanvasPaddingHelper::ComputeFringeScreen(Platform::IPhonePlayer, 1125, 2436));
    EXPECT_FALSE(CanvasPaddingHelper::ComputeFringeScreen(Platform::LinuxPlayer, 2436, 1125));
}

TEST_F(SafeAreaTest, AreasGiveTheirPaddingsOnlyOnAFringeScreen) {
    // The outputs start at -1, so a call that left them untouched could not pass for one that
    // wrote zeros.
    int top = -1, bottom = -1, left = -1, right = -1;
    CanvasPaddingHelper::SafeArea(top, bottom, left, right, "Main");
    // The call takes top and bottom before left and right, while the tuples list left and right
    // first.
    EXPECT_EQ(std::tuple(left, right, top, bottom), std::tuple(85, 85, 0, 38));
    CanvasPaddingHelper::SafeArea(top, bottom, left, right, "NoSuchArea");
    EXPECT_EQ(std::tuple(left, right, top, bottom), std::tuple(0, 0, 0, 0));
    Fringe(false);
    CanvasPaddingHelper::SafeArea(top, bottom, left, right, "Main");
    EXPECT_EQ(std::tuple(left, right, top, bottom), std::tuple(0, 0, 0, 0));
}

// Padding on the left moves the element right and padding at the bottom moves it up: (10 + 85, 20
// + 38) = (95, 58). Applying it again from the moved place would give (180, 96), which the second
// check rules out.
TEST_F(SafeAreaTest, PositionModeMovesAwayFromThePaddedSides) {
    CanvasPadding& padding =
        Padded("Main", CanvasPadding::Mode::Left | CanvasPadding::Mode::Bottom, CanvasPadding::PosMoveMode::Position);
    EXPECT_EQ(padding.GetRectTransform().GetAnchoredPosition(), (Vector2{10 + 85, 20 + 38}));
    // Applied again, it starts from the recorded place.
    padding.Handle();
    EXPECT_EQ(padding.GetRectTransform().GetAnchoredPosition(), (Vector2{10 + 85, 20 + 38}));
}

// The element is stretched over the 1920 × 1080 canvas, so padding changes its size: the width
// loses 85 on both sides and the height 38 at the bottom. No area id is set, and the default one
// gives these paddings.
TEST_F(SafeAreaTest, AnchorModeInsetsAStretchedElement) {
    RectTransform& rect = Child(*root, "Full", {0, 0}, {0, 0});
    rect.SetAnchors({0, 0}, {1, 1});
    rect.GetGameObject().SetActive(false);
    CanvasPadding& padding = Add<CanvasPadding>(rect);
    padding.SetMode(CanvasPadding::Mode::Left | CanvasPadding::Mode::Right | CanvasPadding::Mode::Bottom);
    rect.GetGameObject().SetActive(true);
    const engine::Rect r = rect.GetRect();
    EXPECT_FLOAT_EQ(r.width, 1920 - 170);
    EXPECT_FLOAT_EQ(r.height, 1080 - 38);
}

TEST_F(SafeAreaTest, TurningRoundMovesASingleSideToTheOtherEdge) {
    CanvasPadding& padding = Padded("Avatar", CanvasPadding::Mode::Left, CanvasPadding::PosMoveMode::Position);
    padding.SetUseDeviceOrientation(true);
    engine::Screen::orientation = ScreenOrientation::LandscapeRight;
    // The left padding of 85 becomes a right padding, and the move is counted from the recorded
    // place: 10 - 85 = -75, not 95 - 85.
    padding.Flipping();
    EXPECT_EQ(padding.GetMode(), CanvasPadding::Mode::Right);
    EXPECT_EQ(std::pair(padding.GetLeft(), padding.GetRight()), std::pair(0, 85));
    EXPECT_EQ(padding.GetRectTransform().GetAnchoredPosition(), (Vector2{10 - 85, 20}));

    CanvasPadding& both =
        Padded("Main", CanvasPadding::Mode::Left | CanvasPadding::Mode::Right, CanvasPadding::PosMoveMode::Position);
    both.SetUseDeviceOrientation(true);
    // With both sides padded there is no free edge to change to, so the mode stays as it was even
    // though the screen is turned.
    both.Flipping();
    EXPECT_EQ(both.GetMode(), CanvasPadding::Mode::Left | CanvasPadding::Mode::Right);
}

TEST_F(SafeAreaTest, ScreenPaddingMovesUnstretchedElementsAndInsetsStretchedOnes) {
    RectTransform& badge = Child(*root, "Badge", {0, 0}, {100, 100});
    RectTransform& bar = Child(*root, "Bar", {0, 0}, {0, 100});
    // The anchors span the full width, so a padding insets one edge of the bar, while the badge
    // with its fixed width moves as a whole.
    bar.SetAnchors({0, 0.5f}, {1, 0.5f});
    struct Case {
        bool invert;
        ScreenOrientation orientation;
        float badgeMove;
        float barLeft, barRight;
    };
    // Unturned, the badge goes from -50 ... 50 to 35 ... 135 and the bar's left edge moves in by
    // 85. Inverting changes the sign. In landscape right the left padding acts on the right edge,
    // so the badge moves by -85 and the bar's right offset becomes -85.
    for (const Case& c : {Case{false, ScreenOrientation::LandscapeLeft, 85, 85, 0},
                          Case{true, ScreenOrientation::LandscapeLeft, -85, -85, 0},
                          Case{false, ScreenOrientation::LandscapeRight, -85, 0, -85}}) {
        engine::Screen::orientation = c.orientation;
        engine::GameObject& object = engine::GameObject::Create("Padding");
        object.SetActive(false);
        ScreenPadding& padding = object.AddComponent<ScreenPadding>();
        padding.posList = {{badge, PaddingMode::Left, c.invert}, {bar, PaddingMode::Left, c.invert}};
        padding.SetPadding({85, 0, 0, 0});
        object.SetActive(true);
        EXPECT_FLOAT_EQ(badge.GetOffsetMin().x, -50 + c.badgeMove);
        EXPECT_FLOAT_EQ(badge.GetOffsetMax().x, 50 + c.badgeMove);
        EXPECT_FLOAT_EQ(bar.GetOffsetMin().x, c.barLeft);
        EXPECT_FLOAT_EQ(bar.GetOffsetMax().x, c.barRight);
        // The padding object goes at once and the offsets are then set back by hand, so that each
        // case starts from the same rects with no earlier padding alive.
        engine::Object::DestroyImmediate(&object);
        badge.SetOffsetMin({-50, -50}), badge.SetOffsetMax({50, 50});
        bar.SetOffsetMin({0, -50}), bar.SetOffsetMax({0, 50});
    }
}

// The component is enabled when its object is activated, finds no fringe, and turns itself off
// without moving the badge.
TEST_F(SafeAreaTest, ScreenPaddingOffAFringeScreenSwitchesItselfOff) {
    Fringe(false);
    RectTransform& badge = Child(*root, "Badge", {0, 0}, {100, 100});
    engine::GameObject& object = engine::GameObject::Create("Padding");
    object.SetActive(false);
    ScreenPadding& padding = object.AddComponent<ScreenPadding>();
    padding.posList = {{badge, PaddingMode::Left, false}};
    padding.SetPadding({85, 0, 0, 0});
    object.SetActive(true);
    EXPECT_FALSE(padding.IsEnabled());
    EXPECT_FLOAT_EQ(badge.GetOffsetMin().x, -50);
}

TEST_F(SafeAreaTest, TheCanvasKeepsItsHeightDownTo4By3) {
    struct Case {
        int width, height;
        bool matchWidth;
        int activeWidth, activeHeight;
    };
    // From 4:3 upwards the height stays 1080 and the width is 1080 times the aspect: 2048 / 1536
    // gives 1440. Below 4:3 the width stays at 1440 and the height grows: 1280 / 1024 = 1.25, and
    // 1440 / 1.25 = 1152.
    for (const Case& c :
         {Case{1920, 1080, false, 1920, 1080}, Case{2340, 1080, false, 2340, 1080}, Case{2048, 1536, false, 1440, 1080},
          Case{1024, 768, false, 1440, 1080}, Case{1280, 1024, true, 1440, 1152}}) {
        SetScreen(c.width, c.height);
        EXPECT_EQ(CanvasScalerController::IsMatchWidth(), c.matchWidth) << c.width;
        EXPECT_EQ(CanvasScalerController::ActiveWidth(), c.activeWidth) << c.width;
        EXPECT_EQ(CanvasScalerController::ActiveHeight(), c.activeHeight) << c.width;
        engine::GameObject& canvas = engine::GameObject::Create("Scaled");
        canvas.SetActive(false);
        auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
        canvas.AddComponent<CanvasScalerController>();
        canvas.SetActive(true);
        // The scaler's match value is 0 for following the width and 1 for following the height.
        EXPECT_EQ(scaler.matchWidthOrHeight, c.matchWidth ? 0.0f : 1.0f);
    }
}

TEST_F(SafeAreaTest, AspectConditionsApplyInOrder) {
    struct Case {
        int width, height;
        ScreenAspectAdapterCondition::CheckType type;
        bool applies;
    };
    using Check = ScreenAspectAdapterCondition::CheckType;
    // The reference is 1.5. A screen of 1024 × 768 has 1.333 and one of 1920 × 1080 has 1.778. At
    // 1501 × 1000 the aspect is 1.501, and that already no longer counts as equal.
    for (const Case& c :
         {Case{1024, 768, Check::LESS_THAN_REFERENCE, true}, Case{1920, 1080, Check::LESS_THAN_REFERENCE, false},
          Case{1500, 1000, Check::EQUAL_TO_REFERENCE, true}, Case{1501, 1000, Check::EQUAL_TO_REFERENCE, false},
          Case{1920, 1080, Check::GREATER_THAN_REFERENCE, true}}) {
        SetScreen(c.width, c.height);
        engine::GameObject& object = engine::GameObject::Create("Adapted");
        auto& adapter = object.AddComponent<ScreenAspectAdapter>();
        ScreenAspectAdapterCondition moved{.reference = 1.5f, .checkType = c.type};
        ScreenAspectAdapterCondition scaled{.reference = 1.5f, .checkType = c.type, .position = {}, .scale = {2, 2, 2}};
        // Both conditions hold or fail together. The first sets its default position of (1, 1, 1);
        // the second has an empty position, which leaves that place alone, and a scale of 2, which
        // is the one that remains.
        adapter.conditions = {moved, scaled};
        Frame();
        const engine::Vector3 expected = c.applies ? engine::Vector3{1, 1, 1} : engine::Vector3{};
        EXPECT_EQ(object.GetTransform().GetLocalPosition(), expected) << c.width;
        EXPECT_FLOAT_EQ(object.GetTransform().GetLocalScale().x, c.applies ? 2.0f : 1.0f) << c.width;
        engine::Object::DestroyImmediate(&object);
    }
}

// The scale is the larger of the two ratios, 2340 / 1920 = 1.21875 and 1080 / 1080 = 1, so that no
// side is left uncovered. The height is 1080 × 1.21875 = 1316.25, which is rounded up to 1317.
TEST_F(SafeAreaTest, ABackgroundCoversTheCanvasAtTheSmallestScale) {
    EXPECT_FLOAT_EQ(ViewBackgroundSizeAdapter::CalcAdaptScale({2340, 1080}, {1920, 1080}), 1.21875f);
    SetScreen(2340, 1080);
    RectTransform& art = Child(*root, "Art", {0, 0}, {10, 10});
    auto& adapter = Add<ViewBackgroundSizeAdapter>(art);
    adapter.rect = art;
    adapter.originalSize = {1920, 1080};
    adapter.AdapteSize();
    EXPECT_EQ(art.GetSizeDelta(), (Vector2{2340, 1317}));
}

// The screen is wider than the 16 by 9 plane, so the width sets the distance. Going by the full
// height of 9 would give z = 7.794, where the view is 19.5 wide and the plane's 16 would leave
// gaps at the sides.
TEST_F(SafeAreaTest, ABackgroundPlaneStandsWhereItFillsTheView) {
    SetScreen(2340, 1080);
    engine::GameObject& cameraObject = engine::GameObject::Create("Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.fieldOfView = 60;
    engine::GameObject& plane = engine::GameObject::Create("Plane");
    auto& background = plane.AddComponent<BackgroundPosition>();
    background.backgroundSize = {16, 9};
    background.camera3d = camera;
    background.RepositionBackground();
    // h = min(9, 16 × 1080 / 2340) = 7.3846; z = h / 2 / tan(30°).
    EXPECT_NEAR(plane.GetTransform().GetLocalPosition().z, 6.395f, 1e-3);
}

} // namespace
} // namespace Zarn
