#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {
class Material;
class Shader;
class Texture;
} // namespace engine

namespace Zarn {

/// The soft ground shadow under the plane on show in the hangar: a quad on the floor whose
/// texture is the plane's own outline, drawn when the content is packed. It keeps the quad under
/// the plane's pivot and turned with the plane's heading, and keeps each plane's texture once it
/// has been loaded.
class ShadowManager : public engine::Component {
public:
    /// The texture's nose points along the quad's heading plus this: the hangar shows a plane
    /// turned by it on its stand.
    static constexpr float kYawOffset = 150.0f;
    static constexpr std::size_t kTextureCapacity = 20;

    /// Made from `Shader` on first use; the renderer on this object draws with it.
    const std::shared_ptr<engine::Material>& ShadowMat();
    /// Takes the shadow texture of the plane and follows the plane's heading from now on.
    void UpdateShadow(const std::string& planeCode, engine::Transform* currentPlaneTransform);
    /// The shadow texture of that name, loaded once; null when there is none.
    std::shared_ptr<engine::Texture> LoadTexture(const std::string& path);

    std::string _planeShadowName;
    engine::Ref<engine::Transform> _currentPlaneTransform;
    engine::Ref<engine::Transform> ShadowTrans;
    std::shared_ptr<engine::Shader> Shader;

protected:
    void OnObjectCreated() override;
    void OnFrame() override;

private:
    std::shared_ptr<engine::Material> _shadowMat;
    std::unordered_map<std::string, std::shared_ptr<engine::Texture>> _shadowTextures;
    std::string _currentTextureName;
};

} // namespace Zarn
