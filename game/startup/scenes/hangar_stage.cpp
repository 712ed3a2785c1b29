/*
 * Builds the whole hangar in code and returns its root object. Small builders produce
 * vertex-coloured meshes for floor, hall, platform and rings, which Part hangs under the root.
 * Build then adds the plane's slot and a chain of camera transforms, and finally puts the
 * controlling components on the root and links them to those objects. Heights and radii in the
 * builders depend on each other, so a change to one usually needs a look at the others.
 */
#include "game/startup/scenes/hangar_stage.h"

#include "engine/math/vector.h"
#include "engine/render/camera.h"
#include "engine/render/highlight_effect.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/shader.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/effects/engine_flame_distort_effect.h"
#include "game/battle/effects/shadow_manager.h"
#include "game/core/scene/project_layers.h"
#include "game/hangar/camera/camera_close_up.h"
#include "game/hangar/camera/finger_rect.h"
#include "game/hangar/camera/outside_camera_manager.h"
#include "game/hangar/camera/view_control.h"
#include "game/hangar/carousel/han.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace Zarn {

namespace {

constexpr engine::Color kInk{0.04f, 0.07f, 0.13f, 1.0f};
constexpr engine::Color kPanel{0.075f, 0.13f, 0.23f, 1.0f};
constexpr engine::Color kRaised{0.11f, 0.19f, 0.32f, 1.0f};
constexpr engine::Color kCyan{0.235f, 0.78f, 1.0f, 1.0f};
// The rim and the inner ring derive their radii from this too, so the platform and its rings grow
// together.
constexpr float kPlatformRadius = 14.0f;
constexpr const char* kPlaneSlot = "PlaneSlot";
// Sets both the camera's starting offset and the control's initial distance, which keeps the two
// in agreement.
constexpr float kViewDistance = 27.0f;
constexpr float kCloseUpDistance = 16.0f;
// The platform's top and the rings on it lie below this; the shadow darkens both.
constexpr float kShadowHeight = 0.66f;
// Ground units a shadow texture covers (its drawing step lays each plane out on this square).
constexpr float kShadowExtent = 32.0f;

// Collects triangles without sharing vertices: a quad takes six, not four. Each face thus keeps
// its own colour, and the recalculated normals stay flat instead of being smoothed across edges.
struct MeshBuilder {
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Color> colors;
    std::vector<std::uint32_t> indices;

    void Triangle(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Color color) {
        for (const engine::Vector3& v : {a, b, c}) {
            // Taken before the push, so the size is the index the new vertex is about to get.
            indices.push_back(static_cast<std::uint32_t>(vertices.size()));
            vertices.push_back(v);
            colors.push_back(color);
        }
    }
    // The corners must run around the outline, as the split goes from a to c. Their order also
    // sets the facing: the cross product of b - a and c - a points to the visible side, upwards
    // for the floor tiles.
    void Quad(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d, engine::Color color) {
        Triangle(a, b, c, color);
        Triangle(a, c, d, color);
    }
    // An upright box from its centre and half sizes.
    void Box(engine::Vector3 centre, engine::Vector3 half, engine::Color color) {
        // Five faces are made and the underside is left out, so a box seen from below is open. The
        // pillars stand on the floor at height 0, where the gap does not show.
        const float x0 = centre.x - half.x, x1 = centre.x + half.x, y0 = centre.y - half.y, y1 = centre.y + half.y,
                    z0 = centre.z - half.z, z1 = centre.z + half.z;
        Quad({x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}, color);
        Quad({x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, {x0, y0, z1}, color);
        Quad({x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, {x0, y0, z0}, color);
        Quad({x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}, color);
        Quad({x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}, color);
    }
    // Moves the collected arrays into the mesh, which leaves the builder spent; call it once, at
    // the end.
    std::shared_ptr<engine::Mesh> Make() {
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->SetVertices(std::move(vertices));
        mesh->SetColors(std::move(colors));
        mesh->SetIndices(std::move(indices));
        // Comes after vertices and indices because the normals are worked out from both.
        mesh->RecalculateNormals();
        return mesh;
    }
};

engine::GameObject& Part(const char* name, engine::Transform& parent, std::shared_ptr<engine::Mesh> mesh,
                         const char* shader) {
    engine::GameObject& object = engine::GameObject::Create(name);
    // With false the local transform is kept, so a part sits at its parent's origin and its mesh
    // is laid out in the parent's coordinates.
    object.GetTransform().SetParent(&parent, false);
    engine::MeshRenderer& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.SetSharedMaterial(std::make_shared<engine::Material>(engine::Shader::Find(shader)));
    return object;
}

std::shared_ptr<engine::Mesh> FloorMesh() {
    MeshBuilder b;
    // Floor tiles in two shades, so the hall reads as a floor under the fog.
    const int cells = 12;
    const float size = 16.0f;
    for (int i = -cells; i < cells; ++i) {
        // Gives 24 by 30 tiles: x runs from -192 to 192 and z from -96 to 384, well past the back
        // wall at 150.
        for (int j = -cells / 2; j < cells * 2; ++j) {
            const float x = i * size, z = j * size;
            // The lowest bit alternates for negative sums too (-3 & 1 is 1), so the chequered
            // pattern runs unbroken through the origin.
            const engine::Color shade = ((i + j) & 1) != 0 ? kInk : engine::Color{0.05f, 0.09f, 0.16f, 1.0f};
            b.Quad({x, 0, z}, {x, 0, z + size}, {x + size, 0, z + size}, {x + size, 0, z}, shade);
        }
    }
    return b.Make();
}

// Each slice adds a triangle at the centre, a lighter band outside it and a piece of the side
// wall. With 48 sides a slice spans 7.5 degrees. There is no underside.
std::shared_ptr<engine::Mesh> PlatformMesh(int sides) {
    MeshBuilder b;
    const float height = 0.6f;
    for (int k = 0; k < sides; ++k) {
        const float a0 = 2.0f * std::numbers::pi_v<float> * k / sides;
        const float a1 = 2.0f * std::numbers::pi_v<float> * (k + 1) / sides;
        // Sine goes to x and cosine to z, so angle 0 points along +z and grows towards +x. The
        // winding of the faces relies on that direction.
        const engine::Vector3 p0{kPlatformRadius * std::sin(a0), height, kPlatformRadius * std::cos(a0)};
        const engine::Vector3 p1{kPlatformRadius * std::sin(a1), height, kPlatformRadius * std::cos(a1)};
        // The 0.62 has to match the factor used for InnerRing in Build: both give 8.68, so the
        // ring's outer edge lies on the seam between the two shades.
        const engine::Vector3 inner0{0.62f * p0.x, height, 0.62f * p0.z}, inner1{0.62f * p1.x, height, 0.62f * p1.z};
        b.Triangle({0, height, 0}, inner0, inner1, kPanel);
        b.Quad(inner0, p0, p1, inner1, kRaised);
        b.Quad({p0.x, 0, p0.z}, {p1.x, 0, p1.z}, p1, p0, kPanel);
    }
    return b.Make();
}

// The radius is the outer edge and the width reaches inwards. The rim, with 14.2 and 0.45, covers
// 13.75 to 14.2 and so overhangs the platform by 0.2.
std::shared_ptr<engine::Mesh> RingMesh(int sides, float radius, float width) {
    MeshBuilder b;
    // Lies 0.04 above the platform's top at 0.6, so the two surfaces do not fight for the same
    // depth, and 0.02 below the shadow at 0.66.
    const float y = 0.64f;
    for (int k = 0; k < sides; ++k) {
        const float a0 = 2.0f * std::numbers::pi_v<float> * k / sides;
        const float a1 = 2.0f * std::numbers::pi_v<float> * (k + 1) / sides;
        auto at = [&](float r, float a) { return engine::Vector3{r * std::sin(a), y, r * std::cos(a)}; };
        b.Quad(at(radius - width, a0), at(radius, a0), at(radius, a1), at(radius - width, a1), kCyan);
    }
    return b.Make();
}

std::shared_ptr<engine::Mesh> HallMesh() {
    MeshBuilder b;
    // The back wall, and a row of pillars with a light strip down each, as in a hangar at night.
    b.Quad({-200, 0, 150}, {-200, 90, 150}, {200, 90, 150}, {200, 0, 150}, kPanel);
    // Nine pillars, from x = -88 to 88.
    for (int i = -4; i <= 4; ++i) {
        const float x = i * 22.0f;
        b.Box({x, 40, 140}, {3.5f, 40, 3.5f}, kRaised);
        // The pillar's front is at z = 136.5 and the strip spans 136.3 to 136.5, so it stands out
        // from the pillar instead of being buried in it. It runs from height 4 to 76.
        b.Box({x, 40, 136.4f}, {0.35f, 36, 0.1f}, kCyan);
    }
    return b.Make();
}

// A square of the shadow texture's ground extent, its picture turned so that the nose drawn up
// the texture points along the quad's heading plus the shadow's yaw offset.
std::shared_ptr<engine::Mesh> ShadowQuadMesh() {
    const float half = kShadowExtent * 0.5f;
    const engine::Quaternion turn = engine::Quaternion::Euler(0.0f, ShadowManager::kYawOffset, 0.0f);
    auto mesh = std::make_shared<engine::Mesh>();
    std::vector<engine::Vector3> corners;
    for (const engine::Vector3& corner :
         {engine::Vector3{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}})
        corners.push_back(turn * corner);
    // The corners are already turned, while the texture coordinates below keep their plain order;
    // that is what turns the picture along with the quad.
    mesh->SetVertices(std::move(corners));
    mesh->SetNormals({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
    mesh->SetUvs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    const engine::Color white{1, 1, 1, 1};
    mesh->SetColors({white, white, white, white});
    // Same winding as Quad, so the square faces up, in line with the normals given by hand.
    mesh->SetIndices({0, 1, 2, 0, 2, 3});
    return mesh;
}

// The plane's ground shadow: an anchor on the platform under the plane's pivot, and the quad on
// it that the shadow manager turns with the plane.
ShadowManager& ShadowUnder(engine::Transform& slot) {
    // The slot must already have its local position, because the anchor's height is worked out
    // from it.
    engine::GameObject& anchor = engine::GameObject::Create("ShadowAnchor");
    anchor.GetTransform().SetParent(&slot, false);
    // The height is relative to the slot: 0.66 - 1.75 = -1.09, which puts the shadow at 0.66 above
    // the hangar floor. The slot is only yawed, so its own rotation does not tilt or lift the
    // anchor.
    anchor.GetTransform().SetLocalPosition(
        {Han::kPivotAside, kShadowHeight - slot.GetLocalPosition().y, Han::kPivotAhead});
    // The quad inherits this scale, so the ground it covers is kShadowExtent times kPivotScale.
    anchor.GetTransform().SetLocalScale({Han::kPivotScale, Han::kPivotScale, Han::kPivotScale});
    engine::GameObject& quad = engine::GameObject::Create("PlaneShadow");
    quad.GetTransform().SetParent(&anchor.GetTransform(), false);
    quad.AddComponent<engine::MeshRenderer>().mesh = ShadowQuadMesh();
    ShadowManager& shadow = quad.AddComponent<ShadowManager>();
    shadow.Shader = engine::Shader::Find("Unlit");
    shadow.ShadowTrans = &quad.GetTransform();
    return shadow;
}

} // namespace

// The render settings are static and not tied to the returned root, so the fog and light set here
// stay in force when the root is destroyed.
engine::GameObject& HangarStage::Build() {
    engine::RenderSettings::fog = true;
    // Same colour as the camera's background, so distant floor fades into the backdrop without a
    // visible edge.
    engine::RenderSettings::fogColor = kInk;
    // From the starting pose the back wall is 150 + 27 = 177 units ahead, which is 117 units into
    // the 200-unit fog range, so it shows dimmed but not hidden.
    engine::RenderSettings::fogStart = 60.0f;
    engine::RenderSettings::fogEnd = 260.0f;
    engine::RenderSettings::sunDirection = engine::Vector3{-0.35f, -0.85f, 0.4f};
    engine::RenderSettings::sunColor = engine::Color{0.95f, 0.97f, 1.0f, 1.0f};
    engine::RenderSettings::ambientSky = engine::Color{0.30f, 0.40f, 0.58f, 1.0f};
    // Called after all the fields above are set, so they take effect together.
    engine::RenderSettings::Apply();

    engine::GameObject& root = engine::GameObject::Create("Hangar");
    engine::Transform& stage = root.GetTransform();
    Part("Floor", stage, FloorMesh(), "Lit");
    Part("Hall", stage, HallMesh(), "Lit");
    Part("Platform", stage, PlatformMesh(48), "Lit");
    Part("Rim", stage, RingMesh(96, kPlatformRadius + 0.2f, 0.45f), "Unlit");
    Part("InnerRing", stage, RingMesh(96, kPlatformRadius * 0.62f, 0.15f), "Unlit");
    engine::GameObject& slot = engine::GameObject::Create(kPlaneSlot);
    slot.GetTransform().SetParent(&stage, false);
    slot.GetTransform().SetLocalPosition({0, 1.75f, 0});
    slot.GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, -125.0f, 0));

    // The camera hangs on a rig above the platform's centre: yaw, tilt under it, distance under
    // that; the hangar's camera control turns and moves it.
    engine::GameObject& rotate = engine::GameObject::Create("CameraRotate");
    rotate.GetTransform().SetParent(&stage, false);
    rotate.GetTransform().SetLocalPosition({0, 3.0f, 0});
    engine::GameObject& tilt = engine::GameObject::Create("CameraTilt");
    tilt.GetTransform().SetParent(&rotate.GetTransform(), false);
    engine::GameObject& distance = engine::GameObject::Create("CameraDistance");
    distance.GetTransform().SetParent(&tilt.GetTransform(), false);
    // Negative z places the camera behind the rig's pivot, looking along +z at the platform.
    // Turning the parents then swings it around that point.
    distance.GetTransform().SetLocalPosition({0, 0, -kViewDistance});
    engine::GameObject& view = engine::GameObject::Create("Main Camera");
    view.GetTransform().SetParent(&distance.GetTransform(), false);
    engine::Camera& camera = view.AddComponent<engine::Camera>();
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = kInk;
    camera.fieldOfView = 42.0f;
    // The flame layer is drawn only into the heat haze's mask.
    camera.cullingMask &= ~(1u << ProjectLayers::kFlame);
    // Outlines of highlighted hangar objects; the plane on the stand occludes them.
    view.AddComponent<engine::HighlightEffect>();
    // The heat haze behind the plane's flames; the flames switch it on in the close-up view.
    view.AddComponent<EngineFlameDistortEffect>().SetEnabled(false);

    // The root stays inactive while components are added and their references filled in, so they
    // do not start with null transforms. Anything new that needs links should be added before the
    // root is activated again.
    root.SetActive(false);
    ViewControl& control = root.AddComponent<ViewControl>();
    control.rotateTrans = &rotate.GetTransform();
    control.tiltTrans = &tilt.GetTransform();
    control.distanceTrans = &distance.GetTransform();
    // The pairs come to 27 and 30 for the normal view and 16 and 18 for the close-up.
    control.initDistance = {kViewDistance, kViewDistance + 3.0f};
    control.focusDistance = {kCloseUpDistance, kCloseUpDistance + 2.0f};
    // The limits come to 12 and 20, so both close-up distances lie within the zoom range.
    control.cameraOribitParams.zoomMinLimit = kCloseUpDistance - 4.0f;
    control.cameraOribitParams.zoomMaxLimit = kCloseUpDistance + 4.0f;
    root.AddComponent<CameraCloseUp>();
    root.AddComponent<FingerRect>();
    OutsideCameraManager& cameras = root.AddComponent<OutsideCameraManager>();
    cameras.MainCamera = &camera;
    Han& han = root.AddComponent<Han>();
    han.stand = &slot.GetTransform();
    // Built while the root is still inactive, so the shadow manager under it also has its shader
    // and transform set before it wakes.
    han.shadowManager = &ShadowUnder(slot.GetTransform());
    // Wakes the stage with everything linked; the caller receives it already active.
    root.SetActive(true);
    return root;
}

} // namespace Zarn
