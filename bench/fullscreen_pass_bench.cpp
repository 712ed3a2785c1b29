/*
 * Registers the fullscreen pass as a figure, run on a headless context of its own that outlives
 * the pass's textures.
 */
#include "bench/figure.h"
#include "bench/fullscreen_pass.h"
#include "engine/render/render_context.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

double FullscreenPassMs() {
    engine::RenderContext context(engine::RenderContextOptions{.width = kWidth, .height = kHeight, .headless = true});
    return bench::FullscreenPassMs(kWidth, kHeight);
}

const bench::Figure kFullscreenPass("fullscreen_pass_ms", FullscreenPassMs);

} // namespace
