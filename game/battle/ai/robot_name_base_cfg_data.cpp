/*
 * Picks a name list's file by server region and loads its JSON array into AllRobotNames.
 */
#include "game/battle/ai/robot_name_base_cfg_data.h"

#include "engine/base/json.h"
#include "engine/base/value.h"
#include "engine/base/value_list.h"
#include "game/data/config/game_config.h"

namespace Zarn {

ServerRegion RobotNameBaseCfgData::Region() const {
    return GameConfig::Region();
}

std::string RobotNameBaseCfgData::FileFor(const char* china, const char* global) const {
    // Any region other than China gets the global file.
    return Region() == ServerRegion::China ? china : global;
}

void RobotNameBaseCfgData::Load(const std::optional<std::string>& text) {
    if (!text)
        return;
    const std::optional<engine::Value> parsed = engine::Json::TryParse(*text);
    const auto list = parsed ? parsed->AsList() : nullptr;
    if (!list)
        return;
    // Names are gathered aside and moved in when complete, so the old list is replaced whole; an
    // empty array replaces it with an empty list.
    std::vector<std::string> names;
    names.reserve(list->Count());
    for (std::size_t i = 0; i < list->Count(); ++i)
        names.push_back((*list)[i].ToString());
    AllRobotNames = std::move(names);
}

} // namespace Zarn
