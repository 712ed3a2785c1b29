#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_renderer.h"
#include "tests/engine/ui/ui_fixture.h"

#include <filesystem>

namespace engine::testing {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr Color kInk{0x0A / 255.0f, 0x12 / 255.0f, 0x20 / 255.0f, 1};
constexpr Color kPanel{0x13 / 255.0f, 0x21 / 255.0f, 0x3A / 255.0f, 1};
constexpr Color kLine{0x34 / 255.0f, 0x50 / 255.0f, 0x7C / 255.0f, 1};
constexpr Color kCyan{0x3C / 255.0f, 0xC8 / 255.0f, 0xFF / 255.0f, 1};
constexpr Color kText{0xEE / 255.0f, 0xF4 / 255.0f, 0xFF / 255.0f, 1};

/// A 64 × 64 atlas: a white pixel block at the bottom left for flat fills, and at the top
/// right a 32 × 32 frame: a 4-pixel line round a dark middle.
std::shared_ptr<Texture2D> MakeAtlas() {
    auto atlas = std::make_shared<Texture2D>(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            Color c = Color::Clear();
            if (x < 8 && y >= 56)
                c = Color::White(); // rows from the top: this is the bottom-left corner
            if (x >= 32 && y < 32) {
                const int fx = x - 32, fy = y;
                const bool edge = fx < 4 || fx >= 28 || fy < 4 || fy >= 28;
                c = edge ? kLine : kPanel;
            }
            atlas->SetPixel(x, y, c);
        }
    }
    atlas->Apply(false);
    return atlas;
}

class UIDrawingTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        SetScreen(kWidth, kHeight);
        atlas = MakeAtlas();
        // The middle of the white block, so that filtering never reaches the clear pixels round it.
        white = Sprite::Create(atlas, Rect{2, 2, 4, 4}, {0.5f, 0.5f}, 100.0f, Vector4{});
        frame = Sprite::Create(atlas, Rect{32, 32, 32, 32}, {0.5f, 0.5f}, 100.0f, Vector4{8, 8, 8, 8});
        camera = &GameObject::Create("Camera").AddComponent<Camera>();
        camera->targetTexture = std::make_shared<RenderTexture>(kWidth, kHeight);
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color::Black();
    }
    void TearDown() override { UITest::TearDown(); }

    UIImage& Flat(RectTransform& parent, const char* name, Vector2 at, Vector2 size, Color color) {
        UIImage& image = Add<UIImage>(Child(parent, name, at, size));
        image.SetSprite(white);
        image.SetColor(color);
        return image;
    }
    UIImage& Framed(RectTransform& parent, const char* name, Vector2 at, Vector2 size) {
        UIImage& image = Add<UIImage>(Child(parent, name, at, size));
        image.SetSprite(frame);
        image.SetType(UIImage::Type::Sliced);
        image.SetPixelsPerUnitMultiplier(0.25f); // a 32-unit border with a 16-unit line
        return image;
    }
    Text& Label(RectTransform& parent, const char* name, Vector2 at, Vector2 size, std::string text, int fontSize) {
        Text& label = Add<Text>(Child(parent, name, at, size));
        label.SetText(std::move(text));
        label.SetFontSize(fontSize);
        label.SetColor(kText);
        label.SetAlignment(TextAnchor::MiddleLeft);
        return label;
    }

    Image Draw() {
        Graphics::RenderFrame();
        SetScreen(kWidth, kHeight); // the frame read the window's size back
        UIRenderer::RenderOverlays(camera->targetTexture);
        return camera->targetTexture->ReadPixels();
    }
    /// The screen pixel under a canvas point (1920 × 1080 units, centre origin).
    static std::uint32_t At(const Image& image, Vector2 canvasPoint) {
        const float scale = static_cast<float>(kWidth) / 1920.0f;
        const int x = static_cast<int>((960.0f + canvasPoint.x) * scale);
        const int y = static_cast<int>((540.0f - canvasPoint.y) * scale); // rows from the top
        return image.Pixel(x, y);
    }

    Camera* camera = nullptr;
    std::shared_ptr<Texture2D> atlas;
    std::shared_ptr<Sprite> white;
    std::shared_ptr<Sprite> frame;
};

TEST_F(UIDrawingTest, PopupOfAtlasFramesAndTextsTakesFewDraws) {
    Canvas& canvas = MakeCanvas();
    RectTransform& root = canvas.GetRectTransform();
    Flat(root, "Dim", {0, 0}, {1920, 1080}, {0, 0, 0, 0.6f});
    RectTransform& popup = Framed(root, "Popup", {0, 0}, {1200, 720}).GetRectTransform();
    Framed(popup, "Header", {0, 320}, {1200, 80});
    Label(popup, "Title", {-200, 320}, {700, 60}, "Upgrade Harrow 7", 34);
    Flat(popup, "Close", {540, 320}, {60, 60}, kText);
    auto& picture = Add<RawImage>(Child(popup, "Picture", {-340, 40}, {440, 440}));
    picture.SetTexture(Texture2D::White());
    Label(popup, "Blueprints", {-340, -150}, {400, 40}, "Blueprints 18 / 15", 24);
    UIImage& bar = Flat(popup, "Bar", {-340, -190}, {400, 16}, kCyan);
    bar.SetType(UIImage::Type::Filled);
    bar.SetFillMethod(UIImage::FillMethod::Horizontal);
    Label(popup, "Level", {200, 220}, {500, 50}, "Level 6  →  Level 7", 34);
    const char* rows[] = {"Armour", "Cannon damage", "Missile damage", "Top speed"};
    for (int i = 0; i < 4; ++i) {
        RectTransform& row = Framed(popup, "Row", {260, 130.0f - 90.0f * i}, {560, 72}).GetRectTransform();
        Label(row, "Name", {-100, 0}, {300, 60}, rows[i], 28);
        Label(row, "Value", {120, 0}, {120, 60}, "1,480", 28);
        Label(row, "Gain", {230, 0}, {80, 60}, "+60", 28);
    }
    for (int i = 0; i < 2; ++i) {
        RectTransform& button = Framed(popup, "Button", {-200.0f + 400.0f * i, -300}, {340, 96}).GetRectTransform();
        Label(button, "Label", {0, 0}, {300, 80}, i == 0 ? "Cancel" : "12,000", 34);
    }
    Draw();
    const int drawCalls = UIRenderer::DrawCalls();
    RecordProperty("ui_draw_calls", drawCalls);
    EXPECT_LE(drawCalls, 12);
    // Frames of one atlas join across the rows; texts of one font join across them too.
    int graphics = 0;
    for (const UIBatch& batch : canvas.BuildBatches())
        graphics += batch.graphics;
    EXPECT_EQ(graphics, 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 4 * 4 + 2 * 2);
}

TEST_F(UIDrawingTest, RectangleAndStencilMasksClipTheirChildren) {
    Canvas& canvas = MakeCanvas();
    RectTransform& root = canvas.GetRectTransform();
    // Left: a wide red bar in a narrow rectangle mask.
    RectTransform& viewport = RectTransform::Create("Viewport", &root);
    viewport.SetSizeDelta({200, 200});
    viewport.SetAnchoredPosition({-400, 0});
    Add<RectMask2D>(viewport);
    Flat(viewport, "Wide", {0, 0}, {800, 100}, Color::Red());
    // Right: a stencil mask whose graphic is hidden, over a green child larger than it.
    UIImage& shape = Flat(root, "Shape", {400, 0}, {200, 200}, Color::White());
    Add<Mask>(shape.GetRectTransform()).SetShowMaskGraphic(false);
    Flat(shape.GetRectTransform(), "Inside", {0, 0}, {600, 100}, Color::Green());
    // Drawn after the mask, outside it: unclipped.
    Flat(root, "After", {0, -300}, {100, 100}, Color::Blue());

    const Image image = Draw();
    EXPECT_EQ(At(image, {-400, 0}), kRed);
    EXPECT_EQ(At(image, {-250, 0}), kBlack); // past the viewport's right edge
    EXPECT_EQ(At(image, {400, 0}), kGreen);
    EXPECT_EQ(At(image, {400, 80}), kBlack); // inside the mask, above the child: hidden graphic
    EXPECT_EQ(At(image, {600, 0}), kBlack);  // the child beyond the mask
    EXPECT_EQ(At(image, {0, -300}), kBlue);
}

TEST_F(UIDrawingTest, PanelWithSlicedFrameFilledBarAndText) {
    Canvas& canvas = MakeCanvas();
    RectTransform& root = canvas.GetRectTransform();
    Flat(root, "Background", {0, 0}, {1920, 1080}, kInk);
    RectTransform& panel = Framed(root, "Panel", {0, 0}, {1100, 560}).GetRectTransform();
    Label(panel, "Title", {0, 180}, {960, 80}, "Hangar power", 60);
    Label(panel, "Body", {0, 60}, {960, 80}, "机库 · Armour <color=#80FF00>+60</color>", 42);
    Flat(panel, "Track", {0, -120}, {960, 32}, kLine);
    UIImage& bar = Flat(panel, "Bar", {0, -120}, {960, 32}, kCyan);
    bar.SetType(UIImage::Type::Filled);
    bar.SetFillMethod(UIImage::FillMethod::Horizontal);
    bar.SetFillAmount(0.65f);

    const Image image = Draw();
    const auto shots = std::filesystem::path(CW_SOURCE_DIR) / "build/shots";
    std::filesystem::create_directories(shots);
    image.SavePng((shots / "ui_panel.png").string());

    const auto rgb = [](Color c) {
        return (static_cast<std::uint32_t>(c.r * 255 + 0.5f) << 24) |
               (static_cast<std::uint32_t>(c.g * 255 + 0.5f) << 16) |
               (static_cast<std::uint32_t>(c.b * 255 + 0.5f) << 8) | 0xFF;
    };
    EXPECT_EQ(At(image, {-400, -120}), rgb(kCyan)); // the filled part
    EXPECT_EQ(At(image, {400, -120}), rgb(kLine));  // the track past 65 %
    EXPECT_EQ(At(image, {0, -220}), rgb(kPanel));   // the frame's stretched middle
    EXPECT_EQ(At(image, {-542, 0}), rgb(kLine));    // its left line, 16 units wide at any size
    EXPECT_EQ(At(image, {-800, 0}), rgb(kInk));
}

TEST_F(UIDrawingTest, ALabelLaidOutAgainForANewColourDrawsTheGlyphsItAddedAfterTheAtlasWasCleared) {
    // The atlas is cleared; a new label takes the first places in it, then a label that only
    // changed its colour lays its glyphs out again behind them. It keeps its texture, so its
    // glyphs must reach the device all the same: it draws as a label made now would.
    Canvas& canvas = MakeCanvas();
    RectTransform& root = canvas.GetRectTransform();
    Text& recoloured = Label(root, "Recoloured", {-300, 150}, {900, 120}, "Quartz Wyvern 7", 60);
    Draw();
    Font::Default()->Atlas().Clear();
    Label(root, "Other", {-300, -300}, {900, 120}, "bdfhkmsu", 60);
    recoloured.SetColor(kCyan);
    const Image after = Draw();
    Label(root, "Fresh", {-300, -150}, {900, 120}, "Quartz Wyvern 7", 60).SetColor(kCyan);
    const Image fresh = Draw();

    // 300 canvas units are 100 pixels at this size.
    int lit = 0;
    for (int y = 110; y < 150; ++y) {
        for (int x = 60; x < 380; ++x) {
            ASSERT_EQ(after.Pixel(x, y), fresh.Pixel(x, y + 100)) << "at " << x << ", " << y;
            lit += (after.Pixel(x, y) >> 16 & 0xFF) > 128 ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 50) << "the label drew its glyphs";
}

} // namespace
} // namespace engine::testing
