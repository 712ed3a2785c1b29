#pragma once

#include "game/social/chat/msg_item.h"

#include <memory>
#include <string>

namespace Zarn::Realtime {
class DisplayGroup;
}

namespace ZarnGUI {

/// An open battle group posted in a chat list: its mode, who opened it and when, its seats, and a
/// join button that works while the player is in no group of his own. The group the player
/// opened or sits in offers no join at all.
class GroupMsgItem : public TextMsgItem {
public:
    void SetUp(const std::shared_ptr<Zarn::Realtime::DisplayGroup>& group);
    void ClickButton();

    bool CanJoin() const { return _privateCanJoinProperty.Value; }
    /// The player opened this group or sits in it.
    bool IsOwnGroup() const { return _privateIsOwnGroupProperty.Value; }
    std::string TimeInfo() const { return _privateTimeInfoProperty.Value; }
    std::string BattleMembers() const { return _privateBattleMembersProperty.Value; }

protected:
    void OnFrame() override;

private:
    double _lastUpdateTime = -1.0;
    std::shared_ptr<Zarn::Realtime::DisplayGroup> _displayGroup;
    Zarn::BoolProperty _privateCanJoinProperty;
    Zarn::BoolProperty _privateIsOwnGroupProperty;
    Zarn::Property<std::string> _privateTimeInfoProperty;
    Zarn::Property<std::string> _privateBattleMembersProperty;
};

} // namespace ZarnGUI
