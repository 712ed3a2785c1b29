/*
 * Reads eight sections of one JSON object into two shapes, lists of rows by category and level and
 * maps by category, and serves lookups over them. The sections load in a fixed order and the first
 * error stops the rest, so after a failed reload the later sections still hold their earlier
 * contents. Getters that take a plane code resolve it through PlaneLookup and forward to the
 * version that takes a category. A missing blueprint or gold cost reads as kUnreachable, so it
 * cannot pass for a free step; other missing values read 0, or 1 for the highest level.
 */
#include "game/planes/progression/plane_upgrade_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/planes/progression/plane_lookup.h"

#include <cmath>
#include <exception>

namespace Zarn {
namespace {

// Works on the value's text, so fractions and numbers beyond 32 bits throw instead of being cut
// down.
std::int32_t ParseInt(const engine::Value& value) {
    const auto text = value.ToString();
    const auto parsed = engine::NumberParse::TryParseInt32(text);
    if (!parsed)
        throw engine::FormatError("planeUpgradeData: \"" + text + "\" is not an integer");
    return *parsed;
}

PlaneCategory ParseCategory(std::string_view name) {
    const auto category = PlaneLookup::ParseCategory(name);
    if (!category)
        throw engine::FormatError("planeUpgradeData: \"" + std::string(name) + "\" is not a plane category");
    return *category;
}

// The result points into the section, which must outlive it.
const engine::ValueDict& SectionObject(const engine::Value& section) {
    const auto dict = section.AsDict();
    if (dict == nullptr)
        throw engine::FormatError("planeUpgradeData: a section is not an object");
    return *dict;
}

} // namespace

void PlaneUpgradeCfgData::LoadCfgItems(const engine::Value& section, Rows& list) {
    const auto& members = SectionObject(section);
    // Cleared only once the section has proved to be an object, so one of the wrong kind keeps the
    // old rows. A bad key or value further on leaves just the new rows read before it.
    list.clear();
    for (const auto& [key, value] : members) {
        // Splits at the first underscore: "X_12" is category "X" at level 12. A category name
        // therefore cannot contain one, since "X_Y_12" would leave "Y_12" as the level and throw.
        const auto split = key.find('_');
        if (split == std::string::npos)
            throw engine::FormatError("planeUpgradeData: \"" + key + "\" is not a category and level");
        // For a key that ends in the underscore, split + 1 equals the length, which substr accepts
        // and answers with an empty view.
        const auto level = engine::NumberParse::TryParseInt32(std::string_view(key).substr(split + 1));
        if (!level)
            throw engine::FormatError("planeUpgradeData: \"" + key + "\" has no level");
        list.push_back({ParseCategory(std::string_view(key).substr(0, split)), *level, ParseInt(value)});
    }
}

void PlaneUpgradeCfgData::LoadByCategory(const engine::Value& section, ByCategory& map) {
    const auto& members = SectionObject(section);
    map.clear();
    // The right side of an assignment is evaluated first since C++17, so a bad value throws before
    // an entry for its category appears. If two keys name the same category, the later one wins.
    for (const auto& [key, value] : members)
        map[ParseCategory(key)] = ParseInt(value);
}

void PlaneUpgradeCfgData::Load(const std::optional<std::string>& text) {
    try {
        const auto parsed = engine::Json::Parse(text.value_or(""));
        const auto root = parsed.AsDict();
        if (root == nullptr)
            throw engine::FormatError("planeUpgradeData: the text is not an object");
        // Throws while the arguments of a load call are being built, so a missing section leaves
        // its own container untouched.
        const auto section = [&root](const char* name) -> const engine::Value& {
            const auto* found = root->Find(name);
            if (found == nullptr)
                throw engine::FormatError(std::string("planeUpgradeData: the section \"") + name + "\" is missing");
            return *found;
        };
        LoadCfgItems(section("blueprint"), _blueprintDic);
        LoadCfgItems(section("maxBlueprint"), _maxBlueprintDic);
        LoadCfgItems(section("gold"), _goldDic);
        LoadCfgItems(section("exp"), _expDic);
        LoadByCategory(section("exchangeGold"), _exchangeGoldDic);
        LoadByCategory(section("donationGold"), _donationGoldDic);
        LoadByCategory(section("donationEqualNum"), _donationEqualNumDic);
        LoadByCategory(section("maxLevel"), _maxLevelDic);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("飞机升级配置 解析错误: ") + error.what());
    }
}

// Scans in table order, so the first of two equal rows wins. The pointer goes into the list and
// must not be kept across a reload.
const PlaneUpgradeDataSimpleCfg* PlaneUpgradeCfgData::FindRow(const Rows& list, PlaneCategory planeCat,
                                                              std::int32_t level) {
    for (const auto& row : list) {
        if (row.planeCategory == planeCat && row.level == level)
            return &row;
    }
    return nullptr;
}

std::int32_t PlaneUpgradeCfgData::ValueOr(const ByCategory& map, PlaneCategory planeCat, std::int32_t fallback) {
    const auto found = map.find(planeCat);
    return found != map.end() ? found->second : fallback;
}

std::int32_t PlaneUpgradeCfgData::GetPlaneMaxLevelByPlaneCategory(PlaneCategory planeCat) const {
    return ValueOr(_maxLevelDic, planeCat, 1);
}

std::int32_t PlaneUpgradeCfgData::GetPlaneMaxLevel(std::string_view planeCode) const {
    return GetPlaneMaxLevelByPlaneCategory(PlaneLookup::GetPlaneCategory(planeCode));
}

std::int32_t PlaneUpgradeCfgData::GetUpgradeBlueprintByPlaneCategory(PlaneCategory planeCat, std::int32_t level) const {
    const auto* row = FindRow(_blueprintDic, planeCat, level);
    return row != nullptr ? row->cfgValue : kUnreachable;
}

std::int32_t PlaneUpgradeCfgData::GetUpgradeBlueprint(std::string_view planeCode, std::int32_t level) const {
    return GetUpgradeBlueprintByPlaneCategory(PlaneLookup::GetPlaneCategory(planeCode), level);
}

std::int32_t PlaneUpgradeCfgData::GetMaxBlueprint(PlaneCategory planeCat, std::int32_t level) const {
    const auto* row = FindRow(_maxBlueprintDic, planeCat, level);
    return row != nullptr ? row->cfgValue : 0;
}

std::int32_t PlaneUpgradeCfgData::GetUpragdeGoldByPlaneEtcInfo(PlaneCategory planeCat, float equipPriceScale,
                                                               std::int32_t level) const {
    const auto* row = FindRow(_goldDic, planeCat, level);
    // Returned before scaling, so callers can compare the result with kUnreachable exactly.
    if (row == nullptr)
        return kUnreachable;
    const float scaled = static_cast<float>(row->cfgValue) * equipPriceScale;
    // A price of 101 at scale 0.5 gives 50.5 and costs 51, while 100 gives exactly 50 and stays
    // 50.
    return static_cast<std::int32_t>(std::ceil(scaled));
}

std::int32_t PlaneUpgradeCfgData::GetUpragdeGold(std::string_view planeCode, std::int32_t level) const {
    // Takes the whole entry rather than just the category, because the price scale belongs to the
    // plane. An unknown code ends as kUnreachable, like a missing row.
    const auto entry = PlaneLookup::Find(planeCode);
    if (!entry)
        return kUnreachable;
    return GetUpragdeGoldByPlaneEtcInfo(entry->Category, entry->EquipPriceScale, level);
}

std::int32_t PlaneUpgradeCfgData::GetUpragdeExpByPlaneEtcInfo(PlaneCategory planeCat, std::int32_t level) const {
    const auto* row = FindRow(_expDic, planeCat, level);
    return row != nullptr ? row->cfgValue : 0;
}

std::int32_t PlaneUpgradeCfgData::GetUpragdeExp(std::string_view planeCode, std::int32_t level) const {
    return GetUpragdeExpByPlaneEtcInfo(PlaneLookup::GetPlaneCategory(planeCode), level);
}

std::int32_t PlaneUpgradeCfgData::GetExchageGold(PlaneCategory planeCat) const {
    return ValueOr(_exchangeGoldDic, planeCat, 0);
}

std::int32_t PlaneUpgradeCfgData::GetDonationGold(PlaneCategory planeCat) const {
    return ValueOr(_donationGoldDic, planeCat, 0);
}

std::int32_t PlaneUpgradeCfgData::GetDonationEqualNum(PlaneCategory planeCat) const {
    return ValueOr(_donationEqualNumDic, planeCat, 0);
}

} // namespace Zarn
