#pragma once

#include "game/script/bindings/lua_binding_base.h"

#include <string>

namespace Zarn {

/// What a page template carries for the script layer about an intercepted text: the binding
/// path, the script member and script path of the base, and the format. It does nothing itself;
/// the scripts read it.
class LuaTextInterceptionBinding : public LuaBindingBase {
public:
    std::string Format = "{0}";
};

} // namespace Zarn
