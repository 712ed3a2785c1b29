/*
 * Turns the JSON price table into one shared item per row and answers price questions from those
 * items. Load builds each item in full before storing it, so a getter never meets a half-read row.
 * The getters all find their row through GetEquipmentSynthesizeItem and fall back to an empty cost
 * or zero when there is none. Installation and removal prices take one more step through
 * ScaledForPlane, which is why they are returned by value while the plain costs are references
 * into the stored rows.
 */
#include "game/planes/equipment/equipment_synthesize_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/equipment/equipment_utils.h"
#include "game/store/res_helper.h"

#include <cmath>

namespace Zarn {

namespace {

// Gives a reference into the row, so the result must not outlive it; the callers below turn it
// into text at once. A missing member throws with the row's key in the message.
const engine::Value& Member(const engine::ValueDict& row, const std::string& rowName, std::string_view name) {
    const engine::Value* value = row.Find(name);
    if (!value)
        throw engine::FormatError("equipmentSynthesize: " + rowName + " has no \"" + std::string(name) + "\"");
    return *value;
}

// A malformed cost reads as the empty cost, after the cost parser's line.
ResCost CostOf(const engine::Value& value) {
    const std::string text = value.ToString();
    ResCost cost = ResCost::FromString(text);
    // Without a colon the text is dropped whatever the parser made of it, so such a cost ends as a
    // default ResCost.
    if (text.find(':') == std::string::npos)
        return {};
    return cost;
}

} // namespace

void EquipmentSynthesizeCfgData::Load(const std::optional<std::string>& text) {
    // Stays null for an absent text, for one that does not parse and for JSON that is no object;
    // all three leave the rows as they were.
    std::shared_ptr<engine::ValueDict> root;
    if (text) {
        if (const auto parsed = engine::Json::TryParse(*text))
            root = parsed->AsDict();
    }
    if (!root)
        return;
    // With an unchanged count the old rows stay until each is overwritten in turn: if row 3 of 5
    // throws, rows 1 and 2 are new and 3 to 5 are still the old ones. With a changed count the
    // slots start as null, so the search has to skip empty ones.
    if (_items.size() != root->Count())
        _items.assign(root->Count(), nullptr);
    std::size_t place = 0;
    for (const auto& member : *root) {
        const auto row = member.value.AsDict();
        if (!row)
            throw engine::FormatError("equipmentSynthesize: " + member.key + " is no object");
        auto item = std::make_shared<EquipmentSynthesizeItem>();
        item->equipment = member.key;
        item->price = CostOf(Member(*row, member.key, "from"));
        item->reclaim = CostOf(Member(*row, member.key, "to"));
        item->install = CostOf(Member(*row, member.key, "ins"));
        item->uninstall = CostOf(Member(*row, member.key, "un"));
        item->strengthen = CostOf(Member(*row, member.key, "sth"));
        const std::string time = Member(*row, member.key, "tm").ToString();
        // Only the part after the first colon is read, as minutes: "0:30" gives 30 and is stored
        // as 1800 seconds. A text without a colon, or with no number after it, ends the load.
        const std::size_t colon = time.find(':');
        const auto minutes = colon == std::string::npos
                                 ? std::nullopt
                                 : engine::NumberParse::TryParseInt32(std::string_view(time).substr(colon + 1));
        if (!minutes)
            throw engine::FormatError("equipmentSynthesize: " + member.key + " has no minutes in \"" + time + "\"");
        item->sustain = *minutes * 60;
        _items[place++] = std::move(item);
    }
}

std::shared_ptr<const EquipmentSynthesizeItem>
EquipmentSynthesizeCfgData::GetEquipmentSynthesizeItem(EquipmentType type, std::int32_t level) const {
    // Rebuilds the row's key from its parts, so engine at level 2 looks for "E_2". The match is
    // exact and the scan runs in file order.
    const std::string key = EquipmentUtils::GetEquipmentCode(type) + "_" + std::to_string(level);
    for (const auto& item : _items) {
        if (item && item->equipment == key)
            return item;
    }
    return nullptr;
}

// The reference points into a row held by _items. A later Load may replace that row, so a caller
// that keeps the cost for a delayed action must copy it.
const ResCost& EquipmentSynthesizeCfgData::GetPrice(EquipmentType type, std::int32_t level) const {
    const auto item = GetEquipmentSynthesizeItem(type, level);
    return item ? item->price : ResHelper::EmptyRes;
}

const ResCost& EquipmentSynthesizeCfgData::GetReclaim(EquipmentType type, std::int32_t level) const {
    const auto item = GetEquipmentSynthesizeItem(type, level);
    return item ? item->reclaim : ResHelper::EmptyRes;
}

const ResCost& EquipmentSynthesizeCfgData::GetStrengthenPrice(EquipmentType type, std::int32_t level) const {
    const auto item = GetEquipmentSynthesizeItem(type, level);
    return item ? item->strengthen : ResHelper::EmptyRes;
}

std::int32_t EquipmentSynthesizeCfgData::GetStrengthenSustain(EquipmentType type, std::int32_t level) const {
    const auto item = GetEquipmentSynthesizeItem(type, level);
    return item ? item->sustain : 0;
}

ResCost EquipmentSynthesizeCfgData::ScaledForPlane(std::string_view planeCode, const ResCost& cost) const {
    const auto info = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneEtcInfo(std::string(planeCode));
    // A plane the catalogue lacks pays the table's price as it stands.
    const float scale = info ? info->EquipPriceScale : 1.0f;
    // Rounding goes up, so a fraction is charged as a whole unit: an amount of 25 at scale 1.5 is
    // 37.5 and costs 38. The cost type is kept.
    return {cost.CostType, static_cast<std::int32_t>(std::ceil(scale * static_cast<float>(cost.CostValue)))};
}

ResCost EquipmentSynthesizeCfgData::GetInstallPrice(std::string_view planeCode, EquipmentType type,
                                                    std::int32_t level) const {
    const auto item = GetEquipmentSynthesizeItem(type, level);
    return item ? ScaledForPlane(planeCode, item->install) : ResHelper::EmptyRes;
}

ResCost EquipmentSynthesizeCfgData::GetUninstalPrice(std::string_view planeCode, EquipmentType type,
                                                     std::int32_t level) const {
    const auto item = GetEquipmentSynthesizeItem(type, level);
    return item ? ScaledForPlane(planeCode, item->uninstall) : ResHelper::EmptyRes;
}

} // namespace Zarn
