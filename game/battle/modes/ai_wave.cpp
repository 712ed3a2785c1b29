/*
 * Builds readable text for wave data; nothing here changes the waves.
 */
#include "game/battle/modes/ai_wave.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/base/value_list.h"

#include <memory>

namespace Zarn {

// Level 3 and amount 2 give "[AiWaveUnit: level=3, amount=2]".
std::string AiWaveUnit::ToString() const {
    return "[AiWaveUnit: level=" + std::to_string(level) + ", amount=" + std::to_string(amount) + "]";
}

// Turns each unit into a dictionary with level and amount, in the order of unitList, and writes
// them as one JSON list; a wave without units gives an empty list.
std::string AiWave::ToString() const {
    auto list = std::make_shared<engine::ValueList>();
    for (const AiWaveUnit& unit : unitList) {
        auto entry = std::make_shared<engine::ValueDict>();
        entry->Set("level", unit.level);
        entry->Set("amount", unit.amount);
        list->Add(engine::Value(entry));
    }
    return "[AiWave: unitList=" + engine::Json::Write(engine::Value(list)) + "]";
}

std::string NPCWaveItem::ToString() const {
    return "[NPCWaveItem: level=" + std::to_string(_level) + ", amount=" + std::to_string(_amount) + "]";
}

} // namespace Zarn
