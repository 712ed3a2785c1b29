#include "bench/figure.h"
#include "engine/render/render_context.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_renderer.h"

namespace {

using engine::RectTransform;

RectTransform& Place(RectTransform& parent, float x, float y, float w, float h) {
    RectTransform& rect = RectTransform::Create("Item", &parent);
    rect.SetSizeDelta({w, h});
    rect.SetAnchoredPosition({x, y});
    return rect;
}

// The upgrade pop-up of the look sketch, over a dimmed page: frames and fills from one atlas,
// a rendered plane picture, texts in one font. Draw calls of one frame of its canvas.
double PopupDrawCalls() {
    engine::RenderContext context(engine::RenderContextOptions{.width = 1280, .height = 720, .headless = true});
    engine::ManualClock clock;
    engine::Engine runtime(&clock);
    engine::Screen::width = 1280;
    engine::Screen::height = 720;
    auto atlas = std::make_shared<engine::Texture2D>(64, 64);
    atlas->Apply(false);
    const auto flat = engine::Sprite::Create(atlas, {2, 2, 4, 4});
    const auto frame = engine::Sprite::Create(atlas, {32, 32, 32, 32}, {0.5f, 0.5f}, 100.0f, {8, 8, 8, 8});

    RectTransform& root = RectTransform::Create("Canvas");
    root.GetGameObject().AddComponent<engine::Canvas>();
    root.GetGameObject().AddComponent<engine::CanvasScaler>();
    auto image = [&](RectTransform& parent, float x, float y, float w, float h, bool framed) -> RectTransform& {
        RectTransform& rect = Place(parent, x, y, w, h);
        auto& picture = rect.GetGameObject().AddComponent<engine::UIImage>();
        picture.SetSprite(framed ? frame : flat);
        picture.SetType(framed ? engine::UIImage::Type::Sliced : engine::UIImage::Type::Simple);
        return rect;
    };
    auto text = [&](RectTransform& parent, float x, float y, float w, const char* words) {
        Place(parent, x, y, w, 60).GetGameObject().AddComponent<engine::Text>().SetText(words);
    };
    image(root, 0, 0, 1920, 1080, false);
    RectTransform& popup = image(root, 0, 0, 1200, 720, true);
    text(image(popup, 0, 320, 1200, 80, true), -200, 0, 700, "Upgrade Harrow 7");
    image(popup, 540, 320, 60, 60, false);
    Place(popup, -340, 40, 440, 440).GetGameObject().AddComponent<engine::RawImage>().SetTexture(atlas);
    text(popup, -340, -150, 400, "Blueprints 18 / 15");
    image(popup, -340, -190, 400, 16, false);
    text(popup, 200, 220, 500, "Level 6 -> Level 7");
    for (int i = 0; i < 4; ++i) {
        RectTransform& row = image(popup, 260, 130.0f - 90.0f * i, 560, 72, true);
        text(row, -100, 0, 300, "Armour");
        text(row, 120, 0, 120, "1,480");
        text(row, 230, 0, 80, "+60");
    }
    for (int i = 0; i < 2; ++i)
        text(image(popup, -200.0f + 400.0f * i, -300, 340, 96, true), 0, 0, 300, i == 0 ? "Cancel" : "12,000");

    auto target = std::make_shared<engine::RenderTexture>(1280, 720);
    engine::UIRenderer::RenderOverlays(target);
    return engine::UIRenderer::DrawCalls();
}

const bench::Figure kPopupDrawCalls("ui_draw_calls", PopupDrawCalls);

} // namespace
