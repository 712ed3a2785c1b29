#pragma once

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_context.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"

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

/// A camera on an object of its own, at a pose.
inline Camera& MakeCamera(Vector3 position = {}, Quaternion rotation = Quaternion::Identity(),
                          const char* name = "Camera") {
    GameObject& object = GameObject::Create(name);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(rotation);
    return object.AddComponent<Camera>();
}

/// A scene with an engine on a manual clock and a screen of the game's usual size; no device.
class CameraSceneTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Screen::width = 1280;
        Screen::height = 720;
    }
};

/// The same with the headless device open, for tests that draw.
class RenderTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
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

/// A flat quad of `size` on an object of its own at `at`, on `layer`.
inline MeshRenderer& MakeQuad(const Color& color, Vector3 at, float size, int layer = 0) {
    GameObject& object = GameObject::Create("Quad");
    object.SetLayer(layer);
    object.GetTransform().SetPosition(at);
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = Quad(size);
    renderer.SetSharedMaterial(Flat(color));
    return renderer;
}

constexpr std::uint32_t kRed = 0xFF0000FF;
constexpr std::uint32_t kGreen = 0x00FF00FF;
constexpr std::uint32_t kBlue = 0x0000FFFF;
constexpr std::uint32_t kBlack = 0x000000FF;

} // namespace engine::testing
