/*
 * Reads the level limits per plane class and per quality, and derives from them the level span of
 * a quality and the qualities open to a class. The character table uses the latter to filter
 * candidates, and the profile uses the span for the starting level of a default record. The cost
 * functions are static and need none of the loaded limits: they take cost texts from the misc
 * table and pass them through one shared scaling step.
 */
#include "game/planes/characters/plane_character_misc_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/core/data/data_util.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/planes/catalogue/enum_names.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"

namespace Zarn {

namespace {

// Listed in the order of the enumeration's values, from lowest to highest. Naming and parsing
// share this array, so the two directions stay in step.
constexpr std::string_view kQualityNames[] = {"C", "B", "A", "S"};

// Accepts a JSON number or a text holding an integer; the key serves only the error message.
std::int32_t IntOf(const engine::Value& value, const std::string& key) {
    if (value.IsNumber())
        return value.ToInt32();
    const auto parsed = engine::NumberParse::TryParseInt32(value.ToString());
    if (!parsed)
        throw engine::FormatError("planeCharMisc: " + key + " is no integer");
    return *parsed;
}

} // namespace

std::string_view PlaneCharQualityName(PlaneCharQuality quality) {
    return EnumNames::NameOf(kQualityNames, static_cast<std::int32_t>(quality), 0);
}

std::optional<PlaneCharQuality> ParsePlaneCharQuality(std::string_view text) {
    return EnumNames::Parse<PlaneCharQuality>(kQualityNames, text, 0);
}

// Entries go straight into the maps, so an error part way through leaves those read before it. A
// section that isn't there leaves its map empty, and the lookups then answer 0.
void PlaneCharacterMiscCfgData::Load(const std::optional<std::string>& text) {
    _planeMaxLevel.clear();
    _qualityArea.clear();
    std::shared_ptr<engine::ValueDict> root;
    if (text) {
        if (const auto parsed = engine::Json::TryParse(*text))
            root = parsed->AsDict();
    }
    if (const auto levels = DataUtil::TryGetDictionary(root.get(), "planeMaxLevel")) {
        for (const auto& entry : *levels) {
            const auto category = ParsePlaneCategory(entry.key);
            if (!category)
                throw engine::FormatError("planeCharMisc: '" + entry.key + "' is no plane class");
            _planeMaxLevel[*category] = IntOf(entry.value, entry.key);
        }
    }
    if (const auto areas = DataUtil::TryGetDictionary(root.get(), "qualityArea")) {
        for (const auto& entry : *areas) {
            const auto quality = ParsePlaneCharQuality(entry.key);
            if (!quality)
                throw engine::FormatError("planeCharMisc: '" + entry.key + "' is no character quality");
            _qualityArea[*quality] = IntOf(entry.value, entry.key);
        }
    }
}

std::int32_t PlaneCharacterMiscCfgData::GetPlaneCanGetCharMaxLevel(PlaneCategory category) const {
    const auto found = _planeMaxLevel.find(category);
    return found != _planeMaxLevel.end() ? found->second : 0;
}

std::int32_t PlaneCharacterMiscCfgData::GetQualityMaxLevel(PlaneCharQuality quality) const {
    const auto found = _qualityArea.find(quality);
    return found != _qualityArea.end() ? found->second : 0;
}

void PlaneCharacterMiscCfgData::GetPlaneCharQualityMinMaxLevel(PlaneCharQuality quality, std::int32_t& min,
                                                               std::int32_t& max) const {
    max = GetQualityMaxLevel(quality);
    // C has no quality below it, so its start is fixed at 1. With areas C = 10 and B = 20, B spans
    // 10 + 1 = 11 to 20. If the quality below has no area, its 0 makes the span start at 1.
    min = quality == PlaneCharQuality::C
              ? 1
              : GetQualityMaxLevel(static_cast<PlaneCharQuality>(static_cast<std::int32_t>(quality) - 1)) + 1;
}

// The map is ordered by quality, which gives the lowest-first order. With areas 10, 20 and 30 for
// C, B and A, a class limit of 25 yields C and B; A is left out although levels 21 to 25 would be
// within reach.
std::vector<PlaneCharQuality> PlaneCharacterMiscCfgData::GetPlaneCharQualities(PlaneCategory category) const {
    const std::int32_t maxLevel = GetPlaneCanGetCharMaxLevel(category);
    std::vector<PlaneCharQuality> qualities;
    for (const auto& [quality, area] : _qualityArea) {
        if (area <= maxLevel)
            qualities.push_back(quality);
    }
    return qualities;
}

std::vector<ResCost> PlaneCharacterMiscCfgData::ScaledCosts(const std::string& costs, const std::string& planeCode) {
    // An empty plane code means the plain amounts, without a lookup of the plane's scale.
    const std::int32_t scale =
        planeCode.empty() ? 1 : CfgDataCollection::GetPlaneEtcInfoCfgData()->GetDevPlaneCharScale(planeCode);
    std::vector<ResCost> list;
    if (costs.empty())
        return list;
    for (const std::string& part : DataUtil::ParseStringList(costs, ',')) {
        ResCost cost = ResCost::FromString(part);
        // With a scale of 3, "gold:1000,T1:5" becomes 3000 gold and 15 T1.
        cost.CostValue *= scale;
        list.push_back(std::move(cost));
    }
    return list;
}

// A slot other than 1 to 3 leaves the cost text empty, and so the list too. An empty result
// therefore doesn't prove that the slot is free to activate.
std::vector<ResCost> PlaneCharacterMiscCfgData::GetUnlockCharRequireResList(const std::string& planeCode,
                                                                            std::int32_t slot) {
    const auto misc = CfgDataCollection::GetMiscCfgData();
    std::string costs;
    if (slot == 1)
        costs = misc->UnlockCharRequireSloat1();
    else if (slot == 2)
        costs = misc->UnlockCharRequireSloat2();
    else if (slot == 3)
        costs = misc->UnlockCharRequireSloat3();
    return ScaledCosts(costs, planeCode);
}

std::vector<ResCost> PlaneCharacterMiscCfgData::GetDevPlaneCharRequireResList(const std::string& planeCode) {
    return ScaledCosts(CfgDataCollection::GetMiscCfgData()->UpdateCharRequire(), planeCode);
}

std::vector<ResCost> PlaneCharacterMiscCfgData::GetLockPlaneCharRequireResList(const std::string& planeCode) {
    return ScaledCosts(CfgDataCollection::GetMiscCfgData()->LockCharRequire(), planeCode);
}

} // namespace Zarn
