#include "game/data/profiles/user_alias_profile.h"

#include "engine/base/ordered_dict.h"

namespace Zarn {

void UserAliasProfile::SetUserAliasChanged() {
    ++_changeTime;
}

void UserAliasProfile::Load(const std::optional<std::string>& jsonContent) {
    const auto object = ParseOrNone(jsonContent).AsDict();
    if (object == nullptr)
        return;
    const engine::Value* changed = object->Find("changed");
    _changeTime = changed != nullptr ? changed->ToInt32() : 0;
}

} // namespace Zarn
