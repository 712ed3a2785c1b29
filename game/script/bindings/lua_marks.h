#pragma once

#include "engine/math/vector.h"
#include "game/script/bindings/lua_binding_base.h"
#include "game/ui/pages/marks/view_mark.h"

#include <cstdint>
#include <string>

namespace Zarn {

/// A mark on a control of a page written in Lua: the same settings as the game's mark widget,
/// which the script's own mark classes read. It shows nothing by itself.
class LuaMark : public engine::Component {
public:
    std::int32_t id = 0;
    std::string subKey;
    std::string luaMemberName;
    MarkType markTyp = MarkType::Auto;
    MarkStatus markStatus = MarkStatus::Default;
    std::int32_t refreshType = static_cast<std::int32_t>(MarkRefreshTyp::UserProfileUpdate);
    MarkAnchor anchorType = MarkAnchor::UpperRight;
    engine::Vector2 rectSize{0.0f, 0.0f};
    engine::Vector2 anchorOffset{0.0f, 0.0f};
    std::string loadGo;

    /// The script builds the dot: nothing is made here.
    bool Create() { return true; }
    bool Active(bool flag) { return flag; }
};

/// The single-use form: lit until its control has been tapped once.
class LuaSingleUseMark : public LuaMark {};

/// Ties a script page's member to its mark.
class LuaMarkBinding : public LuaBindingBase {};

} // namespace Zarn
