#include "engine/base/errors.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "game/core/extensions/readable_text.h"
#include "game/core/scene/graphic_extend.h"
#include "game/core/scene/rect_transform_extend.h"
#include "game/core/scene/screen_helper.h"
#include "game/core/scene/set_init.h"
#include "tests/engine/ui/ui_fixture.h"

#include <array>

// The UI helpers the pages share: rectangle points and sizes, graphic colours for scripts, the
// root canvas's screen and UI conversions, the initial alpha of a canvas group, and the readable
// text of a rectangle.

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

class UIHelpersTest : public engine::testing::UITest {};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(UIHelpersTest, WidgetCentresAndSizesWhereverThePivotLies) {
    RectTransform& root = RectTransform::Create("Root");
    root.GetTransform().SetPosition({1000, 500, 0});
    root.GetTransform().SetLocalScale({2, 2, 1});
    RectTransform& panel = Child(root, "Panel", {10, 20}, {200, 100});
    panel.SetPivot({0, 1}); // top-left corner: the centre lies 100 right and 50 down of it
    EXPECT_FLOAT_EQ(RectTransformExtend::Width(panel), 200.0f);
    EXPECT_FLOAT_EQ(RectTransformExtend::Height(panel), 100.0f);

    const Vector3 local = panel.GetTransform().GetLocalPosition();
    const Vector3 centre = RectTransformExtend::GetWidgetWorldPoint(panel);
    ExpectNear(centre, {1000 + 2 * (local.x + 100), 500 + 2 * (local.y - 50), 0});
    // Back in the panel's own space, the centre is half the size away from the pivot.
    ExpectNear(RectTransformExtend::GetWorldPointInWidget(panel, centre), {100, -50, 0});

    EXPECT_THROW(RectTransformExtend::GetWidgetWorldPoint(root), engine::NullReferenceError);
}

TEST_F(UIHelpersTest, GraphicColoursGoThroughFourFloats) {
    engine::Canvas& canvas = MakeCanvas();
    engine::UIImage& image = Add<engine::UIImage>(Child(canvas.GetRectTransform(), "Icon", {}, {10, 10}));
    GraphicExtend::SetColor(&image, 0.25f, 0.5f, 0.75f, 0.5f);
    float r = 0, g = 0, b = 0, a = 0;
    GraphicExtend::GetColor(&image, r, g, b, a);
    EXPECT_EQ((std::array{r, g, b, a}), (std::array{0.25f, 0.5f, 0.75f, 0.5f}));

    engine::Object::DestroyImmediate(&image);
    EXPECT_THROW(GraphicExtend::SetColor(&image, 1, 1, 1, 1), engine::NullReferenceError);
    EXPECT_THROW(GraphicExtend::GetColor(nullptr, r, g, b, a), engine::NullReferenceError);
}

TEST_F(UIHelpersTest, ScreenHelperConvertsByTheScreensHeight) {
    SetScreen(1920, 1080);
    RectTransform& root = RectTransform::Create("UIRoot");
    root.SetSizeDelta({1334, 750});
    ScreenHelper& helper = root.GetGameObject().AddComponent<ScreenHelper>();
    ASSERT_EQ(ScreenHelper::Inst(), &helper);
    EXPECT_EQ(helper.RootCanvas(), nullptr) << "no canvas on its object";

    EXPECT_FLOAT_EQ(helper.ScreenToUIScale(), 750.0f / 1080.0f);
    EXPECT_FLOAT_EQ(helper.UIToScreenScale(), 1080.0f / 750.0f);
    const auto expect = [](Vector2 actual, Vector2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    };
    // The root's 1334 rounds a width of 1333.3 at this height: the screen's centre lands a
    // third of a unit left of the UI's, since the vertical scale serves both axes.
    const float scale = 750.0f / 1080.0f;
    expect(helper.ScreenToUISpace({960, 540}), {960 * scale - 667, 0});
    expect(helper.ScreenToUISpace({1920, 1080}), {1920 * scale - 667, 375});
    expect(helper.UIToScreenSpace({0, 0}), {960, 540});
    expect(helper.UIToScreenSpace({-667, -375}), {960 - 667 / scale, 0});
    expect(helper.ViewToUISpace({0.5f, 0.5f}), {0, 0});
    expect(helper.ViewToUISpace({1, 1}), {667, 375});

    // A resize reaches the scales once more than a second of game time has passed.
    SetScreen(1280, 720);
    Frames(4, 0.2);
    EXPECT_FLOAT_EQ(helper.ScreenSize.y, 1080.0f);
    Frames(4, 0.2);
    EXPECT_FLOAT_EQ(helper.ScreenSize.y, 720.0f);
    EXPECT_FLOAT_EQ(helper.ScreenToUIScale(), 750.0f / 720.0f);
}

TEST_F(UIHelpersTest, ScreenHelperOnTheRootCanvasFindsIt) {
    engine::Canvas& canvas = MakeCanvas("Root");
    ScreenHelper& helper = canvas.GetGameObject().AddComponent<ScreenHelper>();
    EXPECT_EQ(helper.RootCanvas(), &canvas);
}

TEST_F(UIHelpersTest, SetInitAlphaRestoresTheCanvasGroup) {
    RectTransform& panel = RectTransform::Create("Panel");
    auto& group = panel.GetGameObject().AddComponent<engine::CanvasGroup>();
    auto& init = panel.GetGameObject().AddComponent<Zarn::SetInitAlpha>();
    init.alpha = 0.3f;
    Frame();
    EXPECT_FLOAT_EQ(group.GetAlpha(), 0.3f) << "on its first frame";
    group.SetAlpha(0.9f);
    panel.GetGameObject().SetActive(false);
    EXPECT_FLOAT_EQ(group.GetAlpha(), 0.3f) << "when switched off";

    // Without a group there is nothing to restore.
    GameObject& bare = GameObject::Create("Bare");
    bare.AddComponent<Zarn::SetInitAlpha>();
    Frame();
    EXPECT_EQ(bare.GetComponent<engine::CanvasGroup>(), nullptr);
}

TEST_F(UIHelpersTest, RectangleTextAddsAnchorsOffsetsAndSize) {
    RectTransform& root = RectTransform::Create("Root");
    root.SetSizeDelta({400, 200});
    RectTransform& bar = RectTransform::Create("Bar", &root);
    bar.SetAnchors({0, 0}, {1, 0});
    bar.SetSizeDelta({-20, 30});
    const std::string text = Zarn::Extensions::ToStringExt(&bar);
    EXPECT_TRUE(text.starts_with("name:Bar(engine::RectTransform), position:")) << text;
    EXPECT_TRUE(text.ends_with(", anchorMax:(1.0, 0.0), anchorMin:(0.0, 0.0), offsetMax:(-10.0, 15.0), "
                               "offsetMin:(10.0, -15.0), sizeDelta:(-20.0, 30.0)"))
        << text;
    EXPECT_EQ(Zarn::Extensions::ToStringExt(static_cast<const RectTransform*>(nullptr)), "null");
}

} // namespace
