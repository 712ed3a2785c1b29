#pragma once

#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_bubble.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Zarn {
class TeamMember;
}

namespace ZarnGUI {

/// The actions on a member of a team, beside his row: promote, demote and expel him, as far as
/// the player's title over his allows, ask him for friendship, and open his player page. Title
/// changes and expulsions are confirmed first; the server judges them again.
class TeamBubble : public AbstractBubble {
public:
    /// The most deputy commanders a team may have.
    static constexpr std::int32_t MaxDeputyCommanderCount = 4;

    /// What the player with `myTitle` may do to a member with `memberTitle`.
    struct Actions {
        bool kickout = false;
        bool demote = false;
        bool promote = false;
    };
    static Actions ActionsFor(std::int32_t myTitle, std::int32_t memberTitle);
    /// Whether the title rule lets a player with `myTitle` give `newTitle` to a member with
    /// `receiverTitle` while the team has `deputies` deputy commanders; `tooManyDeputies` says a
    /// refusal came from the deputies' limit.
    static bool MayChangeTitle(std::int32_t myTitle, std::int32_t receiverTitle, std::int32_t newTitle,
                               std::int32_t deputies, bool& tooManyDeputies);

    void SetUp(std::int32_t teamId, const std::shared_ptr<Zarn::TeamMember>& member);
    void ShowTeamPlayerInfo();
    void ShowPromoteConfirm();
    void ShowDeomoteConfirm();
    void ShowKickoutConfirm();
    void ShowAddFriendConfirm();
    static void ChangeTitle(std::int32_t receiverId, std::int32_t teamTitle);
    static void KickoutPlayer(std::int32_t receiverId, const std::string& receiverAlias);
    std::string GetAliasWithColor() const;

    std::string Alias() const { return _privateAliasProperty.Value; }
    bool CanPromote() const { return _privateCanPromoteProperty.Value; }
    bool CanDemote() const { return _privateCanDemoteProperty.Value; }
    bool CanKickout() const { return _privateCanKickoutProperty.Value; }
    bool AddFriendVisible() const { return _privateAddFriendVisibleProperty.Value; }

protected:
    void OnBringIn() override;

private:
    void ConfirmTitle(const char* dialogTitle, const char* messageKey, std::int32_t newTitle);

    Zarn::Property<std::string> _privateAliasProperty;
    Zarn::BoolProperty _privateCanPromoteProperty;
    Zarn::BoolProperty _privateCanDemoteProperty;
    Zarn::BoolProperty _privateCanKickoutProperty;
    Zarn::BoolProperty _privateAddFriendVisibleProperty;
    std::int32_t id = 0;
    std::string playerInfoTargetPageName;
    std::shared_ptr<Zarn::TeamMember> teamMember;
};

} // namespace ZarnGUI
