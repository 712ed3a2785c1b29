/*
 * Turns emoji numbers into text codes, matches such codes and supplies their pictures: one shared
 * atlas texture and the cell to cut from it. The texture sits in a static pointer, so all callers
 * share it.
 */
#include "game/ui/widgets/text/emoji_setting.h"

#include "engine/assets/text_asset.h"
#include "engine/base/log.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "game/data/assets/ab_manager.h"

#include <fmt/format.h>

namespace Zarn::EmojiUI {
namespace {

constexpr const char* kTextureBundle = "ui/textures.ab";
constexpr const char* kAtlasName = "EmojiAtlas";

} // namespace

const std::wregex& EmojiSetting::SpecialRegex() {
    static const std::wregex pattern(L"/\\d\\dE");
    return pattern;
}

std::shared_ptr<engine::Texture> EmojiSetting::EmojiTexture() {
    if (_emojiTexture)
        return _emojiTexture;
    // The atlas is packed as its image file; it is decoded once and kept.
    if (!ABManager::IsAssetbundleLoaded(kTextureBundle))
        return nullptr;
    const auto file = ABManager::LoadAsset<engine::TextAsset>(kTextureBundle, std::string(kAtlasName) + ".png");
    if (!file)
        return nullptr;
    // A failed decode is logged and leaves the pointer null, so the caller gets null and the next
    // call tries again.
    try {
        const auto& bytes = file->bytes;
        _emojiTexture = engine::Texture2D::FromImage(engine::Image::Decode(bytes.data(), bytes.size()), false);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("The emoji atlas cannot be read: ") + error.what());
    }
    return _emojiTexture;
}

std::string EmojiSetting::GetEmojiText(int index) {
    return fmt::format("/{:02d}E", index);
}

engine::Rect EmojiSetting::CellRect(int index) {
    const int column = index % SpriteColCount;
    const int row = index / SpriteColCount;
    // Rows count from the top but texture coordinates from the bottom, so the row is flipped:
    // index 5 is column 1, row 1, which gives x 0.25 and y 0.5.
    return {Step.x * static_cast<float>(column), Step.y * static_cast<float>(SpriteRowCount - 1 - row), Step.x, Step.y};
}

} // namespace Zarn::EmojiUI
