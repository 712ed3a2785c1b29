#pragma once

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_context.h"
#include "engine/render/shader.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine::testing {

/// One headless context for the whole test program: device objects cached by the engine
/// (built-in shaders, the white texture) live as long as it does. It is never closed, so the
/// driver stays loaded until exit and its own allocations are not taken for leaks.
inline RenderContext& HeadlessContext() {
    static RenderContext* context = new RenderContext({.width = 160, .height = 120, .headless = true});
    return *context;
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        HeadlessContext();
        Shader::ResetGlobals();
    }
};

/// A square of side `size` facing a camera that looks along +z, wound clockwise from the front.
inline std::shared_ptr<Mesh> Quad(float size = 1.0f) {
    auto mesh = std::make_shared<Mesh>();
    const float h = size * 0.5f;
    mesh->SetVertices({{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}});
    mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    mesh->SetIndices({0, 1, 2, 0, 2, 3});
    return mesh;
}

inline std::shared_ptr<Material> Flat(const Color& color, const char* shader = "Unlit") {
    auto material = std::make_shared<Material>(Shader::Find(shader));
    material->SetMainColor(color);
    return material;
}

constexpr std::uint32_t kRed = 0xFF0000FF;
constexpr std::uint32_t kGreen = 0x00FF00FF;
constexpr std::uint32_t kBlue = 0x0000FFFF;
constexpr std::uint32_t kBlack = 0x000000FF;

} // namespace engine::testing
