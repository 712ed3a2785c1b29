#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/scene/ref.h"
#include "game/core/base/component_singleton_ac.h"

#include <deque>
#include <memory>

namespace ZarnGUI {

class Bubble_InviteTips;

/// Shows the battle invitations that reach the player, one bubble at a time. An invitation that
/// comes while the bubble waits for an answer queues behind it and is shown when that one is
/// declined; one that comes while the player cannot be disturbed (in a group, outside the hangar,
/// in a guide or a story) is dropped, not kept for later.
class InviteTipsMgr : public Zarn::ComponentSingletonAC<InviteTipsMgr> {
public:
    using Message = std::shared_ptr<engine::ValueDict>;

    void ShowInviteTips(Message message);
    Bubble_InviteTips* ShowTips(Message message);
    /// The bubble was declined: the oldest queued invitation, if any, is shown.
    void OnDisagree();
    /// A battle was found: nothing queued is shown and the bubble on screen is declined.
    void DisagreeAll();
    bool HasMoreInvite() const { return !_inviteMsgs.empty(); }
    /// The player accepted an invitation: the others are dropped.
    void ClearInvites() { _inviteMsgs.clear(); }

protected:
    void Construct() override {}
    void Release() override {}

private:
    std::deque<Message> _inviteMsgs;
    engine::Ref<Bubble_InviteTips> _tipsPage;
};

} // namespace ZarnGUI
