#pragma once

#include "game/data/tables/text_cfg_data.h"

#include <cstdint>

namespace Zarn {

/// The medal thresholds of the rooms' computer pilots, low and high, in four steps: "roomGameMisc"
/// is one JSON object with a member per value, each 0 when missing. The file belongs to the room
/// configuration; nothing in the client reads the values.
class RoomGameMiscCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "roomGameMisc"; }

    std::int32_t TbAiMedalL1 = 0;
    std::int32_t TbAiMedalL2 = 0;
    std::int32_t TbAiMedalL3 = 0;
    std::int32_t TbAiMedalL4 = 0;
    std::int32_t TbAiMedalH1 = 0;
    std::int32_t TbAiMedalH2 = 0;
    std::int32_t TbAiMedalH3 = 0;
    std::int32_t TbAiMedalH4 = 0;

protected:
    void Load(const std::optional<std::string>& text) override;
};

} // namespace Zarn
