/*
 * Gives the rest of the game one function per kind of asset, each of which picks the bundle and
 * passes the request to `ABManager`. Nearly all of them return null, or an empty optional, when
 * the asset cannot be had, so callers have to check. Templates can be had raw, as a fresh
 * instance, or as a kept prototype meant for copying. `InstallGlobalLoaders` plugs some of these
 * functions into the static hooks of the page and binding classes, which then reach assets through
 * them.
 */
#include "game/data/assets/loader.h"

#include "game/ui/binding/view_image_binding.h"
#include "game/ui/binding/view_raw_image_binding.h"

#include "engine/assets/scene_template.h"
#include "engine/assets/template_instantiator.h"
#include "engine/assets/text_asset.h"
#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/text/font.h"
#include "engine/ui/sprite.h"
#include "game/data/assets/ab_manager.h"
#include "game/data/assets/texture_original_size_data.h"
#include "game/data/config/game_config.h"
#include "game/net/account/user_account_settings.h"
#include "game/ui/binding/text_binding.h"
#include "game/ui/binding/view_item_collection_binding.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"

#include <algorithm>
#include <map>

namespace Zarn {
namespace {

constexpr const char* kSprites = "ui/sprites.ab";
constexpr const char* kTextures = "ui/textures.ab";
constexpr const char* kPrefabs = "ui/prefabs.ab";
constexpr const char* kGameEtc = "gameetc.ab";
constexpr const char* kLuaPrefabs = "ui_lua/prefabs";
constexpr const char* kScriptableConfig = "encrypted/scriptableconfig.ab";
constexpr const char* kConfigFile = "encrypted/configfile.ab";
constexpr const char* kTextureSizes = "TextureOriginalSizeData";

// Shared by the template loaders below; it leaves error logging on and the cache option at the
// manager-wide setting.
std::shared_ptr<engine::SceneTemplate> Template(const std::string& bundle, const std::string& path) {
    return ABManager::LoadAsset<engine::SceneTemplate>(bundle, path);
}

// The two team-information pages are one template shown under two page names.
std::string SharedTeamTemplate(const std::string& path) {
    return path == "Team_MyTeamInfo" || path == "Team_OtherTeamInfo" ? "Team_TeamInfo" : path;
}

// `std::tolower` is undefined for negative values other than EOF, so each character is taken as
// unsigned first.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

// An empty bundle name selects the common sprite bundle. A sprite that is not found gives null
// without an error in the log, unlike `TextureLoader`, which leaves logging on.
std::shared_ptr<engine::Sprite> Loader::SpriteLoader(const std::string& path, const std::string& assetBundleName) {
    if (path.empty())
        return nullptr;
    return ABManager::LoadAsset<engine::Sprite>(assetBundleName.empty() ? kSprites : assetBundleName, path, false);
}

std::shared_ptr<engine::Texture> Loader::TextureLoader(const std::string& path, const std::string& assetBundleName) {
    if (path.empty())
        return nullptr;
    return ABManager::LoadAsset<engine::Texture>(assetBundleName.empty() ? kTextures : assetBundleName, path);
}

std::shared_ptr<engine::Texture> Loader::ShadowTextureLoader(const std::string& path) {
    return ABManager::LoadAsset<engine::Texture>("shadow/textures.ab", path);
}

std::shared_ptr<engine::Texture> Loader::PlaneDisplayTextureLoader(const std::string& path, bool logError) {
    return ABManager::LoadAsset<engine::Texture>("plane/display/texture.ab", path, logError);
}

// "Team_MyTeamInfo" and "Team_OtherTeamInfo" both load "Team_TeamInfo"; other names pass
// unchanged.
std::shared_ptr<engine::SceneTemplate> Loader::UITemplateLoader(const std::string& path) {
    return Template(kPrefabs, SharedTeamTemplate(path));
}

// The Lua templates spell the two team pages without the underscore, so "TeamMyTeamInfo" becomes
// "TeamTeamInfo" here. The underscored spellings are still mapped by `SharedTeamTemplate`.
std::shared_ptr<engine::SceneTemplate> Loader::LuaUITemplateLoader(const std::string& path) {
    std::string name = path;
    if (name == "TeamMyTeamInfo" || name == "TeamOtherTeamInfo")
        name = "TeamTeamInfo";
    return Template(kLuaPrefabs, SharedTeamTemplate(name));
}

// Returns the name as it is; `ScriptableConfigLoader` sends its asset names through here.
std::string Loader::ProcessPath(const std::string& path) {
    return path;
}

std::shared_ptr<engine::TextAsset> Loader::ScriptableConfigLoader(const std::string& path, bool logError,
                                                                  CacheOption cacheOption) {
    return ABManager::LoadAsset<engine::TextAsset>(kScriptableConfig, ProcessPath(path), logError, cacheOption);
}

// Runs `FromJson` over the whole size table on each call, so a caller that needs many sizes pays
// for it each time. A default vector comes back when the table asset is missing.
engine::Vector2 Loader::TextureSizeLoader(const std::string& path) {
    const std::shared_ptr<engine::TextAsset> asset = ScriptableConfigLoader(kTextureSizes);
    if (!asset)
        return {};
    return TextureOriginalSizeData::FromJson(asset->Text()).GetSize(path);
}

// The outcomes differ on purpose for the caller: defaults while the config bundle is not loaded
// yet, and an empty optional once it is loaded but the asset is missing or is not a JSON object.
std::optional<UserAccountSettings> Loader::UserAccountSettingsLoader(const std::string& path) {
    if (!ABManager::IsAssetbundleLoaded(kScriptableConfig))
        return UserAccountSettings::Defaults();
    const std::shared_ptr<engine::TextAsset> asset = ScriptableConfigLoader(path);
    if (!asset)
        return std::nullopt;
    auto settings = UserAccountSettings::FromJson(asset->Text());
    if (!settings)
        engine::Log::Error("The settings asset " + path + " is not a JSON object.");
    return settings;
}

std::shared_ptr<engine::TextAsset> Loader::ConfigLoader(const std::string& path, bool logError) {
    if (path.empty())
        return nullptr;
    return ABManager::LoadAsset<engine::TextAsset>(kConfigFile, path, logError);
}

// The part before the last dot picks the bundle and the part after it the file. "Battle.Hud.Main"
// looks in "encrypted/luascripts.battle.hud.ab" for "Main.lua", then "Main"; a name without a dot
// looks in "encrypted/luascripts.ab".
std::optional<std::vector<std::uint8_t>> Loader::LuaLoader(const std::string& fileName) {
    std::string bundle = "encrypted/luascripts.ab";
    std::string file = fileName;
    if (const std::size_t dot = fileName.rfind('.'); dot != std::string::npos) {
        // Only the prefix names a bundle, and bundle names are lower case; the file keeps its case.
        bundle = "encrypted/luascripts." + Lower(fileName.substr(0, dot)) + ".ab";
        file = fileName.substr(dot + 1);
    }
    // The name with ".lua" wins when both exist. Logging is off because a miss on the first name
    // is an ordinary step, so a script found under neither name shows only as an empty result.
    for (const std::string& asset : {file + ".lua", file}) {
        if (const auto text = ABManager::LoadAsset<engine::TextAsset>(bundle, asset, false))
            return text->bytes;
    }
    return std::nullopt;
}

std::shared_ptr<engine::SceneTemplate> Loader::PlayerPlaneTemplateLoader(const std::string& path) {
    return Template("plane/playerprefab.ab", path);
}

std::shared_ptr<engine::Material> Loader::PlaneMaterialLoader(const std::string& path) {
    return ABManager::LoadAsset<engine::Material>("plane/material.ab", path);
}

std::shared_ptr<engine::Font> Loader::FontLoader(const std::string& name) {
    return ABManager::LoadAsset<engine::Font>("ui/font.ab", name);
}

std::shared_ptr<engine::SceneTemplate> Loader::TemplateLoader(const std::string& assetBundleName,
                                                              const std::string& path) {
    return Template(assetBundleName, path);
}

std::shared_ptr<engine::SceneTemplate> Loader::MissileTemplateLoader(const std::string& path) {
    return Template("missile/prefab.ab", path);
}

std::shared_ptr<engine::SceneTemplate> Loader::PodTemplateLoader(const std::string& path) {
    return Template("pod/prefab.ab", path);
}

std::shared_ptr<engine::SceneTemplate> Loader::GameEctTemplateLoader(const std::string& path) {
    return Template(kGameEtc, path);
}

std::shared_ptr<engine::SceneTemplate> Loader::OtherPlaneTemplateLoader(const std::string& path) {
    return Template("plane/otherprefab.ab", path);
}

std::shared_ptr<engine::SceneTemplate> Loader::EtcUnitTemplateLoader(const std::string& path) {
    return Template("etcunit/prefab.ab", path);
}

std::shared_ptr<engine::SceneTemplate> Loader::ParticleTemplateLoader(const std::string& path) {
    return Template("particle/prefabs.ab", path);
}

std::shared_ptr<engine::SceneTemplate> Loader::MapTemplate(const std::string& path) {
    return Template("map/prefabs.ab", path);
}

std::shared_ptr<engine::SceneTemplate> Loader::AnimalLoader(const std::string& assetName) {
    return Template("scene/animal.ab", assetName);
}

std::shared_ptr<engine::TextAsset> Loader::LoadFilterWords() {
    return ABManager::LoadAsset<engine::TextAsset>("filterwords.ab", "FilterWords");
}

// Makes a new object under `parent` on each call, unlike `UITemplatePrototype`.
engine::GameObject* Loader::InstantiateUITemplate(const std::string& path, engine::Transform* parent) {
    const std::shared_ptr<engine::SceneTemplate> source = UITemplateLoader(path);
    if (!source)
        return nullptr;
    engine::GameObject& object = engine::TemplateInstantiator::Instantiate(*source, parent);
    // Takes the requested name, not the template's, so the two team pages stay distinguishable
    // although they share a template.
    object.SetName(path);
    return &object;
}

// The name is mapped before it becomes part of the key, so both team pages share one prototype,
// named "Team_TeamInfo".
engine::GameObject* Loader::UITemplatePrototype(const std::string& path) {
    return TemplatePrototype(kPrefabs, SharedTeamTemplate(path));
}

// Keeps one prototype per bundle and path and returns the same object while it lives. Callers are
// meant to copy it: a change made to it shows up in later copies.
engine::GameObject* Loader::TemplatePrototype(const std::string& assetBundleName, const std::string& path) {
    static std::map<std::string, engine::Ref<engine::GameObject>> prototypes;
    const std::string key = assetBundleName + "/" + path;
    // The lookup adds an empty entry for a new key. If the template then fails to load, the entry
    // stays empty and the next call tries again.
    if (engine::GameObject* kept = prototypes[key].Get())
        return kept;
    const std::shared_ptr<engine::SceneTemplate> source = Template(assetBundleName, path);
    if (!source)
        return nullptr;
    // Built under a hidden holder, so that no hook of the prototype runs; the copies wake.
    static engine::Ref<engine::GameObject> holder;
    // Made on first use, and made again if the reference has become empty.
    if (!holder) {
        engine::GameObject& made = engine::GameObject::Create("TemplatePrototypes");
        // Has to come before anything is instantiated under the holder; under an active parent the
        // prototype's hooks would run.
        made.SetActive(false);
        holder = engine::Ref<engine::GameObject>(made);
    }
    engine::GameObject& prototype = engine::TemplateInstantiator::Instantiate(*source, &holder.Get()->GetTransform());
    prototype.SetName(path);
    prototypes[key] = engine::Ref<engine::GameObject>(prototype);
    return &prototype;
}

// Assigns the static hooks, so calling it again just sets the same functions. The lambdas capture
// nothing and therefore depend on no object's lifetime. Pages receive the template itself, while
// item collections receive the shared prototype object.
void Loader::InstallGlobalLoaders() {
    ZarnGUI::PageMgr::PageLoader = [](const std::string& name) { return UITemplateLoader(name); };
    ViewItemCollectionBinding::TemplateLoader = [](const std::string& name) { return UITemplatePrototype(name); };
    TextBinding::I18NModifier = [](const std::string& key) { return LanguageManager::GetValue(key); };
    ViewImageBinding::SpriteLoader = [](const std::string& name, const std::string& bundle) {
        return SpriteLoader(name, bundle);
    };
    ViewRawImageBinding::TextureLoader = [](const std::string& name, const std::string& bundle) {
        return TextureLoader(name, bundle);
    };
    ViewRawImageBinding::TextureSizeLoader = [](const std::string& name) { return TextureSizeLoader(name); };
}

} // namespace Zarn
