/*
 * Builds a mission unit entry from a kind and a grade; without a table row for that grade the
 * plane code stays unset.
 */
#include "game/battle/units/unit_pos.h"

#include "game/battle/ai/ai_plane_attr_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"

namespace Zarn {

UnitPos::UnitPos(Zarn::SpecificType type, std::int32_t unitGrade) : specificType(type), grade(unitGrade) {
    if (const AIPlaneAttr* row = CfgDataCollection::GetAIPlaneAttrCfgData()->GetAttr(unitGrade))
        unitCode = row->GetPlaneCode();
}

} // namespace Zarn
