/*
 * Fills the eight medal fields from one JSON object, through a table that pairs each member name
 * with the address of its field.
 */
#include "game/battle/net/room_game_misc_cfg_data.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "game/core/extensions/dictionary_extensions.h"

#include <utility>

namespace Zarn {

void RoomGameMiscCfgData::Load(const std::optional<std::string>& text) {
    // Absent text and text that does not parse both end as a null object, so the single check
    // below also covers JSON of another kind; the fields then keep the values they had.
    const auto parsed = text ? engine::Json::TryParse(*text) : std::nullopt;
    const auto object = parsed ? parsed->AsDict() : nullptr;
    if (!object) {
        engine::Log::Error("roomGameMisc is not a JSON object");
        return;
    }
    const std::pair<const char*, std::int32_t*> fields[] = {
        {"TbAiMedalL1", &TbAiMedalL1}, {"TbAiMedalL2", &TbAiMedalL2}, {"TbAiMedalL3", &TbAiMedalL3},
        {"TbAiMedalL4", &TbAiMedalL4}, {"TbAiMedalH1", &TbAiMedalH1}, {"TbAiMedalH2", &TbAiMedalH2},
        {"TbAiMedalH3", &TbAiMedalH3}, {"TbAiMedalH4", &TbAiMedalH4},
    };
    for (const auto& [name, field] : fields)
        *field = Extensions::GetInt(*object, std::string_view(name));
}

} // namespace Zarn
