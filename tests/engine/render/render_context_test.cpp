#include "engine/render/render_context.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SoftwareDevice, TheSoftwareRasterisersAreKnownByTheirDriversNames) {
    for (const char* name :
         {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Google SwiftShader", "Software Rasterizer", "Mesa swrast"})
        EXPECT_TRUE(RenderContext::IsSoftwareDevice(name)) << name;
    for (const char* name : {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "AMD Radeon RX 6600 (radeonsi, navi23)",
                             "NVIDIA GeForce RTX 3060/PCIe/SSE2", ""})
        EXPECT_FALSE(RenderContext::IsSoftwareDevice(name)) << name;
}

// The game's 1280 x 720 on a 1024 x 768 desktop opens at 1024 x 576, and fits the height of a
// short wide one; a window that fits keeps its size.
TEST(WindowFit, AWindowNeverOpensLargerThanTheDesktopAndKeepsItsShape) {
    using Size = RenderContext::WindowSize;
    EXPECT_EQ(RenderContext::FitWindow({1280, 720}, {1024, 768}), (Size{1024, 576}));
    EXPECT_EQ(RenderContext::FitWindow({1280, 720}, {2560, 1040}), (Size{1280, 720}));
    EXPECT_EQ(RenderContext::FitWindow({1920, 1080}, {2560, 1040}), (Size{1848, 1040}));
    EXPECT_EQ(RenderContext::FitWindow({1280, 720}, {0, 0}), (Size{1280, 720})) << "a desktop that tells nothing";
}

} // namespace
} // namespace engine
