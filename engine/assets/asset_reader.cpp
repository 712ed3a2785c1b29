#include "engine/assets/asset_reader.h"

#include "engine/assets/bundle.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"

namespace engine {

std::optional<std::string> AssetReader::EntryOf(const Bundle& bundle, std::string_view asset,
                                                std::string_view extension) {
    if (!extension.empty()) {
        std::string name = std::string(asset) + std::string(extension);
        if (bundle.Contains(name))
            return name;
        return std::nullopt;
    }
    if (bundle.Contains(asset))
        return std::string(asset);
    for (const Bundle::Entry& entry : bundle.Entries()) {
        if (AssetName(entry.name) == asset)
            return entry.name;
    }
    return std::nullopt;
}

std::string AssetReader::AssetName(std::string_view entry) {
    const std::size_t slash = entry.rfind('/');
    const std::string_view file = slash == std::string_view::npos ? entry : entry.substr(slash + 1);
    const std::size_t dot = file.rfind('.');
    return std::string(dot == std::string_view::npos || dot == 0 ? file : file.substr(0, dot));
}

std::shared_ptr<TextAsset> AssetReader::LoadText(const Bundle& bundle, std::string_view asset) {
    const auto entry = EntryOf(bundle, asset);
    if (!entry)
        return nullptr;
    auto bytes = bundle.Read(*entry);
    if (!bytes)
        return nullptr;
    return std::make_shared<TextAsset>(TextAsset{std::string(asset), std::move(*bytes)});
}

std::shared_ptr<ModelAsset> AssetReader::LoadModel(const Bundle& bundle, std::string_view asset) {
    const auto entry = EntryOf(bundle, asset, kModelExtension);
    if (!entry)
        return nullptr;
    const auto bytes = bundle.Read(*entry);
    if (!bytes)
        return nullptr;
    return ModelAsset::Parse(*bytes, bundle.Label() + "/" + *entry);
}

std::shared_ptr<SceneTemplate> AssetReader::LoadTemplate(const Bundle& bundle, std::string_view asset) {
    const auto entry = EntryOf(bundle, asset, kTemplateExtension);
    if (!entry)
        return nullptr;
    const auto bytes = bundle.Read(*entry);
    if (!bytes)
        return nullptr;
    std::shared_ptr<SceneTemplate> result;
    try {
        result = std::make_shared<SceneTemplate>(SceneTemplate::Decode(*bytes));
    } catch (const std::exception& error) {
        Log::Error("Template " + std::string(asset) + " of bundle " + bundle.Label() + " is damaged: " + error.what());
        return nullptr;
    }
    // The models its objects carry come from the same bundle; one that is missing or damaged is
    // logged (by the model's own load) and its objects are built without it.
    for (const std::string& model : result->ModelNames()) {
        if (std::shared_ptr<ModelAsset> loaded = LoadModel(bundle, model))
            result->models.emplace(model, std::move(loaded));
        else
            Log::Error("Template " + std::string(asset) + " of bundle " + bundle.Label() + " names the model " + model +
                       ", which the bundle does not hold");
    }
    return result;
}

std::shared_ptr<AudioClip> AssetReader::LoadAudioClip(const Bundle& bundle, std::string_view asset) {
    const auto entry = EntryOf(bundle, asset, kAudioExtension);
    if (!entry)
        return nullptr;
    const auto bytes = bundle.Read(*entry);
    if (!bytes)
        return nullptr;
    try {
        return AudioClip::FromWav(*bytes, std::string(asset));
    } catch (const std::exception& error) {
        Log::Error("Sound " + std::string(asset) + " of bundle " + bundle.Label() + " is damaged: " + error.what());
        return nullptr;
    }
}

std::vector<std::string> AssetReader::AssetNames(const Bundle& bundle) {
    std::vector<std::string> names;
    for (const Bundle::Entry& entry : bundle.Entries())
        names.push_back(AssetName(entry.name));
    return names;
}

} // namespace engine
