#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "game/teams/chest/team_chest_model.h"
#include "game/teams/info/pop_page_team_helper.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"
#include "game/ui/widgets/layout/custom_button.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Zarn {
class TeamMember;
}

namespace ZarnGUI {

/// A member in the chest's ranking: his place and stars, name, title, level and online state.
class TeamChestMemberItem : public Zarn::ItemContext {
public:
    std::int32_t PlayerId = 0;

    std::int32_t Rank() const { return _privateRankProperty.Value; }
    void SetRank(std::int32_t value) { _privateRankProperty.SetValue(value); }
    std::string RankIcon() const { return _privateRankIconProperty.Value; }
    void SetRankIcon(std::string value) { _privateRankIconProperty.SetValue(std::move(value)); }
    std::string RankStr() const { return _privateRankStrProperty.Value; }
    void SetRankStr(std::string value) { _privateRankStrProperty.SetValue(std::move(value)); }
    std::string Star() const { return _privateStarProperty.Value; }
    void SetStar(std::string value) { _privateStarProperty.SetValue(std::move(value)); }
    std::string UserAlias() const { return _privateUserAliasProperty.Value; }
    std::int32_t IsOnline() const { return _privateIsOnlineProperty.Value; }

    /// The member's own lines; the place is the caller's.
    void SetupModel(const Zarn::TeamMember& member, std::int32_t kills, std::int32_t position);

private:
    Zarn::IntProperty _privateRankProperty;
    Zarn::Property<std::string> _privateRankIconProperty;
    Zarn::Property<std::string> _privateRankStrProperty;
    Zarn::Property<std::string> _privateStarProperty;
    Zarn::Property<std::string> _privateUserAliasProperty;
    Zarn::Property<std::string> _privateTeamTitleProperty;
    Zarn::IntProperty _privateLevelProperty;
    Zarn::Property<std::string> _privateBKGSpriteProperty;
    Zarn::IntProperty _privateIsOnlineProperty;
    Zarn::IntProperty _privateAliasTypeProperty;
    Zarn::BoolProperty _privateIsVipProperty;
};

/// The squadron chest tab of the squadron pop-up: the chest with its state, the week's window and
/// the level reached, the daily limit of counted kills, and the ranking of the members by their
/// stars, with those who joined this week (and count from the next) below the others.
class Team_Chest : public AbstractPage {
public:
    /// The chest's id for the opening page's picture.
    static constexpr std::int32_t kTeamChestId = 81;
    /// The scrolled content that is laid out again once the ranking is filled.
    static constexpr const char* kContentPath = "InTeam/Scroll View/Viewport/Content";

    engine::Ref<engine::GridLayoutGroup> layout_Join;
    engine::Ref<engine::GridLayoutGroup> layout_Idle;
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<Zarn::CustomUI::CustomButton> boxButton;

    /// Opens the chest when it is the player's to open: the opening page comes up and the claim is
    /// sent as it does. False, showing nothing, otherwise.
    static bool TryOpenTeamChest();

    void UpdateTeamChest();
    void RefreshPerSec();
    void OnTapTeamChest();
    void OnTapChestInfo();

    Zarn::Collection<TeamChestMemberItem>& JoinList() { return _privateJoinList; }
    Zarn::Collection<TeamChestMemberItem>& IdleList() { return _privateIdleList; }
    bool InTeam() const { return _privateInTeamProperty.Value; }
    /// The chest's state, level and window, as the hub's panel shows them.
    TeamChestModel& Chest() { return _chest; }
    std::string TeamChestTotalStarStr() const { return _privateTeamChestTotalStarStrProperty.Value; }
    std::string PvpTeamChestLimitHint() const { return _privatePvpTeamChestLimitHintProperty.Value; }
    std::int32_t IdleMemberCnt() const { return _privateIdleMemberCntProperty.Value; }

protected:
    void OnCreate() override {}
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    engine::Routine UpdateMemberList();

    Zarn::BoolProperty _privateInTeamProperty;
    Zarn::Property<std::string> _privateTeamChestTotalStarStrProperty;
    Zarn::Vector2Property _privateJoinSizeProperty;
    Zarn::Vector2Property _privateIdleSizeProperty;
    Zarn::Collection<TeamChestMemberItem> _privateJoinList;
    Zarn::Collection<TeamChestMemberItem> _privateIdleList;
    Zarn::IntProperty _privateIdleMemberCntProperty;
    Zarn::Property<std::string> _privatePvpTeamChestLimitHintProperty;
    TeamChestModel _chest;
    engine::RoutineHandle _memberRoutine;
};

/// One reward of a chest level in the help pop-up: its icon, amount and name.
class TeamChestBoxReward : public Zarn::ItemContext {
public:
    void Set(std::string icon, std::string num, std::string name) {
        _privateIconProperty.SetValue(std::move(icon));
        _privateNumProperty.SetValue(std::move(num));
        _privateNameProperty.SetValue(std::move(name));
    }

private:
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateNumProperty;
    Zarn::Property<std::string> _privateNameProperty;
};

/// One chest level in the help pop-up, marked when it is the squadron's level.
class TeamChestBox : public Zarn::ItemContext {
public:
    Zarn::Collection<TeamChestBoxReward>& ItemList() { return _privateItemList; }
    bool CurrentBoxVisible() const { return _privateCurrentBoxVisibleProperty.Value; }

    void SetUp(std::int32_t level, bool current);
    void SetUpReward(std::int32_t gold, std::int32_t chips, std::int32_t blueprints);

private:
    Zarn::Property<std::string> _privateChestIconProperty;
    Zarn::Property<std::string> _privateLevelProperty;
    Zarn::BoolProperty _privateCurrentBoxVisibleProperty;
    Zarn::Collection<TeamChestBoxReward> _privateItemList;
};

/// How the squadron chest works, and every level with what it holds; the squadron's level is
/// marked.
class PopPage_TeamChestHelp : public AbstractPage {
public:
    std::int32_t currentBoxStage = 0;

    Zarn::Collection<TextWithNoImageItem>& TextList() { return _privateTextList; }
    Zarn::Collection<TeamChestBox>& BoxList() { return _privateBoxList; }

    void InitPage();

protected:
    void OnCreate() override {}
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Collection<TextWithNoImageItem> _privateTextList;
    Zarn::Collection<TeamChestBox> _privateBoxList;
};

} // namespace ZarnGUI
