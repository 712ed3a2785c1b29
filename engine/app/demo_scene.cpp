/*
 * Builds a simple landscape with fog, a camera and a procedurally made ground. Height is the
 * single source of the terrain's shape: GroundMesh samples it at the grid corners, then colours
 * each triangle by its mean height and slope. Build sets the fog, places the camera and hangs the
 * mesh on a new object. Fog and background use the same colour, so distant ground fades into the
 * sky with no visible edge.
 */
#include "engine/app/demo_scene.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/shader.h"
#include "engine/scene/game_object.h"

#include <cmath>
#include <vector>

namespace engine {

namespace {

// A bell-shaped bump centred at (x, z). The radius is where it has dropped to about 37% of its
// height, not where it ends.
struct Hill {
    float x;
    float z;
    float radius;
    float height;
};

constexpr Hill kHills[] = {
    {-1500.0f, 1800.0f, 900.0f, 420.0f},   {1400.0f, 3200.0f, 1300.0f, 780.0f}, {-300.0f, 7200.0f, 2400.0f, 1500.0f},
    {-4600.0f, 5200.0f, 2000.0f, 1000.0f}, {3800.0f, 800.0f, 800.0f, 300.0f},   {5600.0f, 7800.0f, 2600.0f, 1200.0f},
};

// The ground is a square grid around the view, reaching past the end of the fog.
constexpr float kGroundCentreZ = 8000.0f;
// The grid spans x from -16000 to 16000 and z from -8000 to 24000. Moving the camera or the fog's
// end means checking that the edges still lie beyond the fog.
constexpr float kGroundHalfSize = 16000.0f;
constexpr int kGroundCells = 96;

constexpr Color kGrass{0.36f, 0.56f, 0.28f, 1.0f};
constexpr Color kDryGrass{0.58f, 0.58f, 0.36f, 1.0f};
constexpr Color kRock{0.52f, 0.48f, 0.44f, 1.0f};

constexpr Vector3 kCameraPosition{0.0f, 260.0f, -1600.0f};
constexpr float kCameraPitch = 6.0f;
constexpr Color kSky{0.62f, 0.76f, 0.90f, 1.0f};

// Takes the y of a unit normal as upness: 0.9 gives no rock and 0.7 gives all rock. The height
// factor reaches full dry grass at 700.
Color GroundColor(float height, float upness) {
    const Color byHeight = Color::Lerp(kGrass, kDryGrass, height / 700.0f);
    // Steep faces show bare rock.
    return Color::Lerp(byHeight, kRock, (0.9f - upness) / 0.2f);
}

} // namespace

float DemoScene::Height(float x, float z) {
    // The rolling base stays within 40 either way, and the hills are added on top, so overlapping
    // hills raise each other. The first hill adds 420 at its centre and about 155 at 900 from it.
    float h = 40.0f * std::sin(x / 520.0f) * std::cos(z / 730.0f);
    for (const Hill& hill : kHills) {
        const float dx = (x - hill.x) / hill.radius, dz = (z - hill.z) / hill.radius;
        h += hill.height * std::exp(-(dx * dx + dz * dz));
    }
    return h;
}

std::shared_ptr<Mesh> DemoScene::GroundMesh() {
    // 32000 / 96 makes each cell about 333 wide, so finer detail in Height does not show in the
    // mesh.
    const float cell = 2.0f * kGroundHalfSize / kGroundCells;
    auto corner = [&](int i, int j) {
        const float x = -kGroundHalfSize + i * cell, z = kGroundCentreZ - kGroundHalfSize + j * cell;
        return Vector3{x, Height(x, z), z};
    };
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
    // Each triangle gets three vertices of its own. Sharing them between neighbours would blend
    // the colours and smooth the normals, and the facets would be lost. The full grid makes 96 *
    // 96 * 6 = 55296 vertices.
    auto triangle = [&](Vector3 a, Vector3 b, Vector3 c) {
        // The corner order matters here as well as for the winding: reversed corners would give a
        // negative normal.y, and GroundColor would treat flat land as steep.
        const Vector3 normal = Vector3::Cross(b - a, c - a).Normalized();
        const Color color = GroundColor((a.y + b.y + c.y) / 3.0f, normal.y);
        for (const Vector3& v : {a, b, c}) {
            indices.push_back(static_cast<std::uint32_t>(vertices.size()));
            vertices.push_back(v);
            colors.push_back(color);
        }
    };
    for (int j = 0; j < kGroundCells; ++j) {
        for (int i = 0; i < kGroundCells; ++i) {
            // Clockwise seen from above, which is the front.
            const Vector3 p00 = corner(i, j), p10 = corner(i + 1, j), p01 = corner(i, j + 1),
                          p11 = corner(i + 1, j + 1);
            triangle(p00, p01, p11);
            triangle(p00, p11, p10);
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetColors(std::move(colors));
    mesh->SetIndices(std::move(indices));
    // Normals are computed from the vertices and indices, so this comes after both are set.
    mesh->RecalculateNormals();
    return mesh;
}

GameObject& DemoScene::Build() {
    RenderSettings::fog = true;
    RenderSettings::fogColor = kSky;
    RenderSettings::fogStart = 1500.0f;
    RenderSettings::fogEnd = 15000.0f;
    // Apply comes after the fog fields are assigned, so that it sees the new values.
    RenderSettings::Apply();

    GameObject& view = GameObject::Create("Main Camera");
    view.GetTransform().SetPosition(kCameraPosition);
    view.GetTransform().SetRotation(Quaternion::Euler(kCameraPitch, 0.0f, 0.0f));
    Camera& camera = view.AddComponent<Camera>();
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = kSky;

    GameObject& ground = GameObject::Create("Ground");
    MeshRenderer& renderer = ground.AddComponent<MeshRenderer>();
    renderer.mesh = GroundMesh();
    renderer.SetSharedMaterial(std::make_shared<Material>(Shader::Find("Lit")));
    return view;
}

} // namespace engine
