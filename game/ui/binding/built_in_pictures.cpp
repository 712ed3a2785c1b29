/*
 * Loads PNG files by name from the resources folder under the streaming assets, and keeps the
 * textures and the sprites made from them in two maps until the program ends. Sprites are built on
 * the same texture loading, so a sprite and a texture of one name share one image. A refused name,
 * an unreadable file or a failed decode gives null and is not remembered, so the next request
 * tries again.
 */
#include "game/ui/binding/built_in_pictures.h"

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/device/paths.h"
#include "engine/render/image.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

namespace Zarn {
namespace {

// A function-local static is created on first use, so the map is ready even if a picture is
// requested during static initialisation.
std::map<std::string, std::shared_ptr<engine::Texture2D>>& Textures() {
    static std::map<std::string, std::shared_ptr<engine::Texture2D>> textures;
    return textures;
}

std::map<std::string, std::shared_ptr<engine::Sprite>>& Sprites() {
    static std::map<std::string, std::shared_ptr<engine::Sprite>> sprites;
    return sprites;
}

// A name is one or more folder names and a file name joined by "/"; none may be empty or start
// with a dot, so that a name never leaves the resources folder.
bool IsSafeName(const std::string& name) {
    // A backslash is refused because Windows treats it as a folder separator, which the split on
    // '/' below would miss.
    if (name.empty() || name.find('\\') != std::string::npos)
        return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = name.find('/', start);
        // For the last part `end` is npos, and the oversized count simply takes the rest of the
        // name. "icons/gold" passes, while "/a", "a/", "a//b" and "../a" fail on an empty or
        // dotted part.
        const std::string_view part = std::string_view(name).substr(start, end - start);
        if (part.empty() || part.starts_with('.'))
            return false;
        if (end == std::string::npos)
            return true;
        start = end + 1;
    }
}

std::shared_ptr<engine::Texture2D> Load(const std::string& name) {
    // This must come before the name is made part of a file path.
    if (!IsSafeName(name))
        return nullptr;
    if (const auto found = Textures().find(name); found != Textures().end())
        return found->second;
    const std::filesystem::path path = std::filesystem::path(engine::Paths::StreamingAssetsFolder()) /
                                       engine::Resources::kFolderName / (name + ".png");
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return nullptr;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    try {
        const engine::Image image = engine::Image::Decode(bytes.data(), bytes.size());
        std::shared_ptr<engine::Texture2D> texture = engine::Texture2D::FromImage(image, false);
        // Stored only after decoding and texture creation have succeeded, so the map never holds a
        // failed picture.
        Textures().emplace(name, texture);
        return texture;
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "built-in picture " + name);
        return nullptr;
    }
}

} // namespace

std::shared_ptr<engine::Texture> BuiltInPictures::Texture(const std::string& name) {
    return Load(name);
}

std::shared_ptr<engine::Sprite> BuiltInPictures::Sprite(const std::string& name) {
    // Names get into this map only after Load has accepted them, so a hit needs no second name
    // check.
    if (const auto found = Sprites().find(name); found != Sprites().end())
        return found->second;
    const std::shared_ptr<engine::Texture2D> texture = Load(name);
    if (!texture)
        return nullptr;
    // The rectangle covers the whole texture: a 64 by 32 picture gives 0, 0, 64, 32.
    std::shared_ptr<engine::Sprite> sprite = engine::Sprite::Create(
        texture, {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())});
    sprite->name = name;
    Sprites().emplace(name, sprite);
    return sprite;
}

} // namespace Zarn
