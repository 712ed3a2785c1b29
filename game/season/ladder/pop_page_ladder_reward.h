#pragma once

#include "game/season/leaderboards/pop_page_leaderboard_page.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/property.h"
#include "game/ui/pages/abstract_page.h"

#include <array>
#include <cstdint>
#include <string>

namespace ZarnGUI {

/// The territory season's rewards by final rank, from "seasonReward": the first three places one
/// by one, then the ranges 4-10, 11-20, 21-50 and 51-100, each with its diamonds, gold and
/// blueprints.
class PopPage_LadderReward : public AbstractPage {
public:
    static constexpr std::int32_t frontNum = 3;
    static constexpr std::array<const char*, 4> lastRank{"4-10", "11-20", "21-50", "51-100"};

    /// The blueprint icon of a reward type's class (the text after its last "-").
    static std::string BlueprintIcon(const std::string& type);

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
