/*
 * Finds assets in a bundle by name and turns their bytes into text, models, templates, materials,
 * fonts and sounds. The loaders go through ReadAsset, which uses EntryOf to map an asset name to
 * an entry, and then decode what it returns. An asset that is not found gives a null result
 * without a log line here, while one whose decoding throws in a loader that catches is logged and
 * also gives null. Templates and materials go back to the same bundle for the models and the
 * texture they name, and fonts do so for their face files.
 */
#include "engine/assets/asset_reader.h"

#include "engine/assets/bundle.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"

#include <stdexcept>

namespace engine {

namespace {

/// The bytes of a bundle's asset, looked up as `AssetReader::EntryOf` does; nothing when the bundle
/// holds no such asset or cannot read it. `entry` receives the entry's name.
std::optional<std::vector<std::uint8_t>> ReadAsset(const Bundle& bundle, std::string_view asset,
                                                   std::string_view extension, std::string* entry = nullptr) {
    // A missing entry and a failed read both come back as an empty optional, so callers cannot
    // tell them apart.
    const auto name = AssetReader::EntryOf(bundle, asset, extension);
    if (!name)
        return std::nullopt;
    // The name is handed out before the read, so it is set even when the read then yields nothing.
    if (entry != nullptr)
        *entry = *name;
    return bundle.Read(*name);
}

/// How a load names what it read in the log: "Sound boom of bundle audio.ab".
std::string Described(const char* kind, std::string_view asset, const Bundle& bundle) {
    return std::string(kind) + " " + std::string(asset) + " of bundle " + bundle.Label();
}

} // namespace

std::optional<std::string> AssetReader::EntryOf(const Bundle& bundle, std::string_view asset,
                                                std::string_view extension) {
    // With an extension the match is exact, folder included: "boom" with ".wav" finds "boom.wav"
    // but not "sounds/boom.wav".
    if (!extension.empty()) {
        std::string name = std::string(asset) + std::string(extension);
        if (bundle.Contains(name))
            return name;
        return std::nullopt;
    }
    // Without an extension, a full entry name wins over a short one. After that the first entry
    // whose bare name matches is taken, so the bundle's order decides between "a/boom.wav" and
    // "b/boom.txt".
    if (bundle.Contains(asset))
        return std::string(asset);
    for (const Bundle::Entry& entry : bundle.Entries()) {
        if (AssetName(entry.name) == asset)
            return entry.name;
    }
    return std::nullopt;
}

// Drops the folder and the last extension: "sounds/boom.wav" becomes "boom" and "a.b.wav" becomes
// "a.b". The dot is sought only after the last slash, so dots in folder names do no harm, and a
// leading dot is kept as part of the name.
std::string AssetReader::AssetName(std::string_view entry) {
    const std::size_t slash = entry.rfind('/');
    const std::string_view file = slash == std::string_view::npos ? entry : entry.substr(slash + 1);
    const std::size_t dot = file.rfind('.');
    return std::string(dot == std::string_view::npos || dot == 0 ? file : file.substr(0, dot));
}

std::shared_ptr<TextAsset> AssetReader::LoadText(const Bundle& bundle, std::string_view asset) {
    // The empty extension lets callers give either a full entry name or a bare one.
    auto bytes = ReadAsset(bundle, asset, {});
    if (!bytes)
        return nullptr;
    // The bytes are moved into the asset unchanged, with no check of their encoding. The asset
    // keeps the name it was asked for, not the entry's.
    return std::make_shared<TextAsset>(TextAsset{std::string(asset), std::move(*bytes)});
}

std::shared_ptr<ModelAsset> AssetReader::LoadModel(const Bundle& bundle, std::string_view asset) {
    std::string entry;
    const auto bytes = ReadAsset(bundle, asset, kModelExtension, &entry);
    if (!bytes)
        return nullptr;
    // The label joins bundle and entry name, so that messages about the model can point to the
    // exact file.
    return ModelAsset::Parse(*bytes, bundle.Label() + "/" + entry);
}

std::shared_ptr<SceneTemplate> AssetReader::LoadTemplate(const Bundle& bundle, std::string_view asset) {
    const auto bytes = ReadAsset(bundle, asset, kTemplateExtension);
    if (!bytes)
        return nullptr;
    std::shared_ptr<SceneTemplate> result;
    try {
        // Decoding is the only step inside the try: a damaged template yields null, while a model
        // that fails to load later still leaves a usable template.
        result = std::make_shared<SceneTemplate>(SceneTemplate::Decode(*bytes));
    } catch (const std::exception& error) {
        Log::Error(Described("Template", asset, bundle) + " is damaged: " + error.what());
        return nullptr;
    }
    // The models its objects carry come from the same bundle; one that is missing or damaged is
    // logged (by the model's own load) and its objects are built without it.
    for (const std::string& model : result->ModelNames()) {
        if (std::shared_ptr<ModelAsset> loaded = LoadModel(bundle, model))
            result->models.emplace(model, std::move(loaded));
        else
            Log::Error(Described("Template", asset, bundle) + " names the model " + model +
                       ", which the bundle does not hold");
    }
    return result;
}

// Reads a JSON object with optional keys "shader", "color" and "mainTexture". Whatever throws
// inside the try ends in one log line and a null result, so a half-built material is never
// returned.
std::shared_ptr<Material> AssetReader::LoadMaterial(const Bundle& bundle, std::string_view asset) {
    const auto bytes = ReadAsset(bundle, asset, kMaterialExtension);
    if (!bytes)
        return nullptr;
    const std::string label = Described("Material", asset, bundle);
    try {
        const Value described =
            Json::Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
        const std::shared_ptr<ValueDict> fields = described.AsDict();
        if (!fields)
            throw std::runtime_error("it is not a JSON object");
        const Value* shaderName = fields->Find("shader");
        // Only an absent key falls back to "Lit"; a shader that is named but not found is an
        // error.
        std::shared_ptr<Shader> shader = Shader::Find(shaderName != nullptr ? shaderName->Get<std::string>() : "Lit");
        if (!shader)
            throw std::runtime_error("its shader does not exist");
        auto material = std::make_shared<Material>(std::move(shader));
        material->name = std::string(asset);
        // Without this key the material keeps the main colour it was constructed with. A list of
        // three numbers is rejected, so alpha must be written out.
        if (const Value* colour = fields->Find("color")) {
            const std::shared_ptr<ValueList> parts = colour->AsList();
            if (!parts || parts->Count() != 4)
                throw std::runtime_error("its color is not four numbers");
            material->SetMainColor(
                {(*parts)[0].ToSingle(), (*parts)[1].ToSingle(), (*parts)[2].ToSingle(), (*parts)[3].ToSingle()});
        }
        if (const Value* texture = fields->Find("mainTexture")) {
            const std::string picture = texture->Get<std::string>();
            const auto file = EntryOf(bundle, picture, kPictureExtension);
            // An entry that is not found and one that cannot be read both leave pixels empty and
            // share the error below.
            const auto pixels = file ? bundle.Read(*file) : std::nullopt;
            if (!pixels)
                throw std::runtime_error("its texture " + picture + " is not in the bundle");
            const Image image = Image::Decode(pixels->data(), pixels->size());
            // Paint swatches are read at their middles, so the texture needs no smaller copies.
            material->SetMainTexture(Texture2D::FromImage(image, false));
        }
        return material;
    } catch (const std::exception& error) {
        Log::Error(label + " is damaged: " + error.what());
        return nullptr;
    }
}

// Reads a JSON object whose "faces" list gives the font's files and whose optional "behind" list
// names known font families to use after them. One bad face or unknown family rejects the whole
// font.
std::shared_ptr<Font> AssetReader::LoadFont(const Bundle& bundle, std::string_view asset) {
    const auto bytes = ReadAsset(bundle, asset, kFontExtension);
    if (!bytes)
        return nullptr;
    const std::string label = Described("Font", asset, bundle);
    try {
        const Value described =
            Json::Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
        const std::shared_ptr<ValueDict> fields = described.AsDict();
        const Value* listed = fields ? fields->Find("faces") : nullptr;
        const std::shared_ptr<ValueList> faces = listed ? listed->AsList() : nullptr;
        // Passing this check also proves that fields is not null, which the later lookup of
        // "behind" relies on.
        if (!faces || faces->Count() == 0)
            throw std::runtime_error("it lists no faces");
        // An absent key gives null, which lets a face do without a bold file, but a key naming a
        // file that the bundle lacks throws. The path must be the full entry name, as no extension
        // is added and no bare name is searched for.
        const auto file = [&](const ValueDict& face,
                              const char* key) -> std::shared_ptr<const std::vector<std::uint8_t>> {
            const Value* name = face.Find(key);
            if (name == nullptr)
                return nullptr;
            const std::string path = name->Get<std::string>();
            auto read = bundle.Contains(path) ? bundle.Read(path) : std::nullopt;
            if (!read)
                throw std::runtime_error("its file " + path + " is not in the bundle");
            return std::make_shared<const std::vector<std::uint8_t>>(std::move(*read));
        };
        std::vector<FontFaceBytes> inMemory;
        for (std::size_t i = 0; i < faces->Count(); ++i) {
            const std::shared_ptr<ValueDict> face = (*faces)[i].AsDict();
            if (!face)
                throw std::runtime_error("a face is not a JSON object");
            const Value* name = face->Find("name");
            const Value* collection = face->Find("collectionFace");
            // A face without a name takes the asset's name, and one without "collectionFace"
            // passes an empty string.
            inMemory.push_back({name ? name->Get<std::string>() : std::string(asset), file(*face, "regular"),
                                file(*face, "bold"), collection ? collection->Get<std::string>() : std::string()});
            // The face is already in the list when this is tested, which does no harm because the
            // throw discards the list.
            if (!inMemory.back().regular)
                throw std::runtime_error("a face has no regular file");
        }
        std::vector<FontFamily> behind;
        if (const Value* families = fields->Find("behind")) {
            const std::shared_ptr<ValueList> names = families->AsList();
            // A "behind" value that is not a list is treated as empty. Otherwise the families keep
            // the order in which they are written.
            for (std::size_t i = 0; names && i < names->Count(); ++i) {
                const std::string family = (*names)[i].Get<std::string>();
                const FontFamily* known = FontFiles::Named(family);
                if (known == nullptr)
                    throw std::runtime_error("there is no font family " + family + " to stand behind it");
                behind.push_back(*known);
            }
        }
        return Font::Create(std::string(asset), inMemory, behind);
    } catch (const std::exception& error) {
        Log::Error(label + " cannot be read: " + error.what());
        return nullptr;
    }
}

std::shared_ptr<AudioClip> AssetReader::LoadAudioClip(const Bundle& bundle, std::string_view asset) {
    const auto bytes = ReadAsset(bundle, asset, kAudioExtension);
    if (!bytes)
        return nullptr;
    // Found bytes that fail to parse as WAV are logged with the sound and bundle names, and the
    // caller gets null just as for a missing sound.
    try {
        return AudioClip::FromWav(*bytes, std::string(asset));
    } catch (const std::exception& error) {
        Log::Error(Described("Sound", asset, bundle) + " is damaged: " + error.what());
        return nullptr;
    }
}

// Gives one name per entry in bundle order, without removing duplicates: "a/boom.wav" and
// "b/boom.txt" both appear as "boom".
std::vector<std::string> AssetReader::AssetNames(const Bundle& bundle) {
    std::vector<std::string> names;
    for (const Bundle::Entry& entry : bundle.Entries())
        names.push_back(AssetName(entry.name));
    return names;
}

} // namespace engine
