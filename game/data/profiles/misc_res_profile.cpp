/*
 * Rebuilds a table of resource amounts from each new JSON object and answers lookups from it.
 */
#include "game/data/profiles/misc_res_profile.h"

#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"

#include <exception>

namespace Zarn {

std::int32_t MiscResProfile::GetResAmount(std::string_view resId) const {
    const auto found = _amounts.find(std::string(resId));
    return found != _amounts.end() ? found->second : 0;
}

bool MiscResProfile::IsResEnough(std::string_view resId, std::int32_t amount) const {
    // An unknown id counts as 0, so it is still enough for an amount of 0.
    return GetResAmount(resId) >= amount;
}

void MiscResProfile::Load(const std::optional<std::string>& jsonContent) {
    _amounts.clear();
    const auto object = ParseOrNone(jsonContent).AsDict();
    if (object == nullptr)
        return;
    try {
        // The conversion runs before the map creates the entry, so the id whose value fails gets
        // none and reads as 0.
        for (const auto& [resId, amount] : *object)
            _amounts[resId] = amount.ToInt32();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("混合物件 存档解析错误: ") + error.what());
    }
}

} // namespace Zarn
