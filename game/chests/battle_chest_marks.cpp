// The battle-chest mark of the main page.

#include "game/chests/battle_chest.h"
#include "game/chests/battle_chest_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/ui/pages/marks/i_mark.h"
#include "game/ui/pages/marks/mark_mgr.h"

#include <string>

namespace Zarn {

// Green with the chests that can open now; else red with the chests won, but only while none is
// being unlocked (the player has already chosen one then).
void MarkMgr::RedPoint_BattleChest(IMark& mark) {
    if (MarkSkipFlag(mark))
        return;
    const auto profile = ProfileMgr::Get<BattleChestProfile>();
    const std::int32_t slots = profile->SlotCount();
    if (slots < 1) {
        mark.ActiveTip(false, MarkStatus::Default);
        return;
    }
    std::int32_t canOpen = 0;
    std::int32_t got = 0;
    bool countingDown = false;
    for (std::int32_t slot = 1; slot <= slots; ++slot) {
        const auto chest = profile->GetBattleChest("s" + std::to_string(slot));
        if (!chest)
            continue;
        canOpen += chest->CanOpen() ? 1 : 0;
        got += chest->RealtimeState() == BattleChestState::Got ? 1 : 0;
        countingDown = countingDown || chest->IsCountingDown();
    }
    if (canOpen >= 1)
        mark.ActiveTip(canOpen, MarkStatus::Green);
    else if (got >= 1 && !countingDown)
        mark.ActiveTip(got, MarkStatus::Default);
    else
        mark.ActiveTip(false, MarkStatus::Default);
}

} // namespace Zarn
