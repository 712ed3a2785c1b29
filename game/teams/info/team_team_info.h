#pragma once

#include "engine/math/vector.h"
#include "engine/ui/scroll_rect.h"
#include "game/season/player_item_context.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zarn {
class TeamMember;
class TeamProfile;
} // namespace Zarn

namespace ZarnGUI {

/// A member row of the team information tab: his place by medals, title and online state. A tap
/// on another member's row asks the tab for his bubble, with the row's size as the row's view
/// reported it.
class TeamMemberItemContext : public Zarn::PlayerItemContext {
public:
    std::shared_ptr<Zarn::TeamMember> teamMember;

    void Click() override;

    std::string TeamTitle() const { return _privateTeamTitleProperty.Value; }
    void SetTeamTitle(const std::string& value) { _privateTeamTitleProperty.SetValue(value); }
    /// The row's laid-out size (width, height); written by the row's view only.
    engine::Vector3 ItemSize() const { return _privateItemSizeProperty.Value; }
    bool StatusVisible() const { return _privateStatusVisibleProperty.Value; }
    void SetStatusVisible(bool value) { _privateStatusVisibleProperty.SetValue(value); }

private:
    Zarn::Property<std::string> _privateTeamTitleProperty;
    Zarn::Vector3Property _privateItemSizeProperty;
    Zarn::BoolProperty _privateStatusVisibleProperty;
};

/// How a team is shown, for the player's own team ("Team_MyTeamInfo") or any other
/// ("Team_OtherTeamInfo"), both from the template "Team_TeamInfo": its flag, name, tag, medals,
/// requirement and way of joining, its description and its members by medals. The buttons follow
/// what the player may do with the team shown: leave it, ask to join it, or, as one of its
/// officers, write to it, enlarge it and edit it.
class Team_TeamInfo : public AbstractPage {
public:
    /// The member list's width and one row's height with its gap, in layout units.
    static constexpr float kListWidth = 1200.0f;
    static constexpr float kRowHeight = 112.0f;
    /// What the list adds below the rows, and what the scrolled content adds to the list: the
    /// team's header above it and a margin below.
    static constexpr float kListPadding = 10.0f;
    static constexpr float kContentExtra = 360.0f + 100.0f;
    /// Where the member bubble points, from a tapped row's top-left corner.
    static constexpr engine::Vector2 kBubblePosToLeftTop{715.0f, -24.0f};

    /// The member list's size for `count` rows, and the scrolled content's around it.
    static engine::Vector2 MemberSizeFor(int count, bool hasMemberMap);
    static engine::Vector2 ContentSizeFor(engine::Vector2 memberSize);
    /// Members by medals, highest first.
    static std::vector<std::shared_ptr<Zarn::TeamMember>> SortedMembers(const Zarn::TeamProfile& team);

    void OnTapLeft();
    void OnTapJoin();
    void OnTapSendMail();
    void OnTapUpgrade();
    void OnTapEdit();
    void OnTapHelp();

    std::string TeamName() const { return _privateTeamNameProperty.Value; }
    std::string TeamDesc() const { return _privateTeamDescProperty.Value; }
    std::string TeamAvatar() const { return _privateTeamAvatarProperty.Value; }
    std::int32_t TeamMedal() const { return _privateTeamMedalProperty.Value; }
    std::string TeamTag() const { return _privateTeamTagProperty.Value; }
    std::int32_t TeamMemberRequire() const { return _privateTeamMemberRequireProperty.Value; }
    std::string JoinType() const { return _privateJoinTypeProperty.Value; }
    std::string MemberStr() const { return _privateMemberStrProperty.Value; }
    bool CanEdit() const { return _privateCanEditProperty.Value; }
    bool JoinVisible() const { return _privateJoinVisibleProperty.Value; }
    bool CanSendMail() const { return _privateCanSendMailProperty.Value; }
    bool CanJoin() const { return _privateCanJoinProperty.Value; }
    bool CanLeft() const { return _privateCanLeftProperty.Value; }
    bool CanUpgrade() const { return _privateCanUpgradeProperty.Value; }
    bool UpgradeVisible() const { return _privateUpgradeVisibleProperty.Value; }
    std::string TeamJoinTip() const { return _privateTeamJoinTipProperty.Value; }
    /// "Join" for a squadron open to all, "Ask to join" for one whose commander answers.
    std::string JoinText() const { return _privateJoinTextProperty.Value; }
    /// What keeps the pilot from joining, beside the dimmed button; empty while he may.
    std::string JoinRefusal() const { return _privateJoinRefusalProperty.Value; }
    engine::Vector2 ContentSize() const { return _privateContentSizeProperty.Value; }
    engine::Vector2 MemberSize() const { return _privateMemberSizeProperty.Value; }
    Zarn::Collection<TeamMemberItemContext>& MemberList() { return _privateMemberList; }

    /// The scroll view of the page; the template sets it.
    engine::Ref<engine::ScrollRect> scroll;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnRefresh() override;
    void OnDismiss(bool destroyed) override;

private:
    void Refresh();
    void RefreshMembers();
    void CheckOnlineStates();
    void ShowTeamBubble(engine::Vector2 itemSize, std::int32_t teamId, std::shared_ptr<Zarn::TeamMember> member);
    void LeaveTeam();

    Zarn::Property<std::string> _privateTeamNameProperty;
    Zarn::Property<std::string> _privateTeamDescProperty;
    Zarn::Property<std::string> _privateTeamAvatarProperty;
    Zarn::IntProperty _privateTeamMedalProperty;
    Zarn::Property<std::string> _privateTeamTagProperty;
    Zarn::IntProperty _privateTeamMemberRequireProperty;
    Zarn::Property<std::string> _privateJoinTypeProperty;
    Zarn::Property<std::string> _privateMemberStrProperty;
    Zarn::BoolProperty _privateCanEditProperty;
    Zarn::BoolProperty _privateJoinVisibleProperty;
    Zarn::BoolProperty _privateCanSendMailProperty;
    Zarn::BoolProperty _privateCanJoinProperty;
    Zarn::BoolProperty _privateCanLeftProperty;
    Zarn::BoolProperty _privateCanUpgradeProperty;
    Zarn::BoolProperty _privateUpgradeVisibleProperty;
    Zarn::Property<std::string> _privateTeamJoinTipProperty;
    Zarn::Property<std::string> _privateJoinTextProperty;
    Zarn::Property<std::string> _privateJoinRefusalProperty;
    Zarn::Vector2Property _privateContentSizeProperty;
    Zarn::Vector2Property _privateMemberSizeProperty;
    Zarn::Collection<TeamMemberItemContext> _privateMemberList;

    std::shared_ptr<Zarn::TeamProfile> teamProfile;
    std::int32_t teamId = 0;
    bool myTeam = false;
    std::int32_t cantJoinReason = 0;
    std::int32_t forbiddenDay = 0;
    bool _listening = false;
};

} // namespace ZarnGUI
