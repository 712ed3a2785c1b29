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

} // namespace Zarn
