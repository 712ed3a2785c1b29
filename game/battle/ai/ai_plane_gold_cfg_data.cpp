/*
 * Reads a JSON object of AI ids and amounts into a hash map, emptied at the start of each load,
 * from which GetAIPlaneGold answers.
 */
#include "game/battle/ai/ai_plane_gold_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"

namespace Zarn {

std::int32_t AIPlaneGoldCfgData::GetAIPlaneGold(std::int32_t aiId) const {
    const auto it = aiPlaneGoldDic.find(aiId);
    return it == aiPlaneGoldDic.end() ? 0 : it->second;
}

void AIPlaneGoldCfgData::Load(const std::optional<std::string>& text) {
    aiPlaneGoldDic.clear();
    if (!text)
        return;
    try {
        const auto entries = engine::Json::Parse(*text).AsDict();
        if (!entries)
            throw engine::FormatError("aiPlaneGold: the text is no JSON object");
        // JSON keys are text, so the id is converted to a number here; keys that give the same
        // number share one entry, and the last one wins.
        for (const auto& entry : *entries)
            aiPlaneGoldDic[engine::Value(entry.key).ToInt32()] = entry.value.ToInt32();
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "aiPlaneGold");
    }
}

} // namespace Zarn
