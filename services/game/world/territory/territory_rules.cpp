#include "services/game/world/territory/territory_rules.h"

#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/data/config/platform_config.h"
#include "game/data/tables/config_data_helper.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>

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

/// A table text as last read: the owner's file in the data folder's config/ when there is one,
/// else the shipped table. The owner's file is looked at on every read and read again only once
/// it changed; the shipped table only when the texts the game server sent change.
constexpr std::chrono::seconds kSettled{2};

struct TableText {
    bool overridden = false;
    std::filesystem::file_time_type time{};
    std::uintmax_t size = 0;
    std::uint64_t generation = 0;
    std::shared_ptr<const std::optional<std::string>> text;
    /// Moves on with every new text, so that what was parsed from it knows when it is stale.
    std::uint64_t version = 0;
};

struct ParsedRules {
    std::array<std::uint64_t, 3> versions{};
    std::shared_ptr<const TerritoryRules> rules;
};

struct TableCache {
    std::mutex lock;
    std::map<std::filesystem::path, TableText> texts;
    /// Per data folder and map generation.
    std::map<std::pair<std::filesystem::path, bool>, ParsedRules> rules;
    std::uint64_t nextVersion = 1;
};

TableCache& Cache() {
    static TableCache cache;
    return cache;
}

/// The text and its version. Takes the cache's lock.
std::pair<std::shared_ptr<const std::optional<std::string>>, std::uint64_t> ReadTable(ServerContext& server,
                                                                                      const std::string& name) {
    const std::filesystem::path path = server.Data().Root() / "config" / (name + ".json");
    std::error_code error;
    const bool overridden = std::filesystem::is_regular_file(path, error);
    TableText now;
    now.overridden = overridden;
    if (overridden) {
        now.time = std::filesystem::last_write_time(path, error);
        now.size = std::filesystem::file_size(path, error);
    } else {
        now.generation = ConfigDataHelper::ServerConfigGeneration();
    }
    TableCache& cache = Cache();
    std::lock_guard guard(cache.lock);
    TableText& kept = cache.texts[path];
    // A file written within the file system's clock step of the last look may have changed
    // without its time moving: until it is older than that, it is read again each time.
    const bool settled = !overridden || std::filesystem::file_time_type::clock::now() - now.time > kSettled;
    if (kept.text && settled && kept.overridden == now.overridden && kept.time == now.time && kept.size == now.size &&
        kept.generation == now.generation)
        return {kept.text, kept.version};
    std::optional<std::string> text;
    if (overridden) {
        std::ifstream in(path, std::ios::binary);
        if (in)
            text = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (!text)
        text = ConfigDataHelper::ReadFileContent(name, false);
    if (kept.text && *kept.text == text) {
        now.text = kept.text;
        now.version = kept.version;
    } else {
        now.text = std::make_shared<const std::optional<std::string>>(std::move(text));
        now.version = cache.nextVersion++;
    }
    kept = std::move(now);
    return {kept.text, kept.version};
}

std::optional<std::string> ReadText(ServerContext& server, const std::string& name) {
    return *ReadTable(server, name).first;
}

} // namespace

std::shared_ptr<const TerritoryRules> TerritoryRules::Load(ServerContext& server, bool newMap) {
    const auto [mine, mineVersion] = ReadTable(server, newMap ? "territory" : "territoryOld");
    const auto [other, otherVersion] = ReadTable(server, newMap ? "territoryOld" : "territory");
    const auto [misc, miscVersion] = ReadTable(server, "territoryMisc");
    const std::array<std::uint64_t, 3> versions{mineVersion, otherVersion, miscVersion};
    const auto key = std::make_pair(server.Data().Root(), newMap);
    TableCache& cache = Cache();
    {
        std::lock_guard guard(cache.lock);
        const auto found = cache.rules.find(key);
        if (found != cache.rules.end() && found->second.versions == versions)
            return found->second.rules;
    }
    const std::optional<std::string>& regions = *mine ? *mine : *other;
    auto rules = Parse(regions.value_or(""), misc->value_or(""));
    std::lock_guard guard(cache.lock);
    cache.rules[key] = ParsedRules{versions, rules};
    return rules;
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
