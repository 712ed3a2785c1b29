#pragma once

#include "engine/base/value.h"

#include <functional>
#include <vector>

namespace Zarn {

// The shapes through which the game calls methods of Lua objects. A Lua object itself has no
// value form on the host side, so `o` is the handle the script component keeps for it.
using CallLuaObjectFunc = std::function<void(const engine::Value& o)>;
using CallLuaNewObject = std::function<engine::Value(const engine::Value& o, const engine::Value& obj)>;
using CallLuaWithBool = std::function<void(const engine::Value& o, bool _act)>;
using CallLuaObjectRtnListIntFunc = std::function<std::vector<int>(const engine::Value& o, const engine::Value& mode)>;
using CallLuaGetBoolean = std::function<bool(const engine::Value& luaObj)>;
using CallLuaSetBoolean = std::function<void(const engine::Value& luaObj, bool value)>;

} // namespace Zarn
