#pragma once

#include "engine/scene/component.h"

#include <cstdint>
#include <string>

namespace Zarn {

/// The base of the script UI bindings: settings placed on a control of a page written in Lua,
/// which the scripts' page framework reads to tie the control to a member of the page's model.
/// The components hold settings only; the scripts apply the values.
class LuaBindingBase : public engine::Component {
public:
    /// The path of the model member the binding follows.
    std::string Path;
    /// The name the page's Lua code knows the control by.
    std::string luaMemberName;
    /// The Lua script of the page that owns the control.
    std::string luaScriptPath;
};

/// How a followed value becomes true or false.
enum class CHECK_TYPE : std::int32_t {
    Boolean = 0,
    EqualToReference = 1,
    GreaterThanReference = 2,
    LessThanReference = 3,
    Between = 4,
    EqualToString = 5,
    IsEmpty = 6,
    IsEven = 7,
};

/// The base of the bindings that switch a control between two states.
class LuaBoolBinding : public LuaBindingBase {
public:
    CHECK_TYPE CheckType = CHECK_TYPE::Boolean;
    /// The state before a value arrives.
    bool DefaultValue = false;
    /// Swaps the result.
    bool Invert = false;
    double Reference = 0.0;
    double ReferenceMin = 0.0;
    double ReferenceMax = 0.0;
    std::string StringReference;
};

/// The followed member as the text of the text control on its object, formatted with `Format`.
class LuaTextBinding : public LuaBindingBase {
public:
    std::string Format = "{0}";
};

} // namespace Zarn
