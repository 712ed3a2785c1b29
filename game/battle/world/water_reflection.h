#pragma once

#include "engine/math/matrix4x4.h"
#include "engine/math/vector.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <cstdint>
#include <memory>

namespace engine {
class Transform;
} // namespace engine

namespace Zarn {

class WaterControl;

/// The sea's mirror image. A hidden camera copies the live battle camera, mirrored about the
/// water plane and clipped at it, and draws the reflected layers into a small 16-bit texture that
/// the water material samples. It follows whichever camera the camera manager makes current,
/// setting itself up again on every switch, and draws only on frames that are drawn, after the
/// cameras have moved.
class WaterReflection : public engine::Component {
public:
    static constexpr const char* shaderProperty = "_ReflectionTex";
    /// The reflection's view and projection, for the shader to find its texel.
    static constexpr const char* kMatrixProperty = "_ReflectionMatrix";

    std::uint32_t m_ReflectLayers = 0xFFFFFFFFu;
    engine::Color clearColor{0.5f, 0.5f, 0.5f, 1.0f};
    int m_TextureSize = 256;
    float clipPlaneOffset = 0.07f;
    engine::Ref<engine::Camera> currentCamera;
    engine::Ref<engine::Transform> myTransform;
    engine::Ref<WaterControl> water;
    std::shared_ptr<engine::Material> mat;

    ~WaterReflection() override;

    /// Finds the camera to mirror and the material, and sets up the reflection camera.
    void Init();
    /// Draws the reflection for the current camera now.
    void RenderReflection();
    engine::Camera* ReflectionCamera() const;

    /// The mirror about the plane (a, b, c, d) with unit normal (a, b, c).
    static engine::Matrix4x4 CalculateReflectionMatrix(const engine::Vector4& plane);
    /// A plane in the camera space of `worldToCamera`, through `position` facing `normal`.
    static engine::Vector4 CameraSpacePlane(const engine::Matrix4x4& worldToCamera, engine::Vector3 position,
                                            engine::Vector3 normal, float sideSign);

protected:
    void OnObjectCreated() override;
    void OnFirstFrame() override;
    void OnDisabled() override;
    void OnObjectDestroyed() override;

private:
    void CreateMirrorObjects();
    void OnSwitchCamera();

    engine::Ref<engine::Camera> m_ReflectionCamera;
};

} // namespace Zarn
