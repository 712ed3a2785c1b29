/*
 * Turns click arguments typed in the editor into Lua source text, and empties a control's event
 * trigger when its long-press binding is destroyed.
 */
#include "game/script/bindings/lua_click_bindings.h"

#include "engine/scene/game_object.h"
#include "engine/ui/event_trigger.h"

namespace Zarn {

std::string LuaOnClickParamsBinding::Parameter::ToLuaLiteral() const {
    switch (Type) {
    case SupportType::Int:
    case SupportType::Float:
        return Value;
    case SupportType::String:
        return "\"" + Value + "\"";
    // The typed value brings its own parentheses: "(1,2,3)" becomes "Vector3(1,2,3)".
    case SupportType::Vector3:
        return "Vector3" + Value;
    case SupportType::Vector2:
        return "Vector2" + Value;
    case SupportType::Vector4:
        return "Vector4" + Value;
    }
    return {};
}

void LuaLongPressBinding::OnObjectDestroyed() {
    if (auto* trigger = GetGameObject().GetComponent<engine::EventTrigger>())
        trigger->triggers.clear();
}

} // namespace Zarn
