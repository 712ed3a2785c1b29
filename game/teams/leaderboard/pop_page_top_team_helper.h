/*
 * Keeps the reward table as compiled-in constants next to the title and rows that the page fills
 * from them.
 */
#pragma once

#include "game/season/leaderboards/pop_page_leaderboard_page.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/property.h"
#include "game/ui/pages/abstract_page.h"

#include <array>
#include <cstdint>
#include <string>

namespace ZarnGUI {

/// The team season's rewards by rank: diamonds for the first three and for places 4 to 100.
class PopPage_TopTeamHelper : public AbstractPage {
public:
    // The first frontNum entries of rewardNum are single places, and the one after them covers the
    // range written in lastRank, so the three constants must change together.
    static constexpr std::int32_t frontNum = 3;
    static constexpr const char* lastRank = "4-100";
    static constexpr std::array<std::int32_t, 4> rewardNum{3000, 1600, 1000, 400};

    const std::string& Title() const { return _privateTitleProperty.Value; }
    Zarn::Collection<LadderRewardItem>& ItemList() { return _privateItemList; }

protected:
    void OnCreate() override {}
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Collection<LadderRewardItem> _privateItemList;
};

} // namespace ZarnGUI
