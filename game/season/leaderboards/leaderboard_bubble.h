#pragma once

#include "game/ui/binding/collection.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_bubble.h"
#include "game/ui/pages/abstract_page.h"
#include "game/ui/pages/rule_tips.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// A pilot of the top-players board, tapped: his details and his squadron, which open above the
/// page that holds the board, and a friend request. The squadron shows only for one other than
/// the player's own; the request only to a pilot who is not a friend yet.
class LeaderboardBubble : public AbstractBubble {
public:
    void OnTapDetail();
    void OnTapTeam();
    void OnTapAirBase() {}
    void OnTapAddFriend();

    const std::string& PlayerName() const { return _privatePlayerNameProperty.Value; }
    bool InTeam() const { return _privateInTeamProperty.Value; }
    bool HasAirBase() const { return _privateHasAirBaseProperty.Value; }
    bool IsMyFriend() const { return _privateIsMyFriendProperty.Value; }

protected:
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privatePlayerNameProperty;
    Zarn::BoolProperty _privateInTeamProperty;
    Zarn::BoolProperty _privateHasAirBaseProperty;
    Zarn::BoolProperty _privateIsMyFriendProperty;
    std::int32_t playerId = 0;
    std::int32_t teamId = 0;
    std::string profileParentPageName;
};

/// The board's rules: how long a season runs, what it pays, the general medal and the reset.
class PopPage_TopPlayersHelper : public AbstractPage {
public:
    const std::string& Title() const { return _privateTitleProperty.Value; }
    Zarn::Collection<RuleTips>& SeasonDurationDes() { return _privateSeasonDurationDes; }
    Zarn::Collection<RuleTips>& SeasonRewardDes() { return _privateSeasonRewardDes; }
    Zarn::Collection<RuleTips>& GeneralMedalDes() { return _privateGeneralMedalDes; }
    Zarn::Collection<RuleTips>& MedalResetDes() { return _privateMedalResetDes; }

protected:
    void OnCreate() override {}
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Collection<RuleTips> _privateSeasonDurationDes;
    Zarn::Collection<RuleTips> _privateSeasonRewardDes;
    Zarn::Collection<RuleTips> _privateGeneralMedalDes;
    Zarn::Collection<RuleTips> _privateMedalResetDes;
};

} // namespace ZarnGUI
