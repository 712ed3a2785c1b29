/*
 * Reads one integer from a named configuration text into a static; a later call that finds no
 * number puts 0 over an earlier one.
 */
#include "game/data/tables/cfg_update_mgr.h"

#include "engine/base/number_parse.h"
#include "game/data/tables/config_file_loader.h"

namespace Zarn {

namespace {
constexpr const char* kVersionFileName = "versionCode";
}

void CfgUpdateMgr::Init() {
    const std::optional<std::string> text = ConfigFileLoader::ConfigLoader(kVersionFileName, true);
    _basicCfgVersionCode = text ? engine::NumberParse::TryParseInt32(*text).value_or(0) : 0;
}

} // namespace Zarn
