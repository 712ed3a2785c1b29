/*
 * Renders a small landscape of lit, vertex-coloured solids under fog into a texture, saves it as a
 * picture and checks a few pixels. Each solid is built from a bare list of triangle corners,
 * placed on an object of its own and given one shared material, so its colour is passed in through
 * the mesh alone. The camera clears to the fog colour, which lets distant ground run into the sky
 * without a visible line.
 */
#include "engine/render/graphics.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_texture.h"

#include <filesystem>

namespace engine::testing {
namespace {

// Flat-shaded convex solid from triangles given in any winding: each is turned to face outwards.
std::shared_ptr<Mesh> Solid(const std::vector<Vector3>& corners, const Color& color) {
    // The mean must lie on the inner side of each face, because the winding test measures from it.
    // A corner counts as often as it is listed.
    Vector3 centre{};
    for (const Vector3& c : corners)
        centre += c / static_cast<float>(corners.size());
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> indices;
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        Vector3 a = corners[i], b = corners[i + 1], c = corners[i + 2];
        const Vector3 n = Vector3::Cross(b - a, c - a);
        // The cross product points out of the side that is wound clockwise. A negative result
        // means that side looks towards the centre, so two corners are swapped; zero keeps the
        // order as given.
        if (Vector3::Dot(n, a - centre) < 0)
            std::swap(b, c);
        for (const Vector3& v : {a, b, c}) {
            // Triangles never share vertices, which keeps normals from being averaged across an
            // edge.
            indices.push_back(static_cast<std::uint32_t>(vertices.size()));
            vertices.push_back(v);
        }
    }
    auto mesh = std::make_shared<Mesh>();
    // The colours take their count from the vertices, so this has to run before those are moved
    // into the mesh.
    mesh->SetColors(std::vector<Color>(vertices.size(), color));
    mesh->SetVertices(std::move(vertices));
    mesh->SetIndices(std::move(indices));
    mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<Mesh> Pyramid(float w, float h, const Color& color) {
    const Vector3 p[] = {{-w, 0, -w}, {w, 0, -w}, {w, 0, w}, {-w, 0, w}, {0, h, 0}};
    return Solid(
        {p[0], p[1], p[4], p[1], p[2], p[4], p[2], p[3], p[4], p[3], p[0], p[4], p[0], p[1], p[2], p[0], p[2], p[3]},
        color);
}

TEST_F(RenderTest, LitLowPolySceneWithFogMatchesTheHorizon) {
    RenderSettings::fogStart = 300;
    RenderSettings::fogEnd = 2600;
    RenderSettings::Apply();
    Camera& camera = MakeCamera({0, 60, -220}, Quaternion::Euler(8, 0, 0));
    camera.targetTexture = std::make_shared<RenderTexture>(640, 360);
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = RenderSettings::fogColor;

    auto lit = std::make_shared<Material>(Shader::Find("Lit"));
    auto add = [&](std::shared_ptr<Mesh> mesh, const Vector3& at, float yaw) {
        GameObject& object = GameObject::Create("Solid");
        object.GetTransform().SetPosition(at);
        object.GetTransform().SetRotation(Quaternion::Euler(0, yaw, 0));
        MeshRenderer& r = object.AddComponent<MeshRenderer>();
        r.mesh = std::move(mesh);
        r.SetSharedMaterial(lit);
    };
    const float g = 4000;
    // The last three corners form a triangle of no area that only pulls the mean down: three of
    // nine corners at -1 put it at y = -1/3. Both ground triangles are listed facing down, and
    // measured from that point they get turned to face up. With the mean at 0 the product would be
    // zero and they would stay as listed.
    add(Solid({{-g, 0, -g},
               {g, 0, -g},
               {g, 0, g},
               {-g, 0, -g},
               {g, 0, g},
               {-g, 0, g},
               {0, -1, 0},
               {0, -1, 0},
               {0, -1, 0}},
              {0.36f, 0.62f, 0.30f, 1}),
        {}, 0);
    for (int i = 0; i < 14; ++i) {
        const float x = static_cast<float>((i * 137) % 900 - 450), z = static_cast<float>(100 + i * 160);
        add(Pyramid(40 + (i % 3) * 25, 90 + (i % 4) * 60, {0.75f, 0.68f, 0.55f, 1}), {x, 0, z}, i * 23.0f);
    }
    add(Pyramid(30, 40, {0.85f, 0.25f, 0.2f, 1}), {0, 20, -60}, 45);

    Graphics::RenderFrame();
    const Image image = camera.targetTexture->ReadPixels();
    const auto shots = std::filesystem::path(CW_SOURCE_DIR) / "build/shots";
    image.SavePng((shots / "render_lit_scene.png").string());

    // The sky is the fog colour, and far ground fades into it.
    const std::uint32_t sky = image.Pixel(320, 5);
    const auto near = image.Pixel(40, 350), far = image.Pixel(40, 150);
    const Color fog = RenderSettings::fogColor;
    EXPECT_NEAR(static_cast<float>(sky >> 24), fog.r * 255, 1.0f);
    EXPECT_NEAR(static_cast<float>((sky >> 16) & 0xFF), fog.g * 255, 1.0f);
    EXPECT_NEAR(static_cast<float>((sky >> 8) & 0xFF), fog.b * 255, 1.0f);
    EXPECT_NE(near, far);
    EXPECT_GT(Graphics::DrawCalls(), 10);
}

} // namespace
} // namespace engine::testing
