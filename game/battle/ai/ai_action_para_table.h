#pragma once

#include "game/battle/ai/ai_action_para.h"
#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

/// What the two action tables share: a JSON array whose first element is a header and whose
/// other elements are rows of nine ',' separated fields, the search intervals separated by '|'.
/// A field that is no number, or a short row, fails the load.
class AIActionParaTable : public TextCfgData {
public:
    /// The row of the AI id; the first row when no row has it. Null only for a table without rows.
    const AIActionPara* GetAIActionPara(std::int32_t aiId) const;
    const std::vector<AIActionPara>& Rows() const { return *paramList; }

    /// The behaviour of a pilot of the AI id in a battle of the game mode: offline battles and the
    /// two officer activity modes read "aiActionPara", every other online battle
    /// "aiFullAttrActionPara". None when that table has no rows.
    static std::optional<AIActionPara> ForBattle(std::int32_t aiId, std::int32_t gameMode);

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::shared_ptr<std::vector<AIActionPara>> paramList = std::make_shared<std::vector<AIActionPara>>();
};

/// "aiActionPara": the pilots of offline battles and of the two officer activity modes.
class AIActionParaCfgData : public AIActionParaTable {
public:
    std::string ConfigFileName() const override { return "aiActionPara"; }
};

/// "aiFullAttrActionPara": the pilots of every other online battle.
class AIFullAttrActionParaCfgData : public AIActionParaTable {
public:
    std::string ConfigFileName() const override { return "aiFullAttrActionPara"; }
};

} // namespace Zarn
