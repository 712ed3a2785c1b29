/*
 * Copies a player's record into the bound properties of a list row and compares the state a row
 * shows with the live one. Online state is read from OnlineStateMgr only when a record is built or
 * updated, so a row can go stale in between.
 */
#include "game/social/invite/invite_item.h"

#include "engine/text/rich_text.h"
#include "game/realtime/groups/online_state_mgr.h"

namespace ZarnGUI {

using Zarn::Realtime::OnlineStateMgr;

InviteItem::Cache::Cache(std::int32_t id, std::int32_t level, std::int32_t vsPoint, std::string alias)
    : Id(id), Level(level), UserAlias(std::move(alias)), Online(OnlineStateMgr::GetOnlineIntState(id)),
      VsPoint(vsPoint) {}

void InviteItem::Cache::Update(const Cache& other) {
    Level = other.Level;
    VsPoint = other.VsPoint;
    UserAlias = other.UserAlias;
    Online = OnlineStateMgr::GetOnlineIntState(Id);
}

void InviteItem::Cache::SetInviteCd(std::int32_t value) {
    if (value < 0)
        return;
    // Stored before the callback runs, so a listener that reads InviteCd() gets the new value.
    _inviteCd = value;
    if (OnCDUpdate)
        OnCDUpdate(value);
}

void InviteItem::SetUp(std::shared_ptr<Cache> cache) {
    // Uses PositionIndex, so the caller sets that first.
    _privateIsOddProperty.SetValue(PositionIndex % 2 == 1);
    Info = std::move(cache);
    if (!Info)
        return;
    _privateLevelProperty.SetValue(Info->Level);
    _privateIsOnlineProperty.SetValue(Info->Online);
    _privateVsPointProperty.SetValue(Info->VsPoint);
    _privateUserAliasProperty.SetValue(engine::RichText::Plain(Info->UserAlias));
}

bool OnlineStatusHelper::Changed(const IOnlineState& row) {
    return row.IsOnline() != OnlineStateMgr::GetOnlineIntState(row.PlayerId());
}

} // namespace ZarnGUI
