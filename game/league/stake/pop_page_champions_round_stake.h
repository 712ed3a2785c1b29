#pragma once

#include "engine/base/value_list.h"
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
struct ChampionsLeagueStake;
} // namespace Zarn

namespace ZarnGUI {

/// One series of a bracket as the round stakes show it: both pilots, how many stakes each drew, the
/// player's own stake, the result, and whether a stake may be placed now.
class ChampionsRoundStakeItem : public Zarn::ItemContext {
public:
    void OnTapStakeAttacker();
    void OnTapStakeDefender();
    void OnTapAttacker();
    void OnTapDefender();
    /// Asks the gold, then for the confirmation, then places the stake on that side.
    void Stake(std::int32_t battleId, std::int32_t stakeId, const std::string& name);

    void SetStakeCnt(const Zarn::CLGroupTable& table);
    void SetStakeCoin(const Zarn::ChampionsLeagueStake* stake);
    void SetWinInfoAndCanStake(const Zarn::ChampionsLeagueStake* stake, const Zarn::CLGroup* round1,
                               const Zarn::CLGroup* round2);
    /// Avatars and names of both sides; an unknown side of a later round reads "Vacancy" while its
    /// feeding series is unsettled.
    void SetSides(const Zarn::CLGroup& series, bool nameVacancies, const Zarn::CLGroup* round1);

    ChampionsRoundStakeItem();
    float StakeScale() const { return _privateStakeScaleProperty.Value; }
    bool CanStake() const { return _privateCanStakeProperty.Value; }
    int AttackerStakeCoin() const { return _privateAttackerStakeCoinProperty.Value; }
    int DefenderStakeCoin() const { return _privateDefenderStakeCoinProperty.Value; }
    int AttackerStakeCnt() const { return _privateAttackerStakeCntProperty.Value; }
    bool StakeLosed() const { return _privateStakeLosedProperty.Value; }
    bool AttackerWin() const { return _privateAttackerWinProperty.Value; }
    bool DefenderWin() const { return _privateDefenderWinProperty.Value; }
    std::string AttackerName() const { return _privateAttackerNameProperty.Value; }
    std::string DefenderName() const { return _privateDefenderNameProperty.Value; }
    std::string AttackerAvatar() const { return _privateAttackerAvatarProperty.Value; }

    std::shared_ptr<Zarn::CLGroup> Group;

private:
    void ShowBubble(std::int32_t playerId) const;

    Zarn::Property<std::string> _privateAttackerAvatarProperty;
    Zarn::Property<std::string> _privateDefenderAvatarProperty;
    Zarn::Property<std::string> _privateAttackerNameProperty;
    Zarn::Property<std::string> _privateDefenderNameProperty;
    Zarn::IntProperty _privateAttackerStakeCntProperty;
    Zarn::IntProperty _privateDefenderStakeCntProperty;
    Zarn::BoolProperty _privateCanStakeProperty;
    Zarn::IntProperty _privateAttackerStakeCoinProperty;
    Zarn::IntProperty _privateDefenderStakeCoinProperty;
    Zarn::BoolProperty _privateStakeLosedProperty;
    Zarn::BoolProperty _privateAttackerWinProperty;
    Zarn::BoolProperty _privateDefenderWinProperty;
    Zarn::BoolProperty _privateAttackerLosedProperty;
    Zarn::BoolProperty _privateDefenderLosedProperty;
    Zarn::BoolProperty _privateAttackerEmptyProperty;
    Zarn::BoolProperty _privateDefenderEmptyProperty;
    Zarn::BoolProperty _privateAttackerGiveUpProperty;
    Zarn::BoolProperty _privateDefenderGiveUpProperty;
    Zarn::FloatProperty _privateStakeScaleProperty;
};

/// The round stakes of one bracket, a group or the finals: its first-round series, its second-round
/// series and, in the finals, the final and the third-place match, with the countdown of the stake
/// window. On opening it scrolls to the first section that takes a stake now; the scroll content's
/// children 0, 3, 4, 6 and 7 are those sections' places, so the template keeps that order.
class PopPage_ChampionsRoundStake : public ChampionsStakeTab {
public:
    static constexpr int kFinalsTab = 4;
    static constexpr int kEight2FourChild = 0;
    static constexpr int kFour2TwoChild = 3;
    static constexpr int kRankOneChild = 4;
    static constexpr int kRankThirdChild = 6;
    static constexpr int kFinalsEndChild = 7;
    static constexpr const char* ChampionsCup_QuestionMark = "ChampionsCup_QuestionMark";

    /// The bracket buttons: the first argument is the bracket, 0 to 3 the groups, 4 the finals.
    void ClickButton(engine::ValueList args);
    void ShowBracket(int index);
    void Refresh() override;
    /// Fills the lists from the records; the child of the scroll content to show first.
    int Fill(const Zarn::CLGroupTable& table);
    void RefershPerSecond() override;
    void OnTapHelp();
    bool InFinalsItem() const { return _privateInFinalsItemProperty.Value; }

    int GroupIndex() const { return _privateGroupIndexProperty.Value; }
    std::string LeftTime() const { return _privateLeftTimeProperty.Value; }
    std::string StakeStage() const { return _privateStakeStageProperty.Value; }
    bool TimeEnd() const { return _privateTimeEndProperty.Value; }
    std::string NoItemTips() const { return _privateNoItemTipsProperty.Value; }
    std::string StakeTitle() const { return _privateStakeTitleProperty.Value; }
    Zarn::Collection<ChampionsRoundStakeItem>& Eight2FourList() { return _privateEight2FourList; }
    Zarn::Collection<ChampionsRoundStakeItem>& Four2TwoList() { return _privateFour2TwoList; }
    Zarn::Collection<ChampionsRoundStakeItem>& RankOneList() { return _privateRankOneList; }
    Zarn::Collection<ChampionsRoundStakeItem>& RankThirdList() { return _privateRankThirdList; }

    engine::Ref<engine::ScrollRect> ScrollRect;

protected:
    void OnCreate() override;
    void ShowTab() override;

private:
    engine::Routine ScrollTo(int child);
    void FillItem(ChampionsRoundStakeItem& item, const std::shared_ptr<Zarn::CLGroup>& series,
                  const Zarn::CLGroupTable& table, bool nameVacancies);

    Zarn::Collection<ChampionsRoundStakeItem> _privateEight2FourList;
    Zarn::Collection<ChampionsRoundStakeItem> _privateFour2TwoList;
    Zarn::Collection<ChampionsRoundStakeItem> _privateRankOneList;
    Zarn::Collection<ChampionsRoundStakeItem> _privateRankThirdList;
    Zarn::Property<std::string> _privateStakeTitleProperty;
    Zarn::Property<std::string> _privateLeftTimeProperty;
    Zarn::IntProperty _privateGroupIndexProperty;
    Zarn::Property<std::string> _privateEight2FourLableProperty;
    Zarn::Property<std::string> _privateFour2TwoLabelProperty;
    Zarn::BoolProperty _privateTimeEndProperty;
    Zarn::Property<std::string> _privateTimeEndTipsProperty;
    Zarn::Property<std::string> _privateNoItemTipsProperty;
    Zarn::Property<std::string> _privateStakeStageProperty;
    Zarn::BoolProperty _privateInFinalsItemProperty;
    Zarn::BoolProperty _privateHasRankOneProperty;
    Zarn::BoolProperty _privateHasRankThirdProperty;
};

} // namespace ZarnGUI
