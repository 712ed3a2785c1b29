#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Material;
class MeshRenderer;
class Transform;
} // namespace engine

namespace Zarn {

/// Prepares the sea's material once: the ocean's size (as reciprocals, so the shader multiplies)
/// and the feature switches the shader branches on, shore foam, reflection and the effects that
/// read the depth texture. The one device too weak for the last has them switched off.
class WaterControl : public engine::Component {
public:
    /// The device whose water runs without the texture-dependent effects.
    static constexpr const char* kLowEndDevice = "iPad 3";

    /// The light whose forward direction the shader takes as the light's (optional).
    engine::Ref<engine::Transform> specularLight;
    std::int32_t width = 81920;
    std::int32_t height = 81920;
    engine::Ref<engine::MeshRenderer> renderer;
    std::shared_ptr<engine::Material> mat;
    bool hasShoreLine = true;
    bool hasReflection = true;
    bool highPerformance = true;
    std::string deviceName;

    /// Hands the size, the switches and the light to the material.
    void Init();

protected:
    void OnObjectCreated() override;
};

} // namespace Zarn
