/*
 * Reads the AA gun table into one row per level and looks rows up by level. Load fills the list
 * that GetAAGunAttr searches, so a lookup before the first load finds nothing.
 */
#include "game/battle/flight/ground/aa_gun_attr_cfg_data.h"

#include "game/battle/flight/ground/etc_unit_table_text.h"
#include "game/core/data/data_util.h"

#include <fmt/format.h>

namespace Zarn {

std::string AAGunAttr::ToString() const {
    return fmt::format("[AAGunAttr: level={0}, hp={1}, damage={2}, hotThreshold={3}, fireRange={4}, frequency={5}, "
                       "speed={6}, precision={7}, minInterval={8}, maxInterval={9}, gold={10}]",
                       level, hp, damage, hotThreshold, fireRange, frequency, speed, precision, minInterval,
                       maxInterval, gold);
}

// The pointer leads into the list itself and goes stale when a later Load replaces the rows, so it
// should not be kept across a reload.
const AAGunAttr* AAGunAttrCfgData::GetAAGunAttr(std::int32_t level) const {
    for (const AAGunAttr& row : _aaGunAttrList)
        if (row.level == level)
            return &row;
    return nullptr;
}

// Rows gather in a local list and replace the old ones only at the end; an exception on the way
// leaves the previous table whole.
void AAGunAttrCfgData::Load(const std::optional<std::string>& text) {
    std::vector<AAGunAttr> rows;
    EtcUnitTableText::ForEachLevel(text, "etcUnit_AAGunAttr", [&](std::int32_t level, const engine::ValueDict& f) {
        AAGunAttr row;
        row.level = level;
        row.hp = DataUtil::TryGetInt(f, "hp");
        row.damage = DataUtil::TryGetFloat(f, "dmg");
        row.hotThreshold = DataUtil::TryGetFloat(f, "hot");
        row.fireRange = DataUtil::TryGetFloat(f, "rng");
        row.frequency = DataUtil::TryGetFloat(f, "frq");
        row.speed = DataUtil::TryGetFloat(f, "spd");
        row.precision = DataUtil::TryGetFloat(f, "prs");
        row.minInterval = DataUtil::TryGetFloat(f, "mItv");
        row.maxInterval = DataUtil::TryGetFloat(f, "xItv");
        row.gold = DataUtil::TryGetInt(f, "gold");
        rows.push_back(row);
    });
    _aaGunAttrList = std::move(rows);
}

} // namespace Zarn
