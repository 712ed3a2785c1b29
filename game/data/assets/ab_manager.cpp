/*
 * Opens asset bundles, counts their references and reads typed assets from them. LoadAssetBundle
 * opens a bundle and its dependencies and puts them in a queue; OnFrame moves one queue entry a
 * frame into LoadedAssetBundles and advances the waiting operations. Asset reads succeed only
 * after that step, so the manager must keep receiving frames. Initialize comes first, because it
 * sets the folders and reads the manifest that loading depends on. The tables are keyed by the
 * full bundle name, so names pass through Normalize before a lookup.
 */
#include "game/data/assets/ab_manager.h"

#include "engine/assets/asset_reader.h"
#include "engine/assets/bundle.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/device/paths.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/text/font.h"
#include "engine/ui/sprite.h"
#include "game/core/device/utility.h"
#include "game/data/assets/asset_cache_mgr.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace Zarn {
namespace {

namespace fs = std::filesystem;
constexpr const char* kObjectName = "ABManager";
constexpr std::string_view kEncrypted = "encrypted";

// Nothing is returned when the file cannot be opened, whereas an empty file gives an empty vector,
// so the caller can tell the two apart. Binary mode keeps line-end translation from altering the
// bytes.
std::optional<std::vector<std::uint8_t>> ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

} // namespace

void ABManager::Initialize() {
    Initialize(Common::Utility::GetPlatformName().value_or("Linux"));
}

// The platform name serves twice, as the folder and as the manifest's file name: "Linux" reads
// Linux/Linux.json below the persistent data folder.
void ABManager::Initialize(const std::string& platformName) {
    // Once per run of the client: a manager that is gone (the client was closed and opened
    // again in the same process, as a walk's restart does) is set up anew.
    if (_inited && _instance.Get() != nullptr)
        return;
    if (_inited) {
        // What the last run loaded belonged to its window and is loaded again.
        LoadedAssetBundles.clear();
        AssetBundleLoadersInProgress.clear();
        AssetBundleCreatesInProgress.clear();
        Dependencies.clear();
        Loaded = false;
        Error.clear();
    }
    _inited = true;
    StreamingAssetsPath = engine::Paths::StreamingAssetsFolder();
    PersistentDataPath = engine::Paths::PersistentDataFolder();
    TemporaryCachePath = (fs::temp_directory_path() / engine::Paths::kAppFolderName).string();
    PlatformName = platformName;
    // Simulation belongs to an editor, which this engine does not have.
    engine::Log::Info("Simulation Mode: Disabled");
    // A manager already in the scene is adopted; otherwise one is created on an object that
    // outlives scene changes, because the queue moves only while the manager gets its frames.
    if (_instance.Get() == nullptr) {
        _instance = engine::Object::FindObjectOfType<ABManager>();
        if (_instance.Get() == nullptr) {
            engine::GameObject& object = engine::GameObject::Create(kObjectName);
            engine::Object::DontDestroyOnLoad(&object);
            _instance = &object.AddComponent<ABManager>();
        }
    }
    // Without this resource there is no streaming manifest, and a bundle that is not in the
    // persistent folder then cannot be located: loading it throws.
    if (const auto text = engine::Resources::LoadText(Zarn::StreamingAssetManifest::kResourceName))
        StreamingAssetManifest = Zarn::StreamingAssetManifest::FromJson(*text);
    else
        StreamingAssetManifest.reset();
    LoadManifest(platformName);
}

// Replaces the current manifest only after the new one has been read and parsed; on either failure
// the one held before stays in use. The path is kept in any case, so SaveManifest can create a
// file that did not exist.
void ABManager::LoadManifest(const std::string& manifestName) {
    engine::Log::Info("LoadManifest : " + manifestName);
    _manifestPath = (fs::path(PersistentDataPath) / PlatformName / (manifestName + ".json")).string();
    const auto bytes = ReadFile(_manifestPath);
    if (!bytes) {
        engine::Log::Info(_manifestPath + " 不存在");
        return;
    }
    auto manifest = Zarn::AssetBundleManifest::FromJson(std::string(bytes->begin(), bytes->end()));
    if (!manifest) {
        engine::Log::Error(_manifestPath + " is not a bundle manifest.");
        return;
    }
    AssetBundleManifest = std::move(manifest);
}

// Has to run before enciphered bundles are loaded: while no function is set, they are opened as
// they lie on disk.
void ABManager::InitializeEncryption(std::string secretKey, DecryptFunction decrypt) {
    _secretKey = std::move(secretKey);
    _decrypt = std::move(decrypt);
}

void ABManager::LoadAllAssetbundles(engine::Delegate<void()> done) {
    StartRoutine(LoadAllAssetbundles_Routine(std::move(done)));
}

engine::Routine ABManager::LoadAllAssetbundles_Routine(engine::Delegate<void()> done) {
    engine::Log::Info("LoadAllAssetbundles SimulateAssetBundleInEditor :0");
    std::vector<std::shared_ptr<AssetBundleLoadOperation>> operations;
    // Without a manifest nothing is requested, so the routine goes straight on to setting Loaded
    // and calling done.
    if (AssetBundleManifest) {
        for (const std::string& name : AssetBundleManifest->GetAllAssetBundleNames()) {
            // A bundle that can be found nowhere is logged and skipped: start-up must not wait for it.
            try {
                if (auto operation = LoadAssetBundle(name))
                    operations.push_back(std::move(operation));
            } catch (const std::exception& error) {
                engine::Log::Error(error.what());
            }
        }
        // Waiting relies on OnFrame, which records one bundle a frame: thirty newly opened bundles
        // need thirty frames to be recorded.
        while (!std::all_of(operations.begin(), operations.end(), [](const auto& op) { return op->IsDone(); }))
            co_await engine::NextFrame{};
    }
    // Means that the pass has ended, not that every bundle opened. It is set before the callback,
    // which can therefore rely on it.
    Loaded = true;
    if (done)
        done();
}

void ABManager::Unload() {
    StartRoutine(Unload_Routine());
}

engine::Routine ABManager::Unload_Routine() {
    // Clearing the flag makes a later Initialize run in full. Initialize empties the tables only
    // while the flag is still set, so they have to be emptied here.
    _inited = false;
    AssetBundleManifest.reset();
    if (AssetCacheMgr::Exist())
        AssetCacheMgr::Inst()->Clear();
    LoadedAssetBundles.clear();
    AssetBundleLoadersInProgress.clear();
    AssetBundleCreatesInProgress.clear();
    Dependencies.clear();
    // Assets already handed out stay alive with their holders; the bundles go now.
    co_await engine::NextFrame{};
    Loaded = false;
}

// With an extension such as ".ab", "ui" becomes "ui.ab" and "ui.ab" stays as it is. Applying it
// twice therefore does no harm, which matters because public methods pass on names that are
// already normalized.
std::string ABManager::Normalize(std::string bundle) {
    if (AssetBundleExt.empty())
        return bundle;
    const fs::path path(bundle);
    if (!(path.has_extension() && bundle.ends_with(AssetBundleExt)))
        bundle += AssetBundleExt;
    return bundle;
}

std::shared_ptr<AssetBundleLoadOperation> ABManager::LoadAssetBundle(std::string bundle) {
    bundle = Normalize(std::move(bundle));
    if (!AssetBundleManifest) {
        engine::Log::Error("AssetBundleManifest is null");
        return nullptr;
    }
    // True means that the bundle was already recorded and has taken one more reference; its
    // dependencies are then left alone. False means that it waits in the queue, so its
    // dependencies are requested too.
    if (!LoadAssetBundleInternal(bundle)) {
        const std::vector<std::string> dependencies = AssetBundleManifest->GetAllDependencies(bundle);
        if (!dependencies.empty()) {
            // Stored so that GetLoadedAssetBundle can hold the bundle back until these are
            // present, and so that UnloadAssetBundle knows what else to release.
            Dependencies[bundle] = dependencies;
            for (const std::string& dependency : dependencies)
                LoadAssetBundleInternal(dependency);
        }
    }
    // Each call gets an operation of its own, even for a bundle already loaded, so several callers
    // can wait independently.
    auto operation = std::make_shared<AssetBundleLoadOperation>(bundle);
    AssetBundleLoadersInProgress.push_back(operation);
    return operation;
}

// Returns true only for a bundle already recorded. Otherwise it makes sure that the bundle is
// queued and returns false, or throws when no manifest entry tells where to find it.
bool ABManager::LoadAssetBundleInternal(const std::string& bundle) {
    if (const auto found = LoadedAssetBundles.find(bundle); found != LoadedAssetBundles.end()) {
        ++found->second->ReferencedCount;
        return true;
    }
    // A bundle still in the queue is not opened a second time; the existing entry serves this
    // request as well.
    for (const OpenRequest& pending : AssetBundleCreatesInProgress) {
        if (pending.name == bundle)
            return false;
    }
    const AssetBundleBuild* build = AssetBundleManifest->GetAssetBundleBuild(bundle, true);
    if (build == nullptr)
        throw engine::ArgumentError(bundle + " is listed in no manifest");
    const std::optional<std::uint32_t> crc = build->Crc;

    std::shared_ptr<engine::Bundle> opened;
    const fs::path persistent = fs::path(PersistentDataPath) / PlatformName / bundle;
    // A file in the persistent folder takes precedence over the packaged bundle of the same name.
    if (fs::exists(persistent)) {
        // Deciphering needs both the marker in the bundle's name and a decrypt function; without
        // either, the file is opened directly.
        if (bundle.find(kEncrypted) != std::string::npos && _decrypt) {
            std::vector<std::uint8_t> plain;
            try {
                // An unreadable file reaches the decrypt function as empty bytes. If that function
                // throws, the error is logged and the opening goes on with whatever plain holds,
                // which is nothing.
                const auto cipher = ReadFile(persistent);
                plain = _decrypt(cipher.value_or(std::vector<std::uint8_t>{}), _secretKey);
            } catch (const std::exception& error) {
                engine::Log::Error(bundle + " cannot be deciphered: " + error.what());
            }
            opened = engine::Bundle::FromMemory(std::move(plain), persistent.string(), crc);
        } else {
            opened = engine::Bundle::Open(persistent.string(), crc);
        }
    } else {
        const AssetManifest* entry =
            StreamingAssetManifest ? StreamingAssetManifest->GetAssetManifest(bundle) : nullptr;
        if (entry == nullptr)
            throw engine::ArgumentError(bundle + " manifest not Exist");
        const std::string base = entry->BasePath().empty() ? StreamingAssetsPath : entry->BasePath();
        // With an offset, the base path is itself the file that contains the bundle, starting at
        // that position. Without one, the base is a folder holding a file per bundle under the
        // platform's name.
        if (entry->UseOffset)
            opened = engine::Bundle::Open(base, crc, entry->Offset());
        else
            opened = engine::Bundle::Open((fs::path(base) / PlatformName / bundle).string(), crc);
    }
    // A failed opening is queued as well, with an empty pointer, so that OnFrame can report and
    // record it.
    AssetBundleCreatesInProgress.push_back({bundle, std::move(opened)});
    return false;
}

void ABManager::OnFrame() {
    // Opens finish at once here; one is retired a frame, as the engine's requests would be.
    if (!AssetBundleCreatesInProgress.empty()) {
        // Moved out before the erase, which would destroy the entry while its name and bundle are
        // still needed.
        OpenRequest request = std::move(AssetBundleCreatesInProgress.front());
        AssetBundleCreatesInProgress.erase(AssetBundleCreatesInProgress.begin());
        if (request.bundle) {
            engine::Log::Info(request.name + " has been loaded successfully");
        } else {
            const std::string failure = request.name + " Loaded AssetBundle Is Null Maybe CRC Mismatch";
            // Overwrites the previous text, so only the latest failure can be read here.
            Error = failure + "\n";
            engine::Log::Error(failure);
        }
        // Recorded either way, so that start-up does not wait for a bundle that will never open.
        LoadedAssetBundles[request.name] = std::make_shared<LoadedAssetBundle>(request.name, std::move(request.bundle));
    }
    // Runs after the recording above, so an operation can see the bundle that arrived in this same
    // frame. Erasing invalidates the iterator, hence the break: at most one finished operation
    // leaves per frame, and those behind it are updated on the next.
    for (auto it = AssetBundleLoadersInProgress.begin(); it != AssetBundleLoadersInProgress.end(); ++it) {
        if (!(*it)->Update()) {
            AssetBundleLoadersInProgress.erase(it);
            break;
        }
    }
}

void ABManager::OnObjectDestroyed() {
    // Only the registered manager clears the reference; the end of a second one leaves it in
    // place.
    if (_instance.Id() == Id())
        _instance.Reset();
}

void ABManager::UnloadAssetBundle(std::string bundle) {
    bundle = Normalize(std::move(bundle));
    // The bundle goes before its dependencies. ReleaseOne finds it through GetLoadedAssetBundle,
    // which hides a bundle whose dependencies are gone, so in the reverse order it could stay
    // recorded for good.
    ReleaseOne(bundle);
    if (const auto found = Dependencies.find(bundle); found != Dependencies.end()) {
        // The list is moved out first because erasing the entry destroys it.
        const std::vector<std::string> dependencies = std::move(found->second);
        Dependencies.erase(found);
        for (const std::string& dependency : dependencies)
            ReleaseOne(dependency);
    }
}

void ABManager::ReleaseOne(const std::string& bundle) {
    // This shared pointer keeps the record alive after it is erased from the table, so its unload
    // hook can still be called below.
    std::shared_ptr<LoadedAssetBundle> loaded = GetLoadedAssetBundle(bundle);
    if (!loaded)
        return;
    // Compares the count before the decrement: 3 becomes 2 and the bundle stays, while 1 becomes 0
    // and it is unloaded.
    if (loaded->ReferencedCount-- != 1)
        return;
    LoadedAssetBundles.erase(bundle);
    if (loaded->Unload)
        loaded->Unload();
    engine::Log::Info(bundle + " has been unloaded successfully");
}

std::shared_ptr<LoadedAssetBundle> ABManager::GetLoadedAssetBundle(std::string bundle) {
    bundle = Normalize(std::move(bundle));
    const auto found = LoadedAssetBundles.find(bundle);
    if (found == LoadedAssetBundles.end())
        return nullptr;
    // Dependencies are queued behind the bundle itself. With an empty queue and two new
    // dependencies, the bundle is recorded on the first frame but handed out only from the third,
    // when both have arrived.
    if (const auto deps = Dependencies.find(bundle); deps != Dependencies.end()) {
        for (const std::string& dependency : deps->second) {
            if (!LoadedAssetBundles.contains(dependency))
                return nullptr;
        }
    }
    // The record may hold no opened bundle, since failures are recorded too; callers have to test
    // AssetBundle() before reading from it.
    return found->second;
}

bool ABManager::IsAssetbundleLoaded(std::string bundle) {
    // Looks at the bundle's own record alone, so it is already true while dependencies are
    // pending, and also for a bundle that failed to open.
    return LoadedAssetBundles.contains(Normalize(std::move(bundle)));
}

bool ABManager::CacheUsed(CacheOption option) {
    // An explicit choice wins, and only None follows the UseCache setting.
    return option == CacheOption::UseCache || (option == CacheOption::None && UseCache);
}

std::shared_ptr<void> ABManager::LoadAsset(std::string bundle, const std::string& asset, std::type_index type,
                                           bool logErrorIfNotExist, CacheOption cacheOption) {
    return LoadAssetOfType(std::move(bundle), asset, type, logErrorIfNotExist, cacheOption, false);
}

std::shared_ptr<void> ABManager::LoadAssetOfType(std::string bundle, const std::string& asset, std::type_index type,
                                                 bool logErrorIfNotExist, CacheOption cacheOption, bool typed) {
    bundle = Normalize(std::move(bundle));
    const bool cached = CacheUsed(cacheOption);
    AssetCacheMgr* cache = cached ? AssetCacheMgr::Inst() : nullptr;
    if (cache != nullptr) {
        // Entries are found by bundle and asset name, without the type. A picture cached as a
        // texture gives null when asked for as a sprite through the cache, and a remembered miss
        // gives null without a new log line.
        if (const auto hit = cache->TryGet(bundle, asset))
            return hit->type == type || !hit->asset ? hit->asset : nullptr;
    }
    const std::shared_ptr<LoadedAssetBundle> loaded = GetLoadedAssetBundle(bundle);
    if (!loaded) {
        // A typed request reports an unloaded bundle even if the caller asked for silence about
        // assets that do not exist. Nothing is cached on this path, so the same request can
        // succeed once the bundle is there.
        if (typed || logErrorIfNotExist)
            engine::Log::Error(bundle + " not loaded");
        return nullptr;
    }
    std::shared_ptr<void> result = loaded->AssetBundle() ? ReadAsset(*loaded->AssetBundle(), asset, type) : nullptr;
    if (!result && logErrorIfNotExist)
        engine::Log::Error("There is no asset with name \"" + asset + "\" in " + bundle);
    // Misses are stored as well, which spares the next request another search of the bundle.
    if (cache != nullptr)
        cache->UpdateCache(bundle, asset, {result, type});
    return result;
}

// Picks the reader by exact type. The result is an untyped pointer, so the caller must cast it
// back to the type it asked for.
std::shared_ptr<void> ABManager::ReadAsset(const engine::Bundle& bundle, const std::string& asset,
                                           std::type_index type) {
    if (type == typeid(engine::SceneTemplate))
        return engine::AssetReader::LoadTemplate(bundle, asset);
    if (type == typeid(engine::TextAsset))
        return engine::AssetReader::LoadText(bundle, asset);
    if (type == typeid(engine::ModelAsset))
        return engine::AssetReader::LoadModel(bundle, asset);
    if (type == typeid(engine::AudioClip))
        return engine::AssetReader::LoadAudioClip(bundle, asset);
    if (type == typeid(engine::Material))
        return engine::AssetReader::LoadMaterial(bundle, asset);
    if (type == typeid(engine::Font))
        return engine::AssetReader::LoadFont(bundle, asset);
    if (type == typeid(engine::Sprite) || type == typeid(engine::Texture))
        return ReadPicture(bundle, asset, type == typeid(engine::Sprite));
    engine::Log::Error(std::string("Bundles hold no assets of type ") + type.name());
    return nullptr;
}

// Pictures are packed as their image files, "<name>.png", and decoded when first loaded; the
// asset cache then keeps the decoded picture.
std::shared_ptr<void> ABManager::ReadPicture(const engine::Bundle& bundle, const std::string& asset, bool sprite) {
    const std::shared_ptr<engine::TextAsset> file = engine::AssetReader::LoadText(bundle, asset + ".png");
    if (!file)
        return nullptr;
    // Covers decoding as well as the border text: a border that is not a number also ends here and
    // costs the whole sprite, not just its border.
    try {
        const engine::Image image = engine::Image::Decode(file->bytes.data(), file->bytes.size());
        std::shared_ptr<engine::Texture2D> texture = engine::Texture2D::FromImage(image, false);
        // The conversion to the base class comes before the type is erased, because the caller
        // will cast the bare pointer back to Texture and not to Texture2D.
        if (!sprite)
            return std::static_pointer_cast<engine::Texture>(texture);
        auto made =
            engine::Sprite::Create(texture, {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)},
                                   {0.5f, 0.5f}, 100.0f, PictureBorder(bundle, asset));
        made->name = asset;
        return made;
    } catch (const std::exception& error) {
        engine::Log::Error("The picture " + asset + " cannot be read: " + error.what());
        return nullptr;
    }
}

// A frame's nine-slice border, in pixels "left,bottom,right,top", is packed beside its picture.
engine::Vector4 ABManager::PictureBorder(const engine::Bundle& bundle, const std::string& asset) {
    const std::shared_ptr<engine::TextAsset> text = engine::AssetReader::LoadText(bundle, asset + ".border");
    if (!text)
        return {};
    float parts[4] = {0, 0, 0, 0};
    const std::string value = text->Text();
    std::size_t start = 0;
    // "12,6" gives 12, then 6 from the rest of the text, and stops with right and top still 0. At
    // the last number comma is npos, so the length passed is huge and substr cuts it to the end of
    // the text.
    for (float& part : parts) {
        const std::size_t comma = value.find(',', start);
        part = std::stof(value.substr(start, comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

// No value means that the bundle is not ready; an empty list can also mean that it was recorded
// without having opened.
std::optional<std::vector<std::string>> ABManager::AllAssetNames(const std::string& bundle) {
    const std::shared_ptr<LoadedAssetBundle> loaded = GetLoadedAssetBundle(Normalize(bundle));
    if (!loaded) {
        engine::Log::Error(Normalize(bundle) + " not loaded");
        return std::nullopt;
    }
    if (!loaded->AssetBundle())
        return std::vector<std::string>{};
    return engine::AssetReader::AssetNames(*loaded->AssetBundle());
}

std::shared_ptr<AssetBundleLoadAssetOperation> ABManager::LoadAssetAsync(std::string bundle, std::string asset,
                                                                         std::type_index type) {
    bundle = Normalize(std::move(bundle));
    // Requested first so that OnFrame has a bundle to record for the asset operation queued below.
    // The returned operation is not needed here; the in-progress list keeps it until it finishes.
    LoadAssetBundle(bundle);
    auto operation = std::make_shared<AssetBundleLoadAssetOperationFull>(bundle, std::move(asset), type);
    AssetBundleLoadersInProgress.push_back(operation);
    return operation;
}

void ABManager::SaveManifest() {
    // Does nothing until LoadManifest has set a path and a manifest is held.
    if (!AssetBundleManifest || _manifestPath.empty())
        return;
    // The platform folder may not exist yet, and the stream would not create it. The file written
    // is the one that LoadManifest reads at the next start.
    fs::create_directories(fs::path(_manifestPath).parent_path());
    std::ofstream(_manifestPath, std::ios::binary) << AssetBundleManifest->ToJson();
}

} // namespace Zarn
