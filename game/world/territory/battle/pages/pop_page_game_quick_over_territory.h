#pragma once

#include "engine/scene/routine.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/result/pop_page_game_over_territory.h"

#include <cstdint>

namespace ZarnGUI {

/// The result of a territory battle the server settled without a fight: the region's outcome,
/// the territory score, the rewards revealed one by one; the way back opens the world map.
class PopPage_GameQuickOverTerritory : public PopPage_GameOverTerritory {
public:
    /// The parent of the reward tiles, set in the template.
    engine::Ref<engine::RectTransform> boundsParent;

    void OnRefresh() override {}
    void OnTapMenu() override;
    /// Fills the reward row from the battle's result values.
    void FillRewards();

protected:
    void OnCreate() override {}
    void OnBringIn() override;

private:
    engine::Routine PlayRewards();
};

} // namespace ZarnGUI
