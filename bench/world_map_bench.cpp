/*
 * Times two things on the world map built from the packed map data: drawing a frame, and finding
 * the region under a tap. Both benchmarks start an engine of their own, apply the project layers,
 * build the map and then position it through MapMgr, in that order. Setup and the first frames
 * stay outside the timed loops, and each figure is the median of its samples.
 */
#include "bench/figure.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/render_context.h"
#include "engine/scene/clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/scene/project_layers.h"
#include "game/world/territory/map/map_data.h"
#include "game/world/territory/map/map_mgr.h"
#include "game/world/territory/map/map_mgr_interaction.h"
#include "game/world/territory/map/world_map_builder.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kFrames = 20;
constexpr int kTaps = 2000;

std::shared_ptr<const Meridane::WorldMapData> CurrentMap() {
    const std::filesystem::path path = std::filesystem::path(CW_BUILD_CONTENT_DIR) / "config/WorldMapData.json";
    // There is no check for a failed open: the text is then empty and goes to Parse like any
    // other, whose error would be thrown with the path.
    std::ifstream file(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::string error;
    auto data = Meridane::WorldMapData::Parse(text, error);
    if (!data)
        throw std::runtime_error(path.string() + ": " + error);
    return data;
}

// Takes its own copy, so sorting leaves the caller's samples in order. `times` must not be empty.
// With an even count this is the upper of the two middle values: index 10 of 20 frames, index 1000
// of 2000 taps.
double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// One drawn frame of the whole current map zoomed out, at 1280 x 720, read back so that the
// device really finished it.
double WorldMapFrameMs() {
    engine::RenderContext context(engine::RenderContextOptions{.width = 1280, .height = 720, .headless = true});
    engine::ManualClock clock;
    engine::Engine engine(&clock);
    engine::FrameRenderer drawing(engine);
    Zarn::ProjectLayers::Apply();
    Zarn::WorldMapBuilder::Build("WorldMap", CurrentMap());
    Zarn::MapMgr& map = *Zarn::MapMgr::Inst();
    map.Interaction()->CenterMap();
    map.SetChildVisible(!map.IsOverView());
    engine.RunFrames(2, 1.0 / 60);
    std::vector<double> times;
    for (int i = 0; i < kFrames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        // The capture has to be requested before the frame runs, as it applies to the next one.
        // The image is ignored; only the time spent getting it counts.
        drawing.CaptureNextFrame([](const engine::Image&) {});
        engine.RunFrames(1, 1.0 / 60);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return Median(times);
}

// Picking the region under a tap on the map zoomed in, over taps spread across the screen.
double WorldMapTapUs() {
    engine::ManualClock clock;
    engine::Engine engine(&clock);
    Zarn::ProjectLayers::Apply();
    Zarn::WorldMapBuilder::Build("WorldMap", CurrentMap());
    Zarn::MapMgr& map = *Zarn::MapMgr::Inst();
    map.CenterCountry(2303, 1);
    map.SetChildVisible(true);
    engine.RunFrames(1, 1.0 / 60);
    Zarn::MapMgrInteraction& interaction = *map.Interaction();
    std::vector<double> times;
    std::int32_t found = 0;
    for (int i = 0; i < kTaps; ++i) {
        // The steps 97 and 53 share no factor with 1280 and 720, so the taps scatter instead of
        // forming a line, and no point repeats within 2000 taps. Tap 14, for example, lands at
        // (78, 22).
        const engine::Vector2 at{static_cast<float>((i * 97) % 1280), static_cast<float>((i * 53) % 720)};
        const auto start = std::chrono::steady_clock::now();
        found += interaction.RegionUnder(at) != 0 ? 1 : 0;
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    // Guards the figure: if every tap missed, the median would only time misses.
    if (found == 0)
        throw std::runtime_error("no tap found a region");
    return Median(times);
}

const bench::Figure kWorldMapFrame("world_map_frame_ms", WorldMapFrameMs);
const bench::Figure kWorldMapTap("world_map_tap_us", WorldMapTapUs);

} // namespace
