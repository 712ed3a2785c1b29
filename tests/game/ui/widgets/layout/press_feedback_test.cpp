/*
 * Tests the feedback that widgets give to a press, and a vertex effect that colours text by
 * height. The button tests inject a pointer press and release, let enough frames pass for the
 * animation to end, and then compare scale, highlight and click count with the animation table.
 * The trigger tests look at a graphic's colour while it is held, after release and when disabled.
 * The gradient tests skip input and pass hand-made vertices straight to the effect.
 */
#include "engine/device/paths.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/text.h"
#include "engine/ui/vertex_helper.h"
#include "game/data/tables/animation_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/ui/widgets/layout/custom_button.h"
#include "game/ui/widgets/layout/direction_gradient_color.h"
#include "game/ui/widgets/layout/view_event_trigger_mate.h"
#include "support/temp_folder.h"
#include "tests/engine/ui/controls_fixture.h"

namespace Zarn {
namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vector3;
using Zarn::CustomUI::ButtonType;
using Zarn::CustomUI::CustomButton;

/// Buttons read their animation from the shipped table.
class PressFeedbackTest : public engine::testing::ControlsTest {
protected:
    // The tables are held in static state, so they are unloaded before and after each test. A test
    // then loads them afresh from the content folder set below and leaves nothing behind for the
    // next.
    void SetUp() override {
        CfgDataCollection::UnloadAll();
        ControlsTest::SetUp();
    }
    void TearDown() override {
        ControlsTest::TearDown();
        CfgDataCollection::UnloadAll();
    }

    CustomButton& MakeButton(ButtonType type = ButtonType::Normal, bool highlight = false) {
        RectTransform& rect = Box("Button", {0, 0}, {200, 100});
        // The button is inactive while its type and highlight image are set, because it picks its
        // target scale and curve by type when it comes to life.
        rect.GetGameObject().SetActive(false);
        auto& button = Add<CustomButton>(rect);
        button.m_ButtonType = type;
        if (highlight) {
            RectTransform& glow = Child(rect, "Glow", {0, 0}, {200, 100});
            button.tweenImage = Add<engine::UIImage>(glow);
            // The glow covers the whole button, and as a raycast target it could take the pointer
            // in the button's place.
            button.tweenImage->SetRaycastTarget(false);
        }
        rect.GetGameObject().SetActive(true);
        button.OnClick().Add([this] { ++clicks; });
        return button;
    }

    // Thirty frames give the tween time to finish, so the checks read end values and not a point
    // on the way.
    void Press() {
        input->InjectPointerDown(0, Screen({0, 0}));
        Frames(30);
    }
    void Lift() {
        input->InjectPointerUp(0, Screen({0, 0}));
        Frames(30);
    }

    static float ScaleOf(const CustomButton& button) { return button.GetTransform().GetLocalScale().x; }

    // As a member this is set before SetUp and put back after TearDown, so the variable holds for
    // every table load within a test.
    testing_support::ScopedEnv _content{engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR};
    int clicks = 0;
};

TEST_F(PressFeedbackTest, APressShrinksFromTheRestScaleAndAReleaseSwingsBack) {
    CustomButton& button = MakeButton(ButtonType::Normal, true);
    // The scale changes after the button came to life, so the press has to multiply the present
    // rest scale and not an assumed 1.
    button.GetTransform().SetLocalScale({1.5f, 1.5f, 1});
    const float pressed = CfgDataCollection::GetAnimationCfgData()->ButtonDownScale().x;
    // A table value of 1 would make pressed and released look alike, and the checks below would
    // prove nothing.
    ASSERT_LT(pressed, 1.0f);
    Press();
    EXPECT_FLOAT_EQ(ScaleOf(button), 1.5f * pressed);
    EXPECT_TRUE(button.tweenImage->IsEnabled());
    EXPECT_FLOAT_EQ(button.tweenImage->GetColor().a, 1);
    Lift();
    EXPECT_FLOAT_EQ(ScaleOf(button), 1.5f);
    EXPECT_FALSE(button.tweenImage->IsEnabled());
    EXPECT_EQ(clicks, 1);

    // Again, on the same tweens.
    Press();
    EXPECT_FLOAT_EQ(ScaleOf(button), 1.5f * pressed);
    Lift();
    EXPECT_FLOAT_EQ(ScaleOf(button), 1.5f);
}

TEST_F(PressFeedbackTest, AButtonThatCannotBeUsedNeitherScalesNorLightsNorClicks) {
    CustomButton& button = MakeButton(ButtonType::Normal, true);
    button.SetInteractable(false);
    Press();
    EXPECT_FLOAT_EQ(ScaleOf(button), 1);
    EXPECT_FALSE(button.tweenImage->IsEnabled());
    Lift();
    EXPECT_EQ(clicks, 0);
}

// The highlight does not depend on the scale tween, so turning the tween off leaves the scale at 1
// while the image still lights.
TEST_F(PressFeedbackTest, WithoutTheTweenOnlyTheHighlightShows) {
    CustomButton& button = MakeButton(ButtonType::Normal, true);
    button.hasTween = false;
    Press();
    EXPECT_FLOAT_EQ(ScaleOf(button), 1);
    EXPECT_TRUE(button.tweenImage->IsEnabled());
    Lift();
}

// The huge type uses the big release curve, compared here by its number of keys. Its down scale is
// nearer to 1, which means a smaller movement.
TEST_F(PressFeedbackTest, BiggerButtonsMoveLess) {
    const auto table = CfgDataCollection::GetAnimationCfgData();
    CustomButton& huge = MakeButton(ButtonType::Huge);
    EXPECT_EQ(huge.targetScale, table->ButtonDownScale_Huge());
    EXPECT_EQ(huge.upEase.Keys().size(), table->ButtonUpCurve_Big().Keys().size());
    EXPECT_GT(table->ButtonDownScale_Huge().x, table->ButtonDownScale().x);
}

TEST_F(PressFeedbackTest, ATriggerGraphicTakesThePressedColourWhileHeld) {
    RectTransform& rect = Box("Tile", {0, 0}, {100, 100});
    auto& trigger = Add<engine::EventTrigger>(rect);
    trigger.triggers.resize(2);
    trigger.triggers[0].eventID = engine::EventTriggerType::PointerDown;
    trigger.triggers[1].eventID = engine::EventTriggerType::PointerUp;
    auto& mate = Add<ViewEventTriggerMate>(rect);
    mate.pressedColor = Color{0.5f, 0.5f, 0.5f, 1};
    // The released colour differs from white, so the check after the release can tell a colour
    // that was set from one that was never touched.
    mate.releasedColor = Color{1, 0.9f, 0.9f, 1};
    Frame();
    engine::Graphic& graphic = *rect.GetGameObject().GetComponent<engine::Graphic>();
    input->InjectPointerDown(0, Screen({0, 0}));
    Frame();
    EXPECT_EQ(graphic.GetColor(), mate.pressedColor);
    input->InjectPointerUp(0, Screen({0, 0}));
    Frame();
    EXPECT_EQ(graphic.GetColor(), mate.releasedColor);

    // Hidden while held, it is released.
    input->InjectPointerDown(0, Screen({0, 0}));
    Frame();
    // No pointer up follows and no frame runs: disabling alone has to restore the released colour
    // at once.
    mate.SetEnabled(false);
    EXPECT_EQ(graphic.GetColor(), mate.releasedColor);
}

// The entries hold a click but no pointer down, so the mate has no press to follow and the graphic
// stays white.
TEST_F(PressFeedbackTest, ATriggerWithoutAPressEntryNeverShowsThePressedColour) {
    RectTransform& rect = Box("Tile", {0, 0}, {100, 100});
    auto& trigger = Add<engine::EventTrigger>(rect);
    trigger.triggers.resize(1);
    trigger.triggers[0].eventID = engine::EventTriggerType::PointerClick;
    auto& mate = Add<ViewEventTriggerMate>(rect);
    mate.pressedColor = Color{0.5f, 0.5f, 0.5f, 1};
    Frame();
    input->InjectPointerDown(0, Screen({0, 0}));
    Frame();
    EXPECT_EQ(rect.GetGameObject().GetComponent<engine::Graphic>()->GetColor(), Color::White());
}

/// Quads as triangle lists, white, a glyph of 10 × 10 at each x.
std::vector<engine::UIVertex> Glyphs(std::initializer_list<float> lefts) {
    // Each glyph gives six vertices, with the bottom left first and the top left second. The
    // height is 10 × (1 + x / 10), so a glyph at 0 is 10 high and one at 20 is 30 high. With two
    // glyphs, index 6 is the second one's bottom and index 7 its top.
    std::vector<engine::UIVertex> list;
    for (const float x : lefts) {
        const engine::Vector2 corners[] = {{x, 0}, {x, 10}, {x + 10, 10}, {x + 10, 10}, {x + 10, 0}, {x, 0}};
        for (const auto& c : corners) {
            engine::UIVertex v;
            v.position = {c.x, c.y * (1 + x / 10), 0};
            v.color = engine::Color32::FromColor(Color::White());
            list.push_back(v);
        }
    }
    return list;
}

TEST_F(PressFeedbackTest, AGradientRunsFromBottomToTopOfTheWholeOrOfEachGlyph) {
    RectTransform& rect = Box("Title", {0, 0}, {100, 100});
    auto& gradient = Add<DirectionGradientColor>(rect);
    const engine::Color32 red = engine::Color32::FromColor({1, 0, 0, 1});
    const engine::Color32 blue = engine::Color32::FromColor({0, 0, 1, 1});
    const engine::Color32 halfway = engine::Color32::FromColor({0.5f, 0, 0.5f, 1});

    std::vector<engine::UIVertex> plain = Glyphs({0, 20});
    gradient.ModifyVertices(plain);
    // With its default colours the effect leaves the white vertices as they are.
    EXPECT_EQ(plain[0].color, engine::Color32::FromColor(Color::White()));

    gradient.ColorData->Start = {1, 0, 0, 1};
    gradient.ColorData->End = {0, 0, 1, 1};
    std::vector<engine::UIVertex> whole = Glyphs({0, 20});
    gradient.ModifyVertices(whole);
    // The second glyph is three times as tall; the whole runs 0 ... 30.
    EXPECT_EQ(whole[0].color, red);
    EXPECT_EQ(whole[7].color, blue);

    gradient.m_splitTextGradient = true;
    std::vector<engine::UIVertex> split = Glyphs({0, 20});
    gradient.ModifyVertices(split);
    // Each glyph now runs over its own height. The first one's top at 10 is fully blue, where the
    // whole gradient would have it at a third.
    EXPECT_EQ(split[1].color, blue);
    EXPECT_EQ(split[6].color, red);
    EXPECT_EQ(split[7].color, blue);

    // Half an offset: the low end shows the middle, the upper half the flat end colour.
    gradient.m_splitTextGradient = false;
    gradient.m_gradientOffset = 0.5f;
    std::vector<engine::UIVertex> shifted = Glyphs({0, 20});
    gradient.ModifyVertices(shifted);
    EXPECT_EQ(shifted[0].color, halfway);
    // This vertex is at 10 of 30, so its place is 1/3 + 0.5 = 0.833, which leaves 0.167 of red.
    // The top of the second glyph would come to 1.5 and is held at 1, the end colour.
    EXPECT_EQ(shifted[1].color, engine::Color32::FromColor({1.0f - 0.5f - 1.0f / 3, 0, 0.5f + 1.0f / 3, 1}));
    EXPECT_EQ(shifted[7].color, blue);
}

// With every vertex at y = 5 the height is 0, and a place within it cannot be found by division.
// All six vertices take the start colour.
TEST_F(PressFeedbackTest, AFlatGraphicTakesTheStartColour) {
    RectTransform& rect = Box("Line", {0, 0}, {100, 100});
    auto& gradient = Add<DirectionGradientColor>(rect);
    gradient.ColorData->Start = {1, 0, 0, 1};
    gradient.ColorData->End = {0, 0, 1, 1};
    std::vector<engine::UIVertex> line = Glyphs({0});
    for (auto& v : line)
        v.position.y = 5;
    gradient.ModifyVertices(line);
    for (const auto& v : line)
        EXPECT_EQ(v.color, engine::Color32::FromColor({1, 0, 0, 1}));
}

} // namespace
} // namespace Zarn
