#pragma once

#include "game/battle/modes/camp.h"
#include "game/social/invite/invite_item.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zarn::Realtime {
class Group;
}

namespace ZarnGUI {

/// The tabs of the invitation page.
enum class InviteType : std::int32_t { Friend = 0, TeamMember = 1, Recent = 2 };

/// Invites players into the player's group: friends, team mates and recent opponents, online
/// players first, each with a cool-down before the same player may be asked again. The invitation
/// goes through the game server, which hands it to the invited player over the realtime channel.
/// The page object keeps its rows and cool-downs across showings, so that closing and opening it
/// again is no way round the cool-down.
class PopPage_Invite : public AbstractPage {
public:
    static constexpr std::int32_t kAllTabs = 3;

    void OnTapFriend() { OpenTab(InviteType::Friend); }
    void OnTapTeamMember() { OpenTab(InviteType::TeamMember); }
    void OnTapRecent() { OpenTab(InviteType::Recent); }
    void OnInvite(std::shared_ptr<Zarn::ItemContext> item);

    Zarn::Collection<InviteItem>& ItemList() { return _privateItemList; }
    std::int32_t TabIndex() const { return _privateTabIndexProperty.Value; }
    bool NoData() const { return _privateNoDataProperty.Value; }
    const std::string& Tips() const { return _privateTipsProperty.Value; }

    /// Orders a tab's records for showing: online states first (idle, in a group, in battle) and
    /// offline last, then by medals, highest first; equal ones keep their order.
    static void SortForDisplay(std::vector<std::shared_ptr<InviteItem::Cache>>& records);

protected:
    void OnCreate() override {}
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    using Records = std::vector<std::shared_ptr<InviteItem::Cache>>;

    void OpenTab(InviteType type);
    void Invite(std::int32_t playerId);
    void RefreshList();
    void UpdateCache(InviteType type);
    void ShowTab(InviteType type);
    void RefreshOnlineStates();
    void RefreshCoolDowns();
    std::vector<InviteItem::Cache> SourceOf(InviteType type) const;
    Zarn::Realtime::Group* TargetGroup() const;

    std::string _groupId;
    Zarn::Camp _camp = Zarn::Camp::Null;
    std::map<InviteType, Records> _cache;
    /// When each player was last invited, in server seconds.
    std::map<std::int32_t, std::int64_t> _sentAt;
    bool _recentRequested = false;

    Zarn::Collection<InviteItem> _privateItemList;
    Zarn::IntProperty _privateTabIndexProperty;
    Zarn::BoolProperty _privateNoDataProperty;
    Zarn::Property<std::string> _privateTipsProperty;
    Zarn::IntProperty _privateSingleInviteProperty;
    Zarn::Property<std::string> _privateTitleProperty;
};

} // namespace ZarnGUI
