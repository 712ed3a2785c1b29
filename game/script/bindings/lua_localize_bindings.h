#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/script/bindings/lua_binding_base.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zarn {

// The script bindings of localised texts and pictures. A page written in Lua reads these settings
// and looks its texts and sprites up itself, as the game's own localise bindings do.

/// The followed key's text in the player's language, changed in case when asked, and formatted
/// with `Format` when that is set.
class LuaLocalizeBinding : public LuaBindingBase {
public:
    enum class Modifier : std::int32_t {
        None = 0,
        ToUppercase = 1,
        ToLowercase = 2,
        Custom = 255,
    };

    Modifier modifier = Modifier::None;
    std::string Format;
    /// The text control (its name is kept as the pages have it).
    engine::Ref<engine::Text> Lable;
};

/// One of `Formats`, chosen by the followed number.
class LuaLocalizeIndexBinding : public LuaBindingBase {
public:
    std::vector<std::string> Formats;
};

/// A picture that depends on the language: `ChinesePath` for Chinese, `OtherPath` for the rest.
class LuaImageI18NBinding : public LuaBindingBase {
public:
    engine::Ref<engine::UIImage> Image;
    std::string ChinesePath;
    std::string OtherPath;
    bool MakePixelPerfect = true;
    float Scale = 1.0f;
    std::string AssetBundleName;
};

} // namespace Zarn
