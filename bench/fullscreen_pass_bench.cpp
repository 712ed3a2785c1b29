#include "bench/figure.h"
#include "engine/render/graphics.h"
#include "engine/render/render_context.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kPasses = 20;

// One textured pass over a 1280 x 720 target, finished (read back) so the device really ran
// it: the yardstick against which frame times are judged. The median of several passes.
double FullscreenPassMs() {
    engine::RenderContext context(engine::RenderContextOptions{.width = kWidth, .height = kHeight, .headless = true});
    engine::Image pattern{256, 256, std::vector<std::uint8_t>(256 * 256 * 4)};
    for (std::size_t i = 0; i < pattern.rgba.size(); ++i)
        pattern.rgba[i] = static_cast<std::uint8_t>(i * 7);
    std::shared_ptr<engine::Texture> source = engine::Texture2D::FromImage(pattern);
    auto target = std::make_shared<engine::RenderTexture>(kWidth, kHeight, 0);
    engine::Graphics::Blit(source, target);
    target->ReadPixels();
    std::vector<double> times;
    for (int i = 0; i < kPasses; ++i) {
        const auto start = std::chrono::steady_clock::now();
        engine::Graphics::Blit(source, target);
        target->ReadPixels();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

const bench::Figure kFullscreenPass("fullscreen_pass_ms", FullscreenPassMs);

} // namespace
