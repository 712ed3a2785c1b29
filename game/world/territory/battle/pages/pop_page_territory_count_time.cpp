#include "game/world/territory/battle/pages/pop_page_territory_count_time.h"

#include "game/audio/units_audio_helper.h"

#include <algorithm>

namespace ZarnGUI {

void PopPage_TerritoryCountTime::SetTime(std::int32_t seconds) {
    seconds = std::max(seconds, 0);
    if (seconds != _privateTimeProperty.Value)
        Zarn::AudioUtils::TerritoryBattleStartTick();
    _privateTimeProperty.SetValue(seconds);
}

} // namespace ZarnGUI
