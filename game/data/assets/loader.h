#pragma once

#include "engine/math/vector.h"
#include "engine/scene/game_object.h"
#include "game/data/assets/cache_option.h"
#include "game/net/account/user_account_settings.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Font;
class GameObject;
class Material;
class Sprite;
class Texture;
class Transform;
struct SceneTemplate;
struct TextAsset;
} // namespace engine

namespace Zarn {

class ArrowBehaviour;
class BulletMove;
class FakeBullet;
class MissileChunk;
class MissileTrace;
class PlaneSmokeControl;
class TargetRect;
class TrailRender;
class UpdateSetting;

/// Every asset the game loads by name goes through here. Each loader fixes the bundle that holds
/// the asset, how the caller's name becomes the asset's name and what kind of asset comes back;
/// all of them read through the bundle manager, whose cache makes a second load of a name cheap.
/// A missing bundle or asset gives nothing, logged by the bundle manager unless a loader says
/// otherwise.
class Loader {
public:
    /// An empty path gives nothing without asking; a missing sprite is not logged here, since
    /// the image bindings say which sprite they lacked.
    static std::shared_ptr<engine::Sprite> SpriteLoader(const std::string& path,
                                                        const std::string& assetBundleName = {});
    static std::shared_ptr<engine::Texture> TextureLoader(const std::string& path,
                                                          const std::string& assetBundleName = {});
    static std::shared_ptr<engine::Texture> ShadowTextureLoader(const std::string& path);
    static std::shared_ptr<engine::Texture> PlaneDisplayTextureLoader(const std::string& path, bool logError);
    /// Pages and items; the two team-information pages share one template.
    static std::shared_ptr<engine::SceneTemplate> UITemplateLoader(const std::string& path);
    static std::shared_ptr<engine::SceneTemplate> LuaUITemplateLoader(const std::string& path);
    static std::shared_ptr<engine::TextAsset> ScriptableConfigLoader(const std::string& path, bool logError = true,
                                                                     CacheOption cacheOption = CacheOption::None);
    /// The size a texture was drawn at, or zero for a name the table lacks.
    static engine::Vector2 TextureSizeLoader(const std::string& path);
    /// The update settings of the build's region ("UpdateSetting_" and the region's name), else
    /// the general ones ("UpdateSetting"), else, also before the bundles are open, the defaults.
    /// Defined with the update flow, which owns the settings' type.
    static UpdateSetting AppUpdateSettingsLoader();
    /// The account service's settings asset of that name; the defaults while the settings bundle
    /// is not open (a tool or a test without content), nothing when the open bundle lacks it.
    static std::optional<UserAccountSettings> UserAccountSettingsLoader(const std::string& path);
    static std::shared_ptr<engine::TextAsset> ConfigLoader(const std::string& path, bool logError = true);
    /// "core.Runtime" is Runtime(.lua) in the bundle of the prefix "core"; never logs.
    static std::optional<std::vector<std::uint8_t>> LuaLoader(const std::string& fileName);
    static std::shared_ptr<engine::SceneTemplate> PlayerPlaneTemplateLoader(const std::string& path);
    /// A plane's paint, by the plane's name ("C01"), from "plane/material.ab".
    static std::shared_ptr<engine::Material> PlaneMaterialLoader(const std::string& path);
    /// A font by its name, from "ui/font.ab".
    static std::shared_ptr<engine::Font> FontLoader(const std::string& name);
    static std::shared_ptr<engine::SceneTemplate> TemplateLoader(const std::string& assetBundleName,
                                                                 const std::string& path);
    static std::shared_ptr<engine::SceneTemplate> MissileTemplateLoader(const std::string& path);
    static std::shared_ptr<engine::SceneTemplate> PodTemplateLoader(const std::string& path);
    static std::shared_ptr<engine::SceneTemplate> GameEctTemplateLoader(const std::string& path);
    static std::shared_ptr<engine::SceneTemplate> OtherPlaneTemplateLoader(const std::string& path);
    static std::shared_ptr<engine::SceneTemplate> EtcUnitTemplateLoader(const std::string& path);
    static std::shared_ptr<engine::SceneTemplate> ParticleTemplateLoader(const std::string& path);
    static std::shared_ptr<engine::SceneTemplate> MapTemplate(const std::string& path);
    static std::shared_ptr<engine::SceneTemplate> AnimalLoader(const std::string& assetName);
    static std::shared_ptr<engine::TextAsset> LoadFilterWords();
    /// The wing-tip trail of "gameetc.ab" ("Trail"), for the plane set-ups to copy; defined with
    /// the battle's pools.
    static TrailRender* TrailLoader();
    static std::string ProcessPath(const std::string& path);
    /// The component T of a template itself, not of a copy: pools copy from it.
    template <typename T>
    static T* ComponentLoader(const std::string& assetbundleName, const std::string& assetName);

    /// A new copy of a UI template under `parent`, as the scenes build their UI root; null for
    /// a name the bundle lacks.
    static engine::GameObject* InstantiateUITemplate(const std::string& path, engine::Transform* parent = nullptr);
    /// A hidden copy of a UI template, kept per name for the item lists to copy from; made
    /// again once its scene is gone.
    static engine::GameObject* UITemplatePrototype(const std::string& path);
    /// The same for a template of any bundle.
    static engine::GameObject* TemplatePrototype(const std::string& assetBundleName, const std::string& path);
    /// Installs the loaders that the binding library and the page manager use: templates for
    /// pages and list items, and the language lookup for texts.
    static void InstallGlobalLoaders();

    /// The template components that the battle's pools and the HUD's lists copy from: bullets,
    /// tracers, missiles and their smoke trails, and the damage plumes of "gameetc.ab"; the
    /// target frames and the two radars' arrows of "ui/prefabs.ab". Null while the template is
    /// missing (logged by the bundle manager) or lacks the component. Defined with the battle's
    /// pools, which own the components' types.
    static BulletMove* BulletLoader();
    static FakeBullet* FakeBulletLoader();
    static MissileTrace* MissileTraceLoader();
    static MissileChunk* MissileChunkLoader();
    static PlaneSmokeControl* PlaneSmokeLoader();
    static TargetRect* TargetRectLoader();
    static ArrowBehaviour* ArrowRadarLoader();
    static ArrowBehaviour* MissileArrowRadarLoader();
};

template <typename T>
T* Loader::ComponentLoader(const std::string& assetbundleName, const std::string& assetName) {
    engine::GameObject* prototype = TemplatePrototype(assetbundleName, assetName);
    return prototype != nullptr ? prototype->GetComponent<T>() : nullptr;
}

} // namespace Zarn
