/*
 * Times two parts of rendering: a whole drawn frame of the demo scene, and culling alone over a
 * grid of renderers. Both build their own engine and scene untimed, then pass the repeated step to
 * MedianMs.
 */
#include "bench/figure.h"
#include "engine/app/demo_scene.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_context.h"
#include "engine/scene/clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

constexpr int kFrames = 20;
constexpr int kRenderers = 1000;

// The median keeps a few slow runs from swaying the result. It needs at least one run; with 20 it
// takes index 10, the upper of the two middle times.
template <typename F>
double MedianMs(int runs, F&& run) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// One whole frame of the first scene at 1280 x 720 through the frame loop's drawing stage, read
// back so that the device really finished it.
double DemoFrameMs() {
    engine::RenderContext context(engine::RenderContextOptions{.width = 1280, .height = 720, .headless = true});
    engine::ManualClock clock;
    engine::Engine engine(&clock);
    engine::FrameRenderer drawing(engine);
    engine::DemoScene::Build();
    // Two untimed frames keep the scene's first-frame work out of the samples.
    engine.RunFrames(2, 1.0 / 60);
    return MedianMs(kFrames, [&] {
        // A request covers only the next frame, so it is made anew in every run; the image itself
        // is discarded.
        drawing.CaptureNextFrame([](const engine::Image&) {});
        engine.RunFrames(1, 1.0 / 60);
    });
}

// Culling a thousand renderers against one camera on a frame that is not drawn, as walks run.
double CullThousandUs() {
    engine::ManualClock clock;
    engine::Engine engine(&clock);
    engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices({{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}});
    for (int i = 0; i < kRenderers; ++i) {
        engine::GameObject& object = engine::GameObject::Create("Box");
        // Lays the boxes out in rows of 40, 50 units apart: box 45 is in column 5 of row 1, at x
        // -750 and z 50.
        object.GetTransform().SetPosition({static_cast<float>(i % 40 - 20) * 50, 0, static_cast<float>(i / 40) * 50});
        object.AddComponent<engine::MeshRenderer>().mesh = mesh;
    }
    return 1000.0 * MedianMs(kFrames, [] { engine::Graphics::Cull(); });
}

const bench::Figure kDemoFrame("demo_scene_frame_ms", DemoFrameMs);
const bench::Figure kCullThousand("cull_1000_renderers_us", CullThousandUs);

} // namespace
