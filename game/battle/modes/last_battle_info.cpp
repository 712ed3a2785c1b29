/*
 * Turns the two modes into one line of member names and back. ToString and Parse depend on the
 * same labels, the " = " and the comma, so the format must be changed in both.
 */
#include "game/battle/modes/last_battle_info.h"

#include "engine/base/enum_types.h"

#include <typeindex>

namespace Zarn {

std::string LastBattleInfo::ToString() const {
    const auto name = [](std::type_index type, std::int64_t value) {
        return engine::EnumTypes::NameOf(engine::EnumTypes::Make(type, value));
    };
    return "GameMode = " + name(typeid(Zarn::GameMode), static_cast<std::int64_t>(GameMode)) +
           ", ActMode = " + name(typeid(Zarn::ActMode), static_cast<std::int64_t>(ActMode));
}

LastBattleInfo LastBattleInfo::Parse(const std::string& text) {
    LastBattleInfo info;
    // The name after "<label> = ", up to the next comma.
    const auto named = [&text](const std::string& label) -> std::string {
        // In "GameMode = DrGhost, ActMode = None" the first label yields "DrGhost". No comma
        // follows the second, so the length becomes larger than what is left and substr stops at
        // the end of the text.
        const std::string head = label + " = ";
        const std::size_t at = text.find(head);
        if (at == std::string::npos)
            return {};
        const std::size_t from = at + head.size();
        return text.substr(from, text.find(',', from) - from);
    };
    if (const auto mode = engine::EnumTypes::Parse(typeid(Zarn::GameMode), named("GameMode"), false))
        info.GameMode = static_cast<Zarn::GameMode>(*mode);
    if (const auto act = engine::EnumTypes::Parse(typeid(Zarn::ActMode), named("ActMode"), false))
        info.ActMode = static_cast<Zarn::ActMode>(*act);
    return info;
}

} // namespace Zarn
