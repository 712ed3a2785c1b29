#include "game/platform/debug/debug_scene_tools.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/battle/flight/rudder_animation.h"
#include "game/platform/debug/rich_debug.h"

#include <fmt/format.h>

#include <memory>

namespace Zarn {

namespace {

// The edges of a box of eight corners: the first rectangle, the second, then the four between.
std::vector<GizmoLine> Edges(const std::array<engine::Vector3, 8>& p, engine::Color color) {
    constexpr int kEdges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                   {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    std::vector<GizmoLine> lines;
    for (const auto& edge : kEdges)
        lines.push_back({p[edge[0]], p[edge[1]], color});
    return lines;
}

engine::Vector3 Through(const engine::Matrix4x4& matrix, engine::Vector3 point) {
    const engine::Vector4 out = matrix * engine::Vector4{point.x, point.y, point.z, 1.0f};
    const float w = out.w != 0.0f ? out.w : 1.0f;
    return {out.x / w, out.y / w, out.z / w};
}

engine::Camera* ViewCamera() {
    const auto& cameras = engine::Camera::AllCameras();
    return cameras.empty() ? nullptr : cameras.front();
}

} // namespace

std::array<engine::Vector3, 8> GizmosEx::CubeCorners(float leftex, float rightex, float downex, float upex) {
    const float l = -1.0f + leftex;
    const float r = 1.0f + rightex;
    const float d = -1.0f + downex;
    const float u = 1.0f + upex;
    return {{{l, d, -1}, {r, d, -1}, {r, d, 1}, {l, d, 1}, {l, u, -1}, {r, u, -1}, {r, u, 1}, {l, u, 1}}};
}

std::vector<GizmoLine> GizmosEx::DrawProjection(const engine::Camera& camera, const std::array<engine::Vector3, 8>& p,
                                                engine::Color color) {
    const engine::Matrix4x4 inverseProjection = camera.ProjectionMatrix().Inverse();
    const engine::Matrix4x4 cameraToWorld = camera.WorldToCameraMatrix().Inverse();
    std::array<engine::Vector3, 8> world;
    for (std::size_t i = 0; i < p.size(); ++i)
        world[i] = cameraToWorld.MultiplyPoint(Through(inverseProjection, p[i]));
    return Edges(world, color);
}

std::vector<GizmoLine> GizmosEx::DrawViewFrustum(const engine::Camera& camera, engine::Color color) {
    return DrawProjection(camera, CubeCorners(), color);
}

std::vector<GizmoLine> GizmosEx::DrawViewFrustumEx(const engine::Camera& camera, float leftex, float rightex,
                                                   float downex, float upex, engine::Color color) {
    return DrawProjection(camera, CubeCorners(leftex, rightex, downex, upex), color);
}

std::vector<GizmoLine> GizmosEx::DrawViewFrustum(const engine::Matrix4x4& projection, const engine::Matrix4x4& toWorld,
                                                 engine::Color color) {
    engine::Matrix4x4 placed = toWorld;
    for (int row = 0; row < 3; ++row)
        placed.At(row, 2) = -placed.At(row, 2);
    const engine::Matrix4x4 product = placed * projection.Inverse();
    std::array<engine::Vector3, 8> world;
    const auto corners = CubeCorners();
    for (std::size_t i = 0; i < corners.size(); ++i)
        world[i] = Through(product, corners[i]);
    return Edges(world, color);
}

std::vector<GizmoLine> ShowRays::DrawGizmos() {
    std::vector<GizmoLine> rays;
    const engine::Camera* camera = curCamera.Get();
    if (camera == nullptr)
        return rays;
    if (!curFilter) {
        curFilter = GetGameObject().GetComponent<engine::MeshRenderer>();
        if (!curFilter || !curFilter->mesh) {
            curFilter = nullptr;
            engine::Log::Warning("No mesh filter found!!");
            return rays;
        }
    }
    const engine::Mesh& mesh = *curFilter->mesh;
    // Drawn in the object's space: the camera is brought into it.
    const engine::Vector3 eye =
        GetGameObject().GetTransform().LocalToWorldMatrix().Inverse().MultiplyPoint(camera->Position());
    const auto& vertices = mesh.Vertices();
    const auto& normals = mesh.Normals();
    for (std::size_t i = 0; i < vertices.size() && i < normals.size(); ++i) {
        const engine::Vector3 view = (vertices[i] - eye).Normalized();
        const engine::Vector3 n = normals[i];
        const engine::Vector3 r = view - n * (2.0f * engine::Vector3::Dot(view, n));
        rays.push_back({vertices[i], vertices[i] + r * gizmosSize, engine::Color{r.x, r.y, r.z, 1.0f}});
    }
    return rays;
}

void KeyboardMove::OnFrame() {
    if (!RichDebug::Debug::isDebugBuild())
        return;
    const engine::Input& input = engine::Input::Main();
    engine::Transform& transform = GetGameObject().GetTransform();
    const float step = Speed * engine::Time::DeltaTime();
    const float turn = RotateSpeed * engine::Time::DeltaTime();
    if (input.GetKey("W"))
        transform.Translate(engine::Vector3::Forward() * step);
    if (input.GetKey("S"))
        transform.Translate(engine::Vector3::Back() * step);
    if (input.GetKey("A"))
        transform.Translate(engine::Vector3::Left() * step);
    if (input.GetKey("D"))
        transform.Translate(engine::Vector3::Right() * step);
    if (input.GetKey("Up"))
        transform.Rotate(engine::Vector3::Left() * turn);
    if (input.GetKey("Down"))
        transform.Rotate(engine::Vector3::Right() * turn);
    if (input.GetKey("Left"))
        transform.Rotate(engine::Vector3::Down() * turn, engine::Space::World);
    if (input.GetKey("Right"))
        transform.Rotate(engine::Vector3::Up() * turn, engine::Space::World);
}

void CGMissile::Fire() {
    StartRoutine(Flight());
}

engine::Routine CGMissile::Flight() {
    float elapsed = 0.0f;
    while (elapsed < disappearTime) {
        const float dt = engine::Time::DeltaTime();
        speed = engine::Mathf::Lerp(speed, 700.0f, dt);
        GetGameObject().GetTransform().Translate(engine::Vector3::Forward() * (speed * dt));
        elapsed += dt;
        co_await engine::NextFrame{};
    }
    GetGameObject().SetActive(false);
}

void CGMissile::OnFrame() {
    engine::Transform* head = redHead.Get();
    const engine::Camera* camera = ViewCamera();
    if (head == nullptr || camera == nullptr)
        return;
    const engine::Vector3 toCamera = camera->Position() - head->GetPosition();
    if (toCamera.Magnitude() > 0.0f)
        head->SetRotation(engine::Quaternion::LookRotation(toCamera));
}

void CGPlane::OnFrame() {
    if (!RichDebug::Debug::isDebugBuild())
        return;
    if (engine::Input::Main().GetKeyDown("F"))
        if (CGMissile* missile = missileTrace.Get())
            missile->Fire();
}

void CGExplosion::Play(const std::string&) {
    for (const auto& ref : particleSystems) {
        engine::ParticleSystem* system = ref.Get();
        if (system == nullptr || !system->GetGameObject().IsActiveInHierarchy())
            continue;
        system->Stop();
        system->Clear();
        system->Play();
    }
}

void GetAllPlane::DestroyRudderAnimation() {
    for (RudderAnimation* animation : engine::Object::FindObjectsOfType<RudderAnimation>(true))
        engine::Object::DestroyImmediate(animation);
}

const std::vector<std::pair<std::string, std::string>>& GetAllPlanePosition::MountPoints() {
    static const std::vector<std::pair<std::string, std::string>> points = [] {
        std::vector<std::pair<std::string, std::string>> list = {
            {"DC", "弹仓"}, {"CannonGun", "机炮1"}, {"CannonGun2", "机炮2"}};
        for (const char* name :
             {"EL", "ER", "ERS", "ELS", "ERX", "ELX", "EM", "EM2", "TL", "TR", "ML0", "MR0", "ML1", "MR1"})
            list.emplace_back(name, name);
        return list;
    }();
    return points;
}

std::map<std::string, std::string> GetAllPlanePosition::Record(const engine::Transform& plane) {
    std::map<std::string, std::string> record;
    for (const auto& [child, label] : MountPoints()) {
        if (const engine::Transform* found = plane.Find(child)) {
            const engine::Vector3 at = found->GetLocalPosition();
            record[label] = fmt::format("({:.4f}, {:.4f}, {:.4f})", at.x, at.y, at.z);
        }
    }
    return record;
}

std::string GetAllPlanePosition::GetPosition(const std::vector<engine::Transform*>& planes) {
    auto all = std::make_shared<engine::ValueDict>();
    for (const engine::Transform* plane : planes) {
        if (plane == nullptr)
            continue;
        auto record = std::make_shared<engine::ValueDict>();
        for (const auto& [label, position] : Record(*plane))
            record->Set(label, position);
        all->Set(plane->GetGameObject().GetName(), engine::Value(record));
    }
    const std::string text = engine::Json::Write(engine::Value(all));
    engine::Log::Info(text);
    return text;
}

} // namespace Zarn
