/*
 * Shows the seconds left and plays a tick when the number changes, so repeated calls within one
 * second tick once. The stored value starts at -1, so the first call ticks even for 0.
 */
#include "game/world/territory/battle/pages/pop_page_territory_count_time.h"

#include "game/audio/units_audio_helper.h"
#include "game/core/text/number_text.h"
#include "game/ui/pages/i18n/language_manager.h"

#include <algorithm>

namespace ZarnGUI {

void PopPage_TerritoryCountTime::SetTime(std::int32_t seconds) {
    seconds = std::max(seconds, 0);
    if (seconds != _privateTimeProperty.Value)
        Zarn::AudioUtils::TerritoryBattleStartTick();
    _privateTimeProperty.SetValue(seconds);
    _privateTimeTextProperty.SetValue(Zarn::NumberText::Count(seconds) + Zarn::LanguageManager::GetLanguageSpace() +
                                      Zarn::LanguageManager::GetValue("s"));
}

} // namespace ZarnGUI
