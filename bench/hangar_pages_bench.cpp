#include "bench/figure.h"
#include "bench/game_content.h"
#include "engine/assets/asset_reader.h"
#include "engine/assets/bundle.h"
#include "engine/assets/scene_template.h"
#include "engine/assets/template_instantiator.h"
#include "engine/render/render_context.h"
#include "engine/render/screen.h"
#include "engine/scene/clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const std::string kPrefabBundle = std::string(CW_BUILD_CONTENT_DIR) + "/Linux/ui/prefabs.ab";
constexpr const char* kPages[] = {"MainPage",      "PopPage_PlaneInfo",     "PopPage_PlaneSell",   "CloseUpPage",
                                  "PopPage_Store", "PopPage_EquipmentPage", "PopPage_PlaneCharDev"};

// The first opening of each hangar, store and laboratory page, from its packed template as the game loads it: reading
// the template, building its objects and bindings under the canvas, the sprites and texts they
// load, and the page's first frame, with nothing drawn. Milliseconds per page, in the order above.
const std::vector<double>& FirstOpenings() {
    static std::vector<double> samples;
    if (!samples.empty())
        return samples;
    engine::RenderContext context(engine::RenderContextOptions{.width = 1280, .height = 720, .headless = true});
    engine::ManualClock clock;
    engine::Engine runtime(&clock);
    engine::Screen::width = 1280;
    engine::Screen::height = 720;
    const bench::GameContent game(runtime);
    const auto bundle = engine::Bundle::Open(kPrefabBundle);
    if (!bundle)
        throw std::runtime_error("the packed content lacks " + kPrefabBundle);
    engine::RectTransform& root = engine::RectTransform::Create("Canvas");
    root.GetGameObject().AddComponent<engine::Canvas>();
    root.GetGameObject().AddComponent<engine::CanvasScaler>().screenMatchMode =
        engine::CanvasScaler::ScreenMatchMode::Expand;
    // The hangar opens after the login scene has shown its pages, so the fonts and text caches are
    // warm: a page of the login comes first and is not counted.
    if (const auto warm = engine::AssetReader::LoadTemplate(*bundle, "ConfirmPage"))
        engine::TemplateInstantiator::Instantiate(*warm, &root.GetTransform());
    runtime.RunFrames(1, 1.0 / 60.0);
    for (const char* name : kPages) {
        const auto start = std::chrono::steady_clock::now();
        const auto page = engine::AssetReader::LoadTemplate(*bundle, name);
        if (!page)
            throw std::runtime_error(std::string("the packed content lacks the template ") + name);
        engine::TemplateInstantiator::Instantiate(*page, &root.GetTransform());
        runtime.RunFrames(1, 1.0 / 60.0);
        samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return samples;
}

double MedianOpening() {
    std::vector<double> sorted = FirstOpenings();
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    return n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
}

double SlowestOpening() {
    const auto& samples = FirstOpenings();
    return *std::max_element(samples.begin(), samples.end());
}

const bench::Figure kPageOpen("page_open_ms", MedianOpening);
const bench::Figure kPageOpenMax("page_open_max_ms", SlowestOpening);

} // namespace
