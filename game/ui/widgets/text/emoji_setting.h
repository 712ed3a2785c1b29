#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector.h"

#include <memory>
#include <regex>
#include <string>

namespace engine {
class Texture;
}

namespace Zarn::EmojiUI {

/// The game's own emoji: a code of four characters in the text (a slash, two digits and E, so
/// /05E is emoji 5) and its picture, one cell of a 4 × 4 atlas whose cells run along rows from
/// the top left. Device emoji never enter the game's texts; these codes stand in for them.
class EmojiSetting {
public:
    static constexpr int SpriteRowCount = 4;
    static constexpr int SpriteColCount = 4;
    static constexpr int MaxEmojiCount = 16;
    static constexpr int ReplaceCount = 4;
    static inline const engine::Vector2 Step{0.25f, 0.25f};
    static inline const std::string TagFormat = "/{0}E";

    /// Finds the codes in a text.
    static const std::wregex& SpecialRegex();
    /// The atlas, read from the texture bundle the first time and whenever it is gone.
    static std::shared_ptr<engine::Texture> EmojiTexture();
    /// The code of an emoji: its index in two digits, /05E for 5, /12E for 12.
    static std::string GetEmojiText(int index);
    /// The cell of emoji `index` in texture coordinates, origin at the bottom left.
    static engine::Rect CellRect(int index);

private:
    static inline std::shared_ptr<engine::Texture> _emojiTexture;
};

} // namespace Zarn::EmojiUI
