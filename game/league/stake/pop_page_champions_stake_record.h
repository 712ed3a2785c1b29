#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/scroll_rect.h"
#include "game/league/data/champions_league_profile.h"
#include "game/league/groups/cl_group.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Zarn {
class ChampionsLeagueCfgItem;
}

namespace ZarnGUI {

/// One of the player's stakes: the match, the pilots, the side staked, the result, and the gold at
/// stake or won with its collect button.
class ChampionsStakeRecordItem : public Zarn::ItemContext {
public:
    void OnTapReceive();
    void OnTapAttacker();
    void OnTapDefender();

    std::string Title() const { return _privateTitleProperty.Value; }
    std::string Type() const { return _privateTypeProperty.Value; }
    std::string BtnState() const { return _privateBtnStateProperty.Value; }
    int StakeGold() const { return _privateStakeGoldProperty.Value; }
    std::string Result() const { return _privateResultProperty.Value; }
    std::string AttackerName() const { return _privateAttackerNameProperty.Value; }
    bool IsRankOneStake() const { return _privateIsRankOneStakeProperty.Value; }
    bool StakedAttacker() const { return _privateStakedAttackerProperty.Value; }
    int StakeState() const { return _privateStakeStateProperty.Value; }
    /// A won stake, or one a missing pilot voided, whose gold waits to be collected.
    bool CanCollect() const { return _privateCanCollectProperty.Value; }
    bool Collected() const { return _privateCollectedProperty.Value; }

    Zarn::ChampionsLeagueStake Stake;
    bool HasStake = false;
    std::int32_t AttackerId = 0;
    std::int32_t DefenderId = 0;

private:
    friend class PopPage_ChampionsStakeRecord;
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateTypeProperty;
    Zarn::Property<std::string> _privateBtnStateProperty;
    Zarn::BoolProperty _privateCanCollectProperty;
    Zarn::BoolProperty _privateCollectedProperty;
    Zarn::IntProperty _privateStakeGoldProperty;
    Zarn::Property<std::string> _privateAttackerAvatarProperty;
    Zarn::Property<std::string> _privateAttackerNameProperty;
    Zarn::BoolProperty _privateAttackerWinProperty;
    Zarn::Property<std::string> _privateDefenderAvatarProperty;
    Zarn::Property<std::string> _privateDefenderNameProperty;
    Zarn::BoolProperty _privateDefenderWinProperty;
    Zarn::Property<std::string> _privateResultProperty;
    Zarn::BoolProperty _privateIsRankOneStakeProperty;
    Zarn::BoolProperty _privateStakedDefenderProperty;
    Zarn::BoolProperty _privateStakedAttackerProperty;
    Zarn::IntProperty _privateStakeStateProperty;
};

/// The record of the player's stakes, on series and on the champion, group stakes before finals
/// stakes and the newest first; a won stake pays its multiple and a void one its gold back, each
/// collected once. It opens at the first stake still to collect.
class PopPage_ChampionsStakeRecord : public AbstractPage {
public:
    enum class StakeState : std::int32_t { Lose = 0, ShowBtn = 1, ShowCoinButNotBtn = 2 };
    static constexpr const char* BTN_GRAY = "H_BTN_Gray_S";
    static constexpr const char* BTN_BLUE = "H_BTN_Blue_S";
    static constexpr const char* BTN_ORANGE = "H_BTN_Orange_S";

    /// Which match a stake is on, in the player's words.
    static std::string GetStakeType(const Zarn::ChampionsLeagueStake& stake);

    void Refresh();
    /// Fills the rows; the first row still to collect, or -1.
    int Fill(const Zarn::CLGroupTable& table);

    std::string NoItemTips() const { return _privateNoItemTipsProperty.Value; }
    Zarn::Collection<ChampionsStakeRecordItem>& StakeList() { return _privateStakeList; }
    void SetSeason(std::shared_ptr<Zarn::ChampionsLeagueCfgItem> season) { cfgItem = std::move(season); }

    engine::Ref<engine::ScrollRect> ScrollRect;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;

private:
    engine::Routine ScrollTo(int child);

    Zarn::Collection<ChampionsStakeRecordItem> _privateStakeList;
    Zarn::Property<std::string> _privateNoItemTipsProperty;
    std::shared_ptr<Zarn::ChampionsLeagueCfgItem> cfgItem;
};

} // namespace ZarnGUI
