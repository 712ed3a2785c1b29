/*
 * Parses the JSON text of the parts table into four maps and answers price and volume lookups from
 * them. Load fills the maps in place and throws at the first malformed section, level name or
 * repository price; the getters only read, and turn a missing key into the empty cost or a volume
 * of 0. The highest repository level is derived from the volume section during the load, and
 * volume lookups are clamped to it.
 */
#include "game/planes/progression/parts_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/store/res_helper.h"

#include <algorithm>

namespace Zarn {
namespace {

// A missing member and one of another type raise the same error. The reference returned points
// into data held by `root`, which must outlive it.
const engine::ValueDict& Section(const engine::ValueDict& root, std::string_view name) {
    const auto* found = root.Find(std::string(name));
    if (found == nullptr || found->AsDict() == nullptr)
        throw engine::FormatError("partsEtc: the member \"" + std::string(name) + "\" is not an object");
    return *found->AsDict();
}

std::int32_t ParseLevel(const std::string& name) {
    const auto level = engine::NumberParse::TryParseInt32(name);
    if (!level)
        throw engine::FormatError("partsEtc: \"" + name + "\" is not a level");
    return *level;
}

template <typename Map, typename Key>
ResCost CostOr(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : ResHelper::CreateEmptyRes();
}

} // namespace

ResCost PartsCfgData::GetBuyPartPrice(std::string_view partType) const {
    return CostOr(_buyPartsPriceDic, std::string(partType));
}

ResCost PartsCfgData::GetSellPartPrice(std::string_view partType) const {
    return CostOr(_sellPartsPriceDic, std::string(partType));
}

// With a highest level of 5, level 9 reads the volume of level 5 and level -2 that of level 0. The
// highest level starts at 0 and only grows, so the bounds given to `std::clamp` stay in order.
std::int32_t PartsCfgData::GetRepositoryVolume(std::int32_t level) const {
    const auto found = _repositoryVolume.find(std::clamp(level, 0, _maxRepositoryLevel));
    return found != _repositoryVolume.end() ? found->second : 0;
}

// The level is not clamped here, unlike for the volume: one beyond the table gives the empty cost,
// not the last price.
ResCost PartsCfgData::GetUpgradeRepositoryPrice(std::int32_t level) const {
    return CostOr(_repositoryPrice, level);
}

void PartsCfgData::Load(const std::optional<std::string>& text) {
    _buyPartsPriceDic.clear();
    _sellPartsPriceDic.clear();
    const auto parsed = engine::Json::Parse(text.value_or(""));
    const auto root = parsed.AsDict();
    if (root == nullptr)
        throw engine::FormatError("partsEtc: the text is not an object");
    for (const auto& [part, price] : Section(*root, "buy"))
        _buyPartsPriceDic[part] = ResCost("diamond", price.ToInt32());
    for (const auto& [part, price] : Section(*root, "sell"))
        _sellPartsPriceDic[part] = ResCost("gold", price.ToInt32());

    // Reached only after both price sections were read, so an error in either leaves the
    // repository data of the previous load in place.
    _repositoryVolume.clear();
    _repositoryPrice.clear();
    _maxRepositoryLevel = 0;
    for (const auto& [name, volume] : Section(*root, "repVolume")) {
        const auto level = ParseLevel(name);
        _repositoryVolume[level] = volume.ToInt32();
        _maxRepositoryLevel = std::max(_maxRepositoryLevel, level);
    }
    for (const auto& [name, cost] : Section(*root, "repPrice")) {
        const auto level = ParseLevel(name);
        const auto costText = cost.ToString();
        // A cost such as "gold:500" splits at the first colon into the resource "gold" and the
        // amount 500. Text without a colon leaves `amount` empty and throws, so the `substr` that
        // takes the resource name always has a real position.
        const auto colon = costText.find(':');
        const auto amount = colon == std::string::npos
                                ? std::nullopt
                                : engine::NumberParse::TryParseInt32(std::string_view(costText).substr(colon + 1));
        if (!amount)
            throw engine::FormatError("partsEtc: \"" + costText + "\" is not a repository price");
        _repositoryPrice[level] = ResCost(costText.substr(0, colon), *amount);
    }
}

} // namespace Zarn
