/*
 * Builds one packed pop-up in a headless engine and reports its draw calls as the figure
 * `ui_draw_calls`. The context, clock and engine come up first; the template is then loaded,
 * placed under a fresh canvas, stepped for two frames and rendered once into a texture. The count
 * is read from UIRenderer straight after that render, so nothing else may draw in between.
 */
#include "bench/figure.h"
#include "engine/assets/asset_reader.h"
#include "engine/assets/bundle.h"
#include "engine/assets/scene_template.h"
#include "engine/assets/template_instantiator.h"
#include "engine/render/render_context.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/scene/clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_renderer.h"

#include <stdexcept>
#include <string>

namespace {

const std::string kPrefabBundle = std::string(CW_BUILD_CONTENT_DIR) + "/Linux/ui/prefabs.ab";
constexpr const char* kPopup = "EngineShowcase";

// The showcase's wing-roster pop-up over its dimmed hangar bar, from the packed template as the
// game loads it, laid out on a 1280 x 720 screen: the draw calls of one frame of its canvas.
double PopupDrawCalls() {
    engine::RenderContext context(engine::RenderContextOptions{.width = 1280, .height = 720, .headless = true});
    engine::ManualClock clock;
    engine::Engine runtime(&clock);
    engine::Screen::width = 1280;
    engine::Screen::height = 720;
    const auto bundle = engine::Bundle::Open(kPrefabBundle);
    const auto popup = bundle ? engine::AssetReader::LoadTemplate(*bundle, kPopup) : nullptr;
    // A bundle that did not open leaves `popup` null as well, so this one check covers both
    // failures.
    if (!popup)
        throw std::runtime_error(std::string("the packed content lacks the template ") + kPopup);

    engine::RectTransform& root = engine::RectTransform::Create("Canvas");
    root.GetGameObject().AddComponent<engine::Canvas>();
    root.GetGameObject().AddComponent<engine::CanvasScaler>().screenMatchMode =
        engine::CanvasScaler::ScreenMatchMode::Expand;
    engine::TemplateInstantiator::Instantiate(*popup, &root.GetTransform());
    runtime.RunFrames(2, 1.0 / 60.0);

    // The target has the size given to the context and to Screen above; change the three together.
    auto target = std::make_shared<engine::RenderTexture>(1280, 720);
    engine::UIRenderer::RenderOverlays(target);
    return engine::UIRenderer::DrawCalls();
}

const bench::Figure kPopupDrawCalls("ui_draw_calls", PopupDrawCalls);

} // namespace
