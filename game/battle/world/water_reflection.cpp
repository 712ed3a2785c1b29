/*
 * Renders the scene from a mirrored hidden camera into a texture and hands that texture and its
 * matrix to the water's material. Set-up finds the live camera and the material, then creates the
 * hidden camera; it runs on the first frame and again on each camera-switch message. Drawing is
 * driven by the frame renderer's event ahead of the cameras, and does nothing until set-up has
 * found all it needs. Disabling discards the hidden camera and its texture, and the next set-up
 * makes new ones.
 */
#include "game/battle/world/water_reflection.h"

#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/scene/game_object.h"
#include "game/battle/world/water_control.h"
#include "game/battle/world/world_camera.h"
#include "game/core/base/messenger.h"

#include <string>

namespace Zarn {

void WaterReflection::OnObjectCreated() {
    Messenger<>::AddListener("MSG_SwitchWatchCamera", {this, &WaterReflection::OnSwitchCamera});
    engine::FrameRenderer::BeforeCameras().Add({this, &WaterReflection::RenderReflection});
    myTransform = &GetTransform();
}

WaterReflection::~WaterReflection() {
    // The drawing event outlives any scene: it must never call a reflection that is gone.
    engine::FrameRenderer::BeforeCameras().Remove({this, &WaterReflection::RenderReflection});
}

void WaterReflection::OnObjectDestroyed() {
    Messenger<>::RemoveListener("MSG_SwitchWatchCamera", {this, &WaterReflection::OnSwitchCamera});
    engine::FrameRenderer::BeforeCameras().Remove({this, &WaterReflection::RenderReflection});
    // The hidden camera is a game object of its own, so it has to be released here as well. A
    // second call is harmless: it finds no mirror and returns.
    OnDisabled();
}

void WaterReflection::OnFirstFrame() {
    Init();
}

void WaterReflection::OnSwitchCamera() {
    Init();
}

engine::Camera* WaterReflection::ReflectionCamera() const {
    return m_ReflectionCamera.Get();
}

void WaterReflection::Init() {
    currentCamera = WorldCamera::Current();
    if (!currentCamera)
        return;
    // Looked up until found, then kept across camera switches. While the water control has no
    // material yet, nothing is created and the next set-up tries again.
    if (!mat) {
        if (!water)
            water = GetGameObject().GetComponent<WaterControl>();
        if (const WaterControl* control = water.Get())
            mat = control->mat;
    }
    if (mat)
        CreateMirrorObjects();
}

void WaterReflection::CreateMirrorObjects() {
    engine::Camera* camera = m_ReflectionCamera.Get();
    if (camera == nullptr) {
        // Named after the first camera it mirrored; later set-ups reuse it as it is.
        const std::string name = "Refl Camera id" + std::to_string(GetInstanceId()) + " for " +
                                 std::to_string(currentCamera->GetInstanceId());
        engine::GameObject& object = engine::GameObject::Create(name);
        camera = &object.AddComponent<engine::Camera>();
        // It draws only when asked.
        camera->SetEnabled(false);
        m_ReflectionCamera = camera;
    }
    if (!camera->targetTexture) {
        // 16 bits a texel and a small square: the ripples hide the detail it lacks.
        camera->targetTexture =
            std::make_shared<engine::RenderTexture>(m_TextureSize, m_TextureSize, 8, engine::TextureFormat::RGB565);
        camera->targetTexture->name = "__MirrorReflection" + std::to_string(GetInstanceId());
        camera->targetTexture->SetWrapMode(engine::TextureWrapMode::Clamp);
    }
    // Written on every set-up, also for a reused camera, so changed colours or layers take effect
    // at the next switch.
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = clearColor;
    camera->cullingMask = m_ReflectLayers;
}

// Builds I - 2nn^T with the translation -2wn. For water at height 5 the plane is (0, 1, 0, -5): y
// becomes -y + 10, so a point at height 8 lands at 2.
engine::Matrix4x4 WaterReflection::CalculateReflectionMatrix(const engine::Vector4& p) {
    engine::Matrix4x4 r = engine::Matrix4x4::Identity();
    const float n[3] = {p.x, p.y, p.z};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            r.At(row, column) = (row == column ? 1.0f : 0.0f) - 2.0f * n[row] * n[column];
        r.At(row, 3) = -2.0f * p.w * n[row];
    }
    return r;
}

engine::Vector4 WaterReflection::CameraSpacePlane(const engine::Matrix4x4& worldToCamera, engine::Vector3 position,
                                                  engine::Vector3 normal, float sideSign) {
    const engine::Vector3 at = worldToCamera.MultiplyPoint(position);
    const engine::Vector3 facing = worldToCamera.MultiplyVector(normal).Normalized() * sideSign;
    // w is chosen so that points on the plane give 0: a plane through (0, -3, 0) facing (0, 1, 0)
    // gets w = 3. A sideSign of -1 turns the plane to face the other way.
    return {facing.x, facing.y, facing.z, -engine::Vector3::Dot(at, facing)};
}

void WaterReflection::RenderReflection() {
    // The event fires whether or not this component is enabled, so that is checked here.
    if (!IsEnabled() || !GetGameObject().IsActiveInHierarchy())
        return;
    engine::Camera* eye = currentCamera.Get();
    engine::Camera* mirror = m_ReflectionCamera.Get();
    const engine::Transform* surface = myTransform.Get();
    if (eye == nullptr || mirror == nullptr || surface == nullptr || !mat)
        return;
    static const int textureId = engine::ShaderValues::PropertyToID(shaderProperty);
    static const int matrixId = engine::ShaderValues::PropertyToID(kMatrixProperty);
    mat->SetTexture(textureId, mirror->targetTexture);

    const engine::Vector3 normal = surface->Up();
    const engine::Vector3 pos = surface->GetPosition();
    // Subtracting the offset raises the mirror plane along the normal. With water at 0 and the
    // default 0.07, a point at height 1 is mirrored to -0.86. The clip plane below uses the same
    // raised position.
    const float d = -engine::Vector3::Dot(normal, pos) - clipPlaneOffset;
    const engine::Matrix4x4 reflection = CalculateReflectionMatrix({normal.x, normal.y, normal.z, d});

    // The lens of the live camera; the target, the clearing and the layers stay the mirror's.
    mirror->orthographic = eye->orthographic;
    mirror->orthographicSize = eye->orthographicSize;
    mirror->fieldOfView = eye->fieldOfView;
    mirror->nearClipPlane = eye->nearClipPlane;
    mirror->farClipPlane = eye->farClipPlane;
    mirror->SetAspect(eye->Aspect());
    // The reflection stands on the right, so world points are mirrored first and then seen through
    // the live camera's view.
    mirror->SetWorldToCameraMatrix(eye->WorldToCameraMatrix() * reflection);
    // Clipped at the water, so nothing below it shows in the mirror.
    const engine::Vector4 clip =
        CameraSpacePlane(mirror->WorldToCameraMatrix(), pos + normal * clipPlaneOffset, normal, 1.0f);
    // The clip plane is expressed in the mirror's own camera space, so the view matrix has to be
    // set before it is computed.
    mirror->SetProjectionMatrix(eye->CalculateObliqueMatrix(clip));
    const engine::Vector3 angles = eye->GetTransform().GetEulerAngles();
    // Keeps the transform in line with the mirrored view: the eye goes to the other side of the
    // plane and its pitch changes sign, 20 degrees becoming -20.
    mirror->GetTransform().SetPosition(reflection.MultiplyPoint(eye->Position()));
    mirror->GetTransform().SetEulerAngles({-angles.x, angles.y, angles.z});
    mat->SetMatrix(matrixId, mirror->ViewProjectionMatrix());

    // Mirroring reverses the winding of triangles, so front faces would be culled as back faces.
    // The flag is global and must be put back before the other cameras draw.
    engine::Graphics::SetInvertCulling(true);
    engine::Graphics::RenderCamera(*mirror);
    engine::Graphics::SetInvertCulling(false);
}

void WaterReflection::OnDisabled() {
    engine::Camera* mirror = m_ReflectionCamera.Get();
    if (mirror == nullptr)
        return;
    mirror->targetTexture.reset();
    if (mat)
        mat->SetTexture(shaderProperty, nullptr);
    engine::GameObject::Destroy(&mirror->GetGameObject());
    // Cleared so that the next set-up creates a new camera instead of reusing the destroyed one.
    m_ReflectionCamera = nullptr;
}

} // namespace Zarn
