/*
 * Checks that software rasterisers are told from graphics hardware by the driver's name alone,
 * without opening a context.
 */
#include "engine/render/render_context.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SoftwareDevice, TheSoftwareRasterisersAreKnownByTheirDriversNames) {
    for (const char* name :
         {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Google SwiftShader", "Software Rasterizer", "Mesa swrast"})
        EXPECT_TRUE(RenderContext::IsSoftwareDevice(name)) << name;
    // "Mesa" also occurs among the software names, so that word must not decide; an empty name
    // counts as hardware.
    for (const char* name : {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "AMD Radeon RX 6600 (radeonsi, navi23)",
                             "NVIDIA GeForce RTX 3060/PCIe/SSE2", ""})
        EXPECT_FALSE(RenderContext::IsSoftwareDevice(name)) << name;
}

} // namespace
} // namespace engine
