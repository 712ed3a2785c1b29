#pragma once

#include "game/ui/pages/marks/view_mark.h"

#include <cstdint>

namespace ZarnGUI {

/// The mark on the store's gift tab: red while a free festival gift waits, green while a gift
/// offer (festival, festival plane pack, pushed plane, the first week's new-player gifts, the day's
/// gifts) has not been looked at. Opening the gift tab counts as looking at them all.
class Mark_StoreGift : public Zarn::ViewMark {
public:
    void AwakeMark() override;
    void AddEventListener() override;
    void RemoveEventListener() override;
    void Refresh() override;
    void Record() override;
};

/// The mark on the way into battle: lit at the level-up that opens a battle mode, off once tapped.
/// What it shows lasts for the run, through the battles where the main page is gone.
class Mark_MainFight : public Zarn::ViewMark {
public:
    void AddEventListener() override;
    void RemoveEventListener() override;
    void OnLevelUp(std::int32_t level);
    void Refresh() override;
    void Record() override;
};

} // namespace ZarnGUI
