#pragma once

#include "game/script/bindings/lua_binding_base.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zarn {

// The script bindings of a control's presses: a click handler of the page's Lua code, one with
// fixed arguments, clicks on a mask, and a long press.

/// A click handler of the Lua page; `Block` and `ClickInterval` keep quick repeats out.
class LuaOnClickBinding : public LuaBindingBase {
public:
    bool Block = false;
    double ClickInterval = 0.5;
    std::string parentLua;
};

/// A click handler called with fixed arguments.
class LuaOnClickParamsBinding : public LuaBindingBase {
public:
    enum class SupportType : std::int32_t { Int = 0, Float = 1, String = 2, Vector3 = 3, Vector2 = 4, Vector4 = 5 };

    /// One argument as typed in the editor.
    struct Parameter {
        SupportType Type = SupportType::Int;
        std::string Value;

        /// The argument as Lua text: numbers as typed, a text in double quotes, a vector as its
        /// constructor applied to the typed list ("Vector3(1,2,3)").
        std::string ToLuaLiteral() const;
    };

    bool Block = false;
    double ClickInterval = 0.5;
    std::vector<Parameter> Params;
};

/// Clicks on a mask.
class LuaViewMaskBinding : public LuaBindingBase {
public:
    bool Block = false;
    double ClickInterval = 0.5;
};

/// A long-press event after `minLongPressTime` seconds. Destroyed, it empties the event trigger
/// of its object, whose entries point at the page's Lua code.
class LuaLongPressBinding : public LuaBindingBase {
public:
    float minLongPressTime = 0.0f;

protected:
    void OnObjectDestroyed() override;
};

} // namespace Zarn
