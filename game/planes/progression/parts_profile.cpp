/*
 * Splits the saved parts object into a repository level and an amount per part name, then answers
 * counts from those two. The current volume is summed from the amounts on request, while the
 * maximum is looked up in the parts table by the stored level.
 */
#include "game/planes/progression/parts_profile.h"

#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/core/data/data_util.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/progression/parts_cfg_data.h"

#include <algorithm>

namespace Zarn {

std::int32_t PartsProfile::GetPartNum(std::string_view costType) const {
    const auto found = _partsDic.find(std::string(costType));
    return found != _partsDic.end() ? found->second : 0;
}

std::int32_t PartsProfile::GetRepositoryCurrentVolume() const {
    std::int32_t total = 0;
    for (const auto& [part, amount] : _partsDic)
        total += amount;
    return total;
}

std::int32_t PartsProfile::GetRepositoryMaxVolume() const {
    return CfgDataCollection::GetTextCfg<PartsCfgData>()->GetRepositoryVolume(_repositoryLevel);
}

void PartsProfile::Load(const std::optional<std::string>& jsonContent) {
    _partsDic.clear();
    _repositoryLevel = 0;
    const auto object = ParseOrNone(jsonContent).AsDict();
    // The fields were reset above, so a text that is not an object leaves no parts and level 0,
    // not the previous state.
    if (object == nullptr)
        return;
    const auto maxLevel = CfgDataCollection::GetTextCfg<PartsCfgData>()->MaxRepositoryLevel();
    _repositoryLevel = std::clamp(DataUtil::TryGetInt(*object, "Level", 0), 0, maxLevel);
    for (const auto& [part, amount] : *object) {
        // The level shares the object with the amounts; stored as a part it would add to the
        // volume. {"Level": 2, "P1": 3, "P2": 4} holds a volume of 7, not 9.
        if (part == "Level")
            continue;
        if (const auto parsed = engine::NumberParse::TryParseInt32(amount.ToString()))
            _partsDic[part] = *parsed;
    }
}

} // namespace Zarn
