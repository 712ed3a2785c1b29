#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/look/fill_height.h"
#include "game/ui/look/page_fit.h"
#include "game/ui/look/pop_backdrop.h"
#include "tests/engine/ui/ui_fixture.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

using engine::RectTransform;
using engine::Vector2;

/// The pages' canvas as the game makes it: 1080 units high down to 4:3.
class PageFitTest : public engine::testing::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        engine::Canvas& canvas = MakeCanvas();
        auto* scaler = canvas.GetGameObject().GetComponent<engine::CanvasScaler>();
        scaler->referenceResolution = {1440.0f, 1080.0f};
        scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
        root = &canvas.GetRectTransform();
    }

    static RectTransform& Stretched(RectTransform& parent, const char* name) {
        RectTransform& rect = RectTransform::Create(name, &parent);
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        return rect;
    }

    /// A page; with a panel width, a pop-up whose frame holds a backdrop and a panel that wide,
    /// and with a side width, an arrow that wide held at the page's left edge beside it.
    static RectTransform& Page(RectTransform& parent, float panelWidth, float side = 0.0f) {
        RectTransform& page = Stretched(parent, "Page");
        page.GetGameObject().SetActive(false);
        if (panelWidth > 0.0f) {
            RectTransform& frame = Stretched(page, "Frame");
            Add<PopBackdrop>(Stretched(frame, "Backdrop"));
            Child(frame, "Panel", {0.0f, 0.0f}, {panelWidth, 640.0f});
        }
        if (side > 0.0f) {
            RectTransform& arrow = Child(page, "Arrow", {0.0f, 0.0f}, {side, 120.0f});
            arrow.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
            arrow.SetPivot({0.0f, 0.5f});
        }
        Add<PageFit>(page);
        page.GetGameObject().SetActive(true);
        return page;
    }

    static void Layout() { engine::Canvas::ForceUpdateCanvases(); }

    RectTransform* root = nullptr;
};

// A page is shrunk only as far as its layout needs on the canvas it has, and still covers it:
// a narrow pop-up keeps its size at 4:3, a wide one, one with arrows beside it or a full page is
// shrunk to the canvas.
TEST_F(PageFitTest, APageShrinksOnlyAsFarAsItsLayoutNeeds) {
    struct Case {
        int screenWidth, screenHeight;
        float panelWidth, side;
        float scale;
    };
    for (const Case& c : {Case{1024, 768, 1040.0f, 0.0f, 1.0f}, Case{1024, 768, 1760.0f, 0.0f, 1440.0f / 1840.0f},
                          Case{1024, 768, 1040.0f, 112.0f, 1.0f}, Case{1024, 768, 1280.0f, 112.0f, 1440.0f / 1584.0f},
                          Case{1024, 768, 0.0f, 0.0f, 1440.0f / 1920.0f}, Case{1280, 720, 1760.0f, 0.0f, 1.0f},
                          Case{1280, 720, 0.0f, 0.0f, 1.0f}, Case{2560, 1080, 0.0f, 0.0f, 1.0f}}) {
        SetScreen(c.screenWidth, c.screenHeight);
        Layout();
        RectTransform& page = Page(*root, c.panelWidth, c.side);
        Layout();
        const float scale = page.GetTransform().GetLocalScale().x;
        EXPECT_NEAR(scale, c.scale, 1e-4f) << c.screenWidth << " panel " << c.panelWidth;
        const Vector2 canvas = root->GetRect().Size();
        EXPECT_NEAR(page.GetRect().width * scale, canvas.x, 0.5f) << c.screenWidth << " panel " << c.panelWidth;
        EXPECT_NEAR(page.GetRect().height * scale, canvas.y, 0.5f) << c.screenWidth << " panel " << c.panelWidth;
        engine::Object::DestroyImmediate(&page.GetGameObject());
    }
}

// The window's shape changes under a shown page; a page inside another is fitted with it alone.
TEST_F(PageFitTest, APageFollowsTheWindowAndAPageInsideItIsLeftAlone) {
    SetScreen(1280, 720);
    Layout();
    RectTransform& outer = Page(*root, 0.0f);
    Layout();
    RectTransform& inner = Page(outer, 0.0f);
    Layout();
    EXPECT_FLOAT_EQ(outer.GetTransform().GetLocalScale().x, 1.0f);

    SetScreen(1024, 768);
    Layout();
    EXPECT_NEAR(outer.GetTransform().GetLocalScale().x, 0.75f, 1e-4f);
    EXPECT_NEAR(outer.GetRect().width, 1920.0f, 0.5f);
    EXPECT_FLOAT_EQ(inner.GetTransform().GetLocalScale().x, 1.0f);
    EXPECT_NEAR(inner.GetRect().width, 1920.0f, 0.5f);

    SetScreen(1920, 1080);
    Layout();
    EXPECT_FLOAT_EQ(outer.GetTransform().GetLocalScale().x, 1.0f);
    EXPECT_NEAR(outer.GetRect().width, 1920.0f, 0.5f);
}

// A part laid out 700 high under a page: at 16:9 it keeps its size; at 4:3 the page has 1440 units
// of height and the part grows up to its cap, covering its place still; back at 16:9 it shrinks.
TEST_F(PageFitTest, APartGrowsIntoATallerPageUpToItsCapAndBack) {
    SetScreen(1280, 720);
    Layout();
    RectTransform& page = Page(*root, 0.0f);
    RectTransform& lower = Stretched(page, "Lower");
    lower.SetSizeDelta({0.0f, -380.0f});
    RectTransform& fill = Stretched(lower, "Fill");
    fill.GetGameObject().SetActive(false);
    Add<FillHeight>(fill).height = 700.0f;
    fill.GetGameObject().SetActive(true);
    Layout();
    EXPECT_FLOAT_EQ(fill.GetTransform().GetLocalScale().x, 1.0f) << "700 units of room";

    struct Case {
        int width, height;
        float scale;
    };
    for (const Case& c : {Case{1024, 768, 1.35f}, Case{1280, 1024, 1.35f}, Case{1920, 1080, 1.0f}}) {
        SetScreen(c.width, c.height);
        Layout();
        const float scale = fill.GetTransform().GetLocalScale().x;
        EXPECT_NEAR(scale, c.scale, 1e-4f) << c.width << "x" << c.height;
        EXPECT_NEAR(fill.GetRect().width * scale, lower.GetRect().width, 0.5f) << c.width << "x" << c.height;
        EXPECT_NEAR(fill.GetRect().height * scale, lower.GetRect().height, 0.5f) << c.width << "x" << c.height;
    }
    // Between its own height and the cap it fills the place exactly.
    FillHeight& part = *fill.GetGameObject().GetComponent<FillHeight>();
    EXPECT_FLOAT_EQ(part.ScaleFor(840.0f), 1.2f);
    EXPECT_FLOAT_EQ(part.ScaleFor(600.0f), 1.0f);
}

} // namespace
} // namespace Zarn
