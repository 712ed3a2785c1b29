#pragma once

#include "game/net/rpc_code.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_bubble.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// The actions on a player whose chat message was tapped: his information, a report, blocking
/// him, asking him to be a friend and his team. Only the actions that make sense for him show:
/// no team button for a player of the own team or of none, report and block only for world and
/// private chat, and no friend request to a friend.
class SocialBubble : public AbstractBubble {
public:
    void ShowPlayerInfo();
    void ShowReportConfirm();
    void ShowBlockConfirm();
    void ShowAddFriendConfirm();
    void ShowTeamInfo();

    std::string Alias() const { return _privateAliasProperty.Value; }
    bool ReportVisible() const { return _privateReportVisibleProperty.Value; }
    bool BlockVisible() const { return _privateBlockVisibleProperty.Value; }
    bool AddFriendVisible() const { return _privateAddFriendVisibleProperty.Value; }
    bool TeamVisible() const { return _privateTeamVisibleProperty.Value; }

protected:
    void OnBringIn() override;

private:
    /// The server's answer to a report that this player already sent about that player.
    static constexpr std::int32_t kAlreadyReported = Zarn::RPCCode::AlreadyReportUser;

    void Report();
    void Block();

    Zarn::Property<std::string> _privateAliasProperty;
    Zarn::BoolProperty _privateReportVisibleProperty;
    Zarn::BoolProperty _privateBlockVisibleProperty;
    Zarn::BoolProperty _privateAddFriendVisibleProperty;
    Zarn::BoolProperty _privateTeamVisibleProperty;
    std::int32_t playerId = 0;
    std::int32_t teamId = 0;
};

} // namespace ZarnGUI
