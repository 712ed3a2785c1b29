#include "services/game/world/territory/territory_rules.h"

#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/data/config/platform_config.h"
#include "game/data/tables/config_data_helper.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace Zarn::Services {
namespace {

/// A scalar of the rules file: a JSON number or a numeric text; anything else reads 0.
double Number(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    if (value == nullptr)
        return 0;
    if (value->IsNumber())
        return value->ToDouble();
    if (value->Is<std::string>()) {
        const std::string& text = value->Get<std::string>();
        double number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error == std::errc() && end == text.data() + text.size())
            return number;
    }
    return 0;
}

std::optional<std::string> ReadText(ServerContext& server, const std::string& name) {
    std::ifstream in(server.Data().Root() / "config" / (name + ".json"), std::ios::binary);
    if (in)
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return ConfigDataHelper::ReadFileContent(name, false);
}

} // namespace

std::shared_ptr<const TerritoryRules> TerritoryRules::Load(ServerContext& server, bool newMap) {
    auto regions = ReadText(server, newMap ? "territory" : "territoryOld");
    if (!regions)
        regions = ReadText(server, newMap ? "territoryOld" : "territory");
    return Parse(regions.value_or(""), MiscText(server));
}

std::string TerritoryRules::MiscText(ServerContext& server) {
    return ReadText(server, "territoryMisc").value_or("");
}

std::shared_ptr<const TerritoryRules> TerritoryRules::Parse(const std::string& regionTable, const std::string& misc) {
    auto rules = std::make_shared<TerritoryRules>();
    try {
        rules->_regions.LoadRegions(regionTable);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("territory: the region table does not load: ") + error.what());
        rules->_regions.LoadRegions(std::nullopt);
    }
    const bool rulesRead = rules->_misc.LoaddTerritoryMisc(misc);
    const auto& regions = rules->_regions.GetAllTerritoryCfg();
    rules->_usable = rulesRead && std::any_of(regions.begin(), regions.end(), [&](const auto& row) {
                         return rules->_misc.GetBidPriceCfgItem(row->level) != nullptr;
                     });
    return rules;
}

TerritoryChest TerritoryChest::OfLevel(ServerContext& server, std::int32_t level) {
    TerritoryChest chest;
    const auto parsed = engine::Json::TryParse(ReadText(server, "territoryBattleChest").value_or(""));
    const auto table = parsed ? parsed->AsDict() : nullptr;
    const engine::Value* row = table ? table->Find(std::to_string(level)) : nullptr;
    if (row == nullptr || !row->AsDict())
        return chest;
    chest.gold = static_cast<std::int32_t>(Number(*row->AsDict(), "JB_Num"));
    chest.chips = static_cast<std::int32_t>(Number(*row->AsDict(), "XP_Num"));
    chest.blueprints = static_cast<std::int32_t>(Number(*row->AsDict(), "LT_Num"));
    return chest;
}

const TerritoryCfgItem* TerritoryRules::Region(std::int32_t id) const {
    return _regions.GetTerritoryCfgItem(id).get();
}

const BidPeriodCfgItem* TerritoryRules::Period(WarRegion region, std::int32_t tag) const {
    return _misc.GetBidPeriodCfgItem(static_cast<ServerRegion>(region), tag);
}

} // namespace Zarn::Services
