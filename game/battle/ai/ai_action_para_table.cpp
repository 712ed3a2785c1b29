/*
 * Reads one text table of pilot behaviour into rows and picks the table and row that a battle
 * needs. Load turns each element after the header into one row of paramList, and the lookups then
 * scan that list by id. ForBattle first chooses between the two tables by game mode and hands out
 * a copy, while GetAIActionPara hands out a pointer into the list.
 */
#include "game/battle/ai/ai_action_para_table.h"

#include "engine/base/errors.h"
#include "game/battle/ai/ai_table_text.h"
#include "game/battle/modes/game_mode_helper.h"
#include "game/data/tables/cfg_data_collection.h"

namespace Zarn {

namespace {
constexpr std::size_t kFieldCount = 9;
} // namespace

const AIActionPara* AIActionParaTable::GetAIActionPara(std::int32_t aiId) const {
    for (const AIActionPara& row : *paramList)
        if (row.aiID == aiId)
            return &row;
    return paramList->empty() ? nullptr : &paramList->front();
}

std::optional<AIActionPara> AIActionParaTable::ForBattle(std::int32_t aiId, std::int32_t gameMode) {
    // The second test sends an officer mode to the offline table even when it counts as online.
    const bool offlineTable = !GameModeHelper::IsOnlineMode(gameMode) || GameModeHelper::IsVictorOrSatoMode(gameMode);
    const std::shared_ptr<AIActionParaTable> table =
        offlineTable ? std::shared_ptr<AIActionParaTable>(CfgDataCollection::GetAIActionParaCfgData())
                     : std::shared_ptr<AIActionParaTable>(CfgDataCollection::GetAIFullAttrActionParaCfgData());
    if (const AIActionPara* row = table->GetAIActionPara(aiId))
        return *row;
    return std::nullopt;
}

void AIActionParaTable::Load(const std::optional<std::string>& text) {
    const std::string file = ConfigFileName();
    const std::vector<std::string> elements = AITableText::ReadStringArray(text, file);
    // The empty case is tested first, because 0 - 1 on an unsigned size would wrap to a huge row
    // count.
    const std::size_t rowCount = elements.empty() ? 0 : elements.size() - 1;
    if (paramList->size() != rowCount)
        paramList = std::make_shared<std::vector<AIActionPara>>(rowCount);
    // Element i fills row i - 1, so a throw at element 3 leaves the first two rows already
    // replaced.
    for (std::size_t i = 1; i < elements.size(); ++i) {
        const std::vector<std::string> fields = AITableText::Split(elements[i], ',');
        if (fields.size() < kFieldCount)
            throw engine::FormatError(file + ": row " + std::to_string(i) + " has fewer than nine fields");
        AIActionPara row;
        row.aiID = AITableText::ParseInt(fields[0], file);
        row.actionLev = AITableText::ParseInt(fields[1], file);
        row.searchDuration = AITableText::ParseFloat(fields[2], file);
        for (const std::string& interval : AITableText::Split(fields[3], '|'))
            row.searchInterval.push_back(AITableText::ParseFloat(interval, file));
        row.fireProb = AITableText::ParseFloat(fields[4], file);
        row.reactDelay = AITableText::ParseFloat(fields[5], file);
        row.enterSpecialProb = AITableText::ParseFloat(fields[6], file);
        row.doubleMissileProb = AITableText::ParseFloat(fields[7], file);
        // Only the exact text "1" turns this on; any other text, such as "true", reads as false.
        row.dynamicAgility = fields[8] == "1";
        (*paramList)[i - 1] = std::move(row);
    }
}

} // namespace Zarn
