#include "services/game/world/territory/territory_rules.h"

#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/data/tables/config_data_helper.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace Zarn::Services {
namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::optional<std::int32_t> IntOf(const std::string& text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

std::int32_t RequiredInt(const std::string& text) {
    const auto value = IntOf(text);
    if (!value)
        throw std::runtime_error("not an integer: " + text);
    return *value;
}

/// A list of integers joined by ','; an element that does not read is 0, as the client has it.
std::vector<std::int32_t> IntList(const std::string& text) {
    std::vector<std::int32_t> values;
    if (text.empty())
        return values;
    for (const std::string& part : Split(text, ','))
        values.push_back(IntOf(part).value_or(0));
    return values;
}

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
        const auto parsed = engine::Json::TryParse(regionTable);
        const auto table = parsed ? parsed->AsDict() : nullptr;
        if (table != nullptr && table->Contains("id")) {
            const std::vector<std::string> header = Split(table->At("id").ToString(), '/');
            auto column = [&](const char* name) -> std::optional<std::size_t> {
                for (std::size_t i = 0; i < header.size(); ++i)
                    if (header[i] == name)
                        return i;
                return std::nullopt;
            };
            auto required = [&](const char* name) {
                const auto at = column(name);
                if (!at)
                    throw std::runtime_error(std::string("the region table has no column ") + name);
                return *at;
            };
            const std::size_t tag = required("tag"), lv = required("lv"), lnk = required("lnk"), rwd = required("rwd"),
                              ds = required("c_ds"), df = required("c_df"), os = required("c_os"),
                              of = required("c_of"), ocy = required("c_ocySc"), sc = required("c_sc"),
                              robot = required("robot");
            const auto type = column("type");
            for (const auto& [key, value] : *table) {
                if (key == "id")
                    continue;
                const std::vector<std::string> fields = Split(value.ToString(), '/');
                auto field = [&](std::size_t at) -> const std::string& {
                    if (at >= fields.size())
                        throw std::runtime_error("region " + key + " is short of fields");
                    return fields[at];
                };
                TerritoryRegion region;
                region.id = RequiredInt(key);
                region.tag = RequiredInt(field(tag));
                region.level = RequiredInt(field(lv));
                region.links = IntList(field(lnk));
                region.reward = field(rwd);
                region.defenceWin = RequiredInt(field(ds));
                region.defenceLoss = RequiredInt(field(df));
                region.attackWin = RequiredInt(field(os));
                region.attackLoss = RequiredInt(field(of));
                region.occupy = RequiredInt(field(ocy));
                region.output = RequiredInt(field(sc));
                region.robots = IntList(field(robot));
                region.periphery = type && *type < fields.size() && fields[*type] == "1";
                rules->_index[region.id] = rules->_regions.size();
                rules->_regions.push_back(std::move(region));
            }
        }
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("territory: the region table does not load: ") + error.what());
        rules->_regions.clear();
        rules->_index.clear();
    }

    const auto parsed = engine::Json::TryParse(misc);
    const auto rulesDict = parsed ? parsed->AsDict() : nullptr;
    if (rulesDict == nullptr)
        return rules;
    rules->_bidCntLimit = static_cast<std::int32_t>(Number(*rulesDict, "bidCntLimit"));
    rules->_maxOwn = static_cast<std::int32_t>(Number(*rulesDict, "maxOwnTerritoryCount"));
    rules->_rewardHours = Number(*rulesDict, "weeklyRwdTimeOffsetHours");
    rules->_membersPerGroup = static_cast<std::int32_t>(Number(*rulesDict, "memberCntPerGroup"));
    if (const engine::Value* prices = rulesDict->Find("bidPrice"); prices != nullptr && prices->AsDict())
        for (const auto& [level, price] : *prices->AsDict()) {
            const auto row = price.AsDict();
            const auto key = IntOf(level);
            if (row == nullptr || !key)
                continue;
            rules->_prices[*key] = {static_cast<std::int32_t>(Number(*row, "base")),
                                    static_cast<std::int32_t>(Number(*row, "add")),
                                    static_cast<std::int32_t>(Number(*row, "max"))};
        }
    for (const auto& [name, region] : {std::pair{"Global", WarRegion::Global}, std::pair{"China", WarRegion::China}}) {
        const engine::Value* section = rulesDict->Find(name);
        const auto sectionDict = section != nullptr ? section->AsDict() : nullptr;
        const engine::Value* periods = sectionDict != nullptr ? sectionDict->Find("bidPeriod") : nullptr;
        if (periods == nullptr || !periods->AsDict())
            continue;
        for (const auto& [tagText, period] : *periods->AsDict()) {
            const auto row = period.AsDict();
            const auto tag = IntOf(tagText);
            if (row == nullptr || !tag)
                continue;
            rules->_periods[static_cast<std::int32_t>(region)][*tag] = {
                Number(*row, "start"), Number(*row, "duration"), static_cast<std::int32_t>(Number(*row, "delay"))};
        }
    }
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

const TerritoryRegion* TerritoryRules::Region(std::int32_t id) const {
    const auto found = _index.find(id);
    return found == _index.end() ? nullptr : &_regions[found->second];
}

const TerritoryBidPrice* TerritoryRules::Price(std::int32_t level) const {
    const auto found = _prices.find(level);
    return found == _prices.end() ? nullptr : &found->second;
}

const TerritoryBidPeriod* TerritoryRules::Period(WarRegion region, std::int32_t tag) const {
    const auto calendar = _periods.find(static_cast<std::int32_t>(region));
    if (calendar == _periods.end())
        return nullptr;
    auto found = calendar->second.find(tag);
    if (found == calendar->second.end())
        found = calendar->second.find(0);
    return found == calendar->second.end() ? nullptr : &found->second;
}

} // namespace Zarn::Services
