#pragma once

#include "engine/base/date_time.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/scroll_rect.h"
#include "game/league/groups/cl_group.h"
#include "game/league/stake/champions_stake_tab.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Zarn {
class ChampionsLeagueCfgItem;
}

namespace ZarnGUI {

/// One candidate for the champion stake: portrait, name, stakes drawn, the player's own stake.
class ChampionsRankOneStakeItem : public Zarn::ItemContext {
public:
    void OnTapAvatar();
    void OnTapStake();

    std::string Name() const { return _privateNameProperty.Value; }
    bool CanStake() const { return _privateCanStakeProperty.Value; }
    int StakeCoin() const { return _privateStakeCoinProperty.Value; }
    bool StakeLosed() const { return _privateStakeLosedProperty.Value; }
    bool GiveUp() const { return _privateGiveUpProperty.Value; }
    int StakeCnt() const { return _privateStakeCntProperty.Value; }
    /// The stakes drawn and, while a stake can be placed, what it pays for each gold.
    std::string CountLine() const { return _privateCountLineProperty.Value; }

    std::int32_t PlayerId = 0;

private:
    friend class PopPage_ChampionsRankOneStake;
    Zarn::Property<std::string> _privateAvatarProperty;
    Zarn::Property<std::string> _privateNameProperty;
    Zarn::IntProperty _privateStakeCntProperty;
    Zarn::Property<std::string> _privateCountLineProperty;
    Zarn::BoolProperty _privateCanStakeProperty;
    Zarn::IntProperty _privateStakeCoinProperty;
    Zarn::BoolProperty _privateStakeLosedProperty;
    Zarn::BoolProperty _privateGiveUpProperty;
};

/// The champion stake: the 32 of the group stage, those still in the running first, each with the
/// stakes drawn and the player's own; and the time left to the next fall of the payout. The payout
/// is twice the gold before the group stage's first battle, one and a half before its second day,
/// and 1.2 from the end of the group stage to the finals' first battle.
class PopPage_ChampionsRankOneStake : public ChampionsStakeTab {
public:
    /// The champion stake's payout multiple at that league-clock time; 0 while it takes none.
    static float StakeMultiple(const Zarn::ChampionsLeagueCfgItem& season, engine::DateTime now);

    void Refresh() override;
    void Fill(const Zarn::CLGroupTable& table, engine::DateTime now);
    void RefershPerSecond() override;
    void OnTapHelp();

    std::string LeftTime() const { return _privateLeftTimeProperty.Value; }
    int LosedCnt() const { return _privateLosedCntProperty.Value; }
    Zarn::Collection<ChampionsRankOneStakeItem>& StakeList() { return _privateStakeList; }
    Zarn::Collection<ChampionsRankOneStakeItem>& BattleLosedList() { return _privateBattleLosedList; }

    engine::Ref<engine::ScrollRect> ScrollRect;

protected:
    void ShowTab() override;

private:
    engine::Routine delayInitScrollView();

    Zarn::Property<std::string> _privateStakeTitleProperty;
    Zarn::Property<std::string> _privateLeftTimeProperty;
    Zarn::IntProperty _privateLosedCntProperty;
    Zarn::Collection<ChampionsRankOneStakeItem> _privateStakeList;
    Zarn::Collection<ChampionsRankOneStakeItem> _privateBattleLosedList;
};

} // namespace ZarnGUI
