/*
 * Turns the text of the balloon bomb table into rows and looks them up by level. A load builds its
 * rows in a local list first, so an exception during parsing leaves the current ones untouched.
 */
#include "game/battle/flight/ground/balloon_bomb_attr_cfg_data.h"

#include "game/battle/flight/ground/etc_unit_table_text.h"
#include "game/core/data/data_util.h"

namespace Zarn {

// The pointer leads into the list, so it must not be kept across a load.
const BalloonBombAttr* BalloonBombAttrCfgData::GetBalloonBombAttr(std::int32_t level) const {
    for (const BalloonBombAttr& row : balloonBombAttrList)
        if (row.level == level)
            return &row;
    return nullptr;
}

void BalloonBombAttrCfgData::Load(const std::optional<std::string>& text) {
    std::vector<BalloonBombAttr> rows;
    EtcUnitTableText::ForEachLevel(text, "etcUnit_balloonBomb", [&](std::int32_t level, const engine::ValueDict& f) {
        rows.push_back(
            {level, DataUtil::TryGetInt(f, "armor"), DataUtil::TryGetInt(f, "dmg"), DataUtil::TryGetInt(f, "gold")});
    });
    balloonBombAttrList = std::move(rows);
}

} // namespace Zarn
