#pragma once

#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

/// One textured pass over a width x height target, finished (read back) so the device really ran
/// it: the yardstick against which frame times are judged. The median of several passes, in
/// milliseconds, on the current device.
inline double FullscreenPassMs(int width = 1280, int height = 720, int passes = 20) {
    engine::Image pattern{256, 256, std::vector<std::uint8_t>(256 * 256 * 4)};
    for (std::size_t i = 0; i < pattern.rgba.size(); ++i)
        pattern.rgba[i] = static_cast<std::uint8_t>(i * 7);
    std::shared_ptr<engine::Texture> source = engine::Texture2D::FromImage(pattern);
    auto target = std::make_shared<engine::RenderTexture>(width, height, 0);
    engine::Graphics::Blit(source, target);
    target->ReadPixels();
    std::vector<double> times;
    for (int i = 0; i < passes; ++i) {
        const auto start = std::chrono::steady_clock::now();
        engine::Graphics::Blit(source, target);
        target->ReadPixels();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace bench
