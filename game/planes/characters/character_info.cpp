/*
 * Resolves a slot's character id to its table row and formats the row's two values at the slot's
 * level. Both value texts and the log text go through the same cached lookup, so the table is
 * searched at most once per object.
 */
#include "game/planes/characters/character_info.h"

#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/characters/plane_character_cfg_data.h"
#include "game/planes/characters/plane_character_misc_cfg_data.h"

#include <cmath>
#include <cstdio>

namespace Zarn {

namespace {

// Fifteen significant digits drop trailing zeros and hide binary rounding noise: 5.0 prints "5"
// and 12.345 prints "12.345".
std::string ShortestText(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

// abs(round(v × 100000) / 1000), so the percentage keeps three decimals at most.
std::string Percentage(float value) {
    // Computed in double so that the float's own error is rounded away: 0.05 gives about
    // 5000.00007, then 5000, then 5.
    const double scaled = std::fabs(std::round(static_cast<double>(value) * 100000.0) / 1000.0);
    return ShortestText(scaled);
}

} // namespace

// The separate flag remembers a failed lookup too, so an unknown id is not searched again.
// Changing CharFullTypeId after the first call does not refresh the row.
std::shared_ptr<const PlaneCharacter> CharacterInfo::PlaneCharacter() const {
    if (!_looked) {
        _looked = true;
        _planeCharacter =
            CfgDataCollection::GetTextCfg<PlaneCharacterCfgData>()->GetPlaneCharacterByFullTypeId(CharFullTypeId);
    }
    return _planeCharacter;
}

std::string CharacterInfo::GetValue01Value2UI() const {
    const auto row = PlaneCharacter();
    if (!row)
        return "0";
    return Percentage(row->GetValue01(CharLevel, *CfgDataCollection::GetTextCfg<PlaneCharacterMiscCfgData>()));
}

std::string CharacterInfo::GetValue02Value2UI() const {
    const auto row = PlaneCharacter();
    if (!row)
        return "0";
    const float value = row->GetValue02(CharLevel, *CfgDataCollection::GetTextCfg<PlaneCharacterMiscCfgData>());
    return value > 100.0f ? ShortestText(value) : Percentage(value);
}

// Building this text also triggers the row lookup and thereby fixes the cached row.
std::string CharacterInfo::ToString() const {
    return "CharFullTypeId:" + CharFullTypeId + " , Char01Value:" + GetValue01Value2UI() +
           " , Char02Value:" + GetValue02Value2UI() + " , Locked:" + (Locked ? "True" : "False") +
           " , SloatState:" + std::to_string(static_cast<std::int32_t>(SlotState));
}

} // namespace Zarn
