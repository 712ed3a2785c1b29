#pragma once

#include "game/chests/pages/chest_item.h"
#include "game/chests/pages/least_bp_item.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// What a league rank brings: the battle chests with their blueprints at that rank, the season
/// chest from rank 17 on, the gold of a won battle, and how many blueprints of each class may be
/// asked for and given in the squadron. Everything comes from the tables; it asks the server nothing.
class PopPage_LeagueChestInfo : public AbstractPage {
public:
    static constexpr std::int32_t MinSeasonChestLevel = 16;
    static constexpr std::int32_t SeasonChestId = 31;
    static constexpr std::int32_t kFirstChestId = 11;
    static constexpr std::int32_t kLastChestId = 17;
    static constexpr std::int32_t DonationTime = 6;
    static constexpr std::int32_t TimesPerDay = 20;

    void OnTapSeasonChest();
    void OnTapClose() override;
    /// Shown again for another rank while it is up.
    void OnRefresh() override;

    std::string Title() const { return _privateTitleProperty.Value; }
    bool HasSeasonChest() const { return _privateHasSeasonChestProperty.Value; }
    int SeasonBp() const { return _privateSeasonBpProperty.Value; }
    int WinRewardGold() const { return _privateWinRewardGoldProperty.Value; }
    Zarn::Collection<ChestItem>& ChestItemList() { return _privateChestItemList; }
    Zarn::Collection<LeastBpItem>& RequestItemList() { return _privateRequestItemList; }
    Zarn::Collection<LeastBpItem>& DonationItemList() { return _privateDonationItemList; }

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    void Fill();

    std::int32_t Rank = 0;
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::BoolProperty _privateHasSeasonChestProperty;
    Zarn::IntProperty _privateSeasonBpProperty;
    Zarn::Property<std::string> _privateSeasonChestIconProperty;
    Zarn::IntProperty _privateWinRewardGoldProperty;
    Zarn::IntProperty _privateDonationHoursProperty;
    Zarn::IntProperty _privateTimesPerDayProperty;
    Zarn::Collection<ChestItem> _privateChestItemList;
    Zarn::Collection<LeastBpItem> _privateRequestItemList;
    Zarn::Collection<LeastBpItem> _privateDonationItemList;
};

} // namespace ZarnGUI
