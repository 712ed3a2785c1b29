/*
 * Fills one player's slot in a group from that player's property dictionary and handles the taps
 * on it: change plane, kick and invite. The SetUpWithMode overloads record the group's id and
 * which manager holds it, then SetUp writes the shown properties; the taps use the recorded fields
 * later. The group is remembered by id rather than by pointer, so every use looks it up again and
 * does nothing once it is gone. Territory groups go through TBGroupMgr, the others through the
 * current group of GroupMgr.
 */
#include "game/social/group/group_item.h"

#include "engine/text/rich_text.h"
#include "game/battle/modes/game_mode.h"
#include "game/battle/modes/game_mode_helper.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/missions/act_mode.h"
#include "game/missions/battle/pop_page_cpa.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/realtime/groups/group.h"
#include "game/realtime/groups/group_extensions.h"
#include "game/realtime/groups/group_mgr.h"
#include "game/realtime/groups/group_utils.h"
#include "game/teams/team_profile.h"
#include "game/teams/team_title_enum.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/tips_mgr.h"
#include "game/world/territory/battle/tb_group_mgr.h"
#include "game/world/territory/battle/tb_utils.h"
#include "game/world/territory/data/real_territory_cfg_data.h"

namespace ZarnGUI {

namespace {

using ::GroupExtensions;
using Zarn::CloudMsgKey;
using Zarn::Realtime::GroupMgr;

/// A pilot who never chose an avatar shows the first one.
constexpr const char* kDefaultAvatar = "1";
/// A team title below this is no title at all; the teammate's is the lowest that leads nobody.
constexpr std::int32_t kLowestShownTitle = 2;
constexpr std::int32_t kTeammateTitle = static_cast<std::int32_t>(Zarn::TeamTitleEnum::TITLE_TEAMMATE);

std::string Text(const engine::ValueDict& data, std::uint8_t key) {
    return GroupExtensions::Get(data, key, std::string());
}

// An empty code skips the lookup, and a code without a sprite also ends as an empty text.
std::string WeaponSprite(const std::string& code) {
    return code.empty() ? std::string() : Zarn::UIDataUtils::GetWeaponSprite(code).value_or("");
}

std::string WeaponName(const std::string& code) {
    return code.empty() ? std::string() : Zarn::LocalizeUtils::GetWeaponName(code);
}

bool IsTerritory(const Zarn::Realtime::Group& group) {
    return group.GameMode == static_cast<std::int32_t>(Zarn::GameMode::Territory);
}

} // namespace

// The type of the group pointer chooses the path: this overload marks the slot as held by
// GroupMgr, the IGroup one as held by TBGroupMgr. A null group leaves the id empty, which makes
// the live lookups return null.
void GroupItem::SetUpWithMode(std::optional<std::string> cid, std::shared_ptr<engine::ValueDict> playerGameData,
                              Zarn::Realtime::Group* group, Zarn::Camp camp) {
    _cid = std::move(cid);
    _groupId = group != nullptr ? group->Id : std::string();
    _territory = false;
    Camp = camp;
    // Must come last, because SetUp reads _groupId and _territory to find the live group.
    SetUp(_cid, std::move(playerGameData));
}

void GroupItem::SetUpWithMode(std::optional<std::string> cid, std::shared_ptr<engine::ValueDict> playerGameData,
                              Zarn::Realtime::IGroup* group, Zarn::Camp camp) {
    _cid = std::move(cid);
    _groupId = group != nullptr ? group->GetId() : std::string();
    _territory = true;
    Camp = camp;
    SetUp(_cid, std::move(playerGameData));
}

// Without data just the has-player flag changes and the other properties keep their last values,
// so that flag has to be read first.
void GroupItem::SetUp(std::optional<std::string> cid, std::shared_ptr<engine::ValueDict> playerGameData) {
    _cid = std::move(cid);
    _privateHasPlayerProperty.SetValue(playerGameData != nullptr);
    if (!playerGameData)
        return;
    const engine::ValueDict& data = *playerGameData;
    const std::string avatar = Text(data, CloudMsgKey::UserAvatar);
    _privateAvatarProperty.SetValue(Zarn::UIDataUtils::GetAvatarSprite(avatar.empty() ? kDefaultAvatar : avatar));
    // The nickname is text chosen by a player, so its tags are made plain before it is shown.
    _privateAliasProperty.SetValue(engine::RichText::Plain(Text(data, CloudMsgKey::NickName)));
    const bool vip = GroupExtensions::Get(data, CloudMsgKey::IsVip, false);
    _privateIsVipProperty.SetValue(vip);
    _privateAliasTypeProperty.SetValue(
        PageHepler::GetAliasType(vip, GroupExtensions::Get(data, CloudMsgKey::HasSeasonManualPrivilege, false)));
    _privateMedalProperty.SetValue(GroupExtensions::Get(data, CloudMsgKey::Medal, std::int32_t{0}));

    const std::string plane = Text(data, CloudMsgKey::Plane);
    _privatePlaneProperty.SetValue(plane);
    _privatePlaneNameProperty.SetValue(plane.empty() ? std::string() : Zarn::LocalizeUtils::GetPlaneName(plane));
    const std::string cannon = Text(data, CloudMsgKey::Cannon);
    const std::string missile = Text(data, CloudMsgKey::Missile);
    _privateCannonProperty.SetValue(WeaponSprite(cannon));
    _privateCannonNameProperty.SetValue(WeaponName(cannon));
    _privateMissileProperty.SetValue(WeaponSprite(missile));
    _privateMissileNameProperty.SetValue(WeaponName(missile));

    // The viewer's own slot is recognised by the PlayerId in the data; _cid serves the host check
    // and the kick.
    const bool isMe =
        GroupExtensions::Get(data, CloudMsgKey::PlayerId, std::int32_t{0}) == Zarn::UserProfile::Inst().id();
    _privateIsMeProperty.SetValue(isMe);

    // A group held by GroupMgr can itself have the Territory mode, so territory may be true with
    // group either null or set.
    Zarn::Realtime::Group* group = _territory ? nullptr : LiveGroup();
    const bool territory = _territory ? LiveTerritoryGroup() != nullptr : group != nullptr && IsTerritory(*group);
    // With no live group there is nobody to kick and no plane to change, so both buttons are
    // hidden and the title and ready properties stay as they were.
    if (group == nullptr && !territory) {
        _privateIsShowKickProperty.SetValue(false);
        _privateChangePlaneVisibleProperty.SetValue(false);
        return;
    }
    if (territory) {
        // In a territory battle the team's own ranks hold: titles above teammate remove those below.
        const auto team = Zarn::ProfileMgr::Get<Zarn::TeamProfile>();
        const std::int32_t title =
            team->GetTeamTitle(GroupExtensions::Get(data, CloudMsgKey::PlayerId, std::int32_t{0}));
        const std::int32_t mine = team->Myself.TeamTitle;
        // Title 1 gives an empty text and hides the title; title 2 is the first to get a localized
        // name.
        const std::string shown = title < kLowestShownTitle ? std::string() : Zarn::LocalizeUtils::GetTeamTitle(title);
        _privateTitleProperty.SetValue(shown);
        _privateTerritoryTitleVisibleProperty.SetValue(!shown.empty());
        _privateRoomTitleVisibleProperty.SetValue(false);
        // The viewer must outrank both this player and a plain teammate. With T as the teammate
        // title, T+1 may remove T, but T+1 may not remove T+1, and T may not remove T-1.
        _privateIsShowKickProperty.SetValue(!isMe && title < mine && mine > kTeammateTitle);
        _privateNeedReadyProperty.SetValue(false);
    } else {
        _privateIsReadyProperty.SetValue(GroupExtensions::Get(data, CloudMsgKey::Opinion, false));
        const bool master = _cid && group->IsMaster(*_cid);
        _privateTitleProperty.SetValue(master ? Zarn::LanguageManager::GetValue("HOST") : std::string());
        _privateRoomTitleVisibleProperty.SetValue(master);
        _privateTerritoryTitleVisibleProperty.SetValue(false);
        // Here the viewer's own host role counts, while master above is about the slot's player. A
        // host therefore sees the kick button on the others' slots and not on his own.
        _privateIsShowKickProperty.SetValue(!isMe && group->IsMaster());
        // The host is not asked to be ready; everyone else is.
        _privateNeedReadyProperty.SetValue(!master);
    }
    // The order of the test matters: group may be null when territory is true, and the short
    // circuit keeps it from being dereferenced then.
    _privateChangePlaneVisibleProperty.SetValue(isMe &&
                                                (territory || Zarn::GameModeHelper::IsPVPMode(group->GameMode)));
}

// The raw pointer is meant for immediate use; the callers here just compare it with null and do
// not keep it.
Zarn::Realtime::IGroup* GroupItem::LiveTerritoryGroup() const {
    if (_groupId.empty() || !Zarn::TBGroupMgr::Exist())
        return nullptr;
    return Zarn::TBGroupMgr::Inst()->GetGroup(_groupId).get();
}

// The id must match as well: a slot filled for group "a" gets null once the current group is "b",
// so its taps cannot act on the new group.
Zarn::Realtime::Group* GroupItem::LiveGroup() const {
    if (_groupId.empty() || !GroupMgr::Exist())
        return nullptr;
    Zarn::Realtime::Group* current = GroupMgr::Inst()->CurrentGroup.get();
    return current != nullptr && current->Id == _groupId ? current : nullptr;
}

void GroupItem::OnTapChange() {
    if (_territory) {
        if (LiveTerritoryGroup() == nullptr)
            return;
        // A territory battle is flown in planes of the class its region's level asks for.
        const auto category = Zarn::CfgDataCollection::Get<Zarn::RealTerritoryCfgData>()->GetTerritoryPlaneCategory(
            Zarn::TBUtils::GroupId2Region(_groupId));
        // The callback captures a copy of the id and not this, so it does not depend on the slot
        // still existing or still showing the same group.
        const std::string groupId = _groupId;
        PageHepler::ChoosePlane(Zarn::GameMode::Territory, Zarn::ActMode::None, category, Plane(),
                                [groupId](std::string plane) {
                                    // The group may have ended while the plane was being chosen,
                                    // so it is looked up again before the update.
                                    if (!Zarn::TBGroupMgr::Exist() || !Zarn::TBGroupMgr::Inst()->GetGroup(groupId))
                                        return;
                                    Zarn::TBGroupMgr::Inst()->UpdateActorProperty(
                                        Zarn::Realtime::GroupUtils::GetPlaneRelatedProperty(plane));
                                });
        return;
    }
    Zarn::Realtime::Group* group = LiveGroup();
    if (group == nullptr)
        return;
    // A class challenge's group flies the planes of its tier's class.
    const Zarn::PlaneCategory category =
        PopPage_CPA::GetTargetPlaneCategory(static_cast<Zarn::ActMode>(group->ActMode));
    const std::string groupId = group->Id;
    PageHepler::ChoosePlane(
        static_cast<Zarn::GameMode>(group->GameMode), static_cast<Zarn::ActMode>(group->ActMode), category, Plane(),
        [groupId](std::string plane) {
            // Besides existing, the current group must still be the one the choice was opened for;
            // otherwise the plane would be set in a different group.
            if (!GroupMgr::Exist() || !GroupMgr::Inst()->CurrentGroup || GroupMgr::Inst()->CurrentGroup->Id != groupId)
                return;
            GroupMgr::Inst()->UpdateActorProperty(Zarn::Realtime::GroupUtils::GetPlaneRelatedProperty(plane));
        });
}

void GroupItem::OnTapKick() {
    if (!_cid)
        return;
    // Copies fix the target at the moment of the tap: if the slot is refilled while the dialog is
    // open, "Ok" still removes the player whose name was asked about.
    const std::string cid = *_cid;
    const std::string groupId = _groupId;
    if (_territory) {
        DialogPage::Show("Tip", Zarn::LanguageManager::GetValue("RemoveFromGroupConfirmMsg", Alias()), "", "Cancel", {},
                         "Ok", [cid, groupId] {
                             if (!Zarn::TBGroupMgr::Exist() || !Zarn::TBGroupMgr::Inst()->GetGroup(groupId))
                                 return;
                             Zarn::TBGroupMgr::Inst()->RemovePlayer(cid).Then(
                                 [](const engine::Task<Zarn::Realtime::CommandResult>& done) {
                                     // A failed command shows no tip here, and the slot itself is
                                     // not changed by either outcome.
                                     if (done.Result().Success())
                                         TipsMgr::Inst()->Create("RemoveFromTeamSuccessful", engine::Color::Clear());
                                 });
                         });
        return;
    }
    DialogPage::Show(
        "Tip", Zarn::LanguageManager::GetValue("RemoveFromGroupConfirmMsg", Alias()), "", "Cancel", {}, "Ok",
        [cid, groupId] {
            // Checked on "Ok" rather than on the tap, since the viewer may have changed groups
            // while the dialog was open.
            if (!GroupMgr::Exist() || !GroupMgr::Inst()->CurrentGroup || GroupMgr::Inst()->CurrentGroup->Id != groupId)
                return;
            GroupMgr::Inst()->RemovePlayer(cid).Then([](const engine::Task<Zarn::Realtime::CommandResult>& done) {
                if (done.Result().Success())
                    TipsMgr::Inst()->Create("RemoveFromTeamSuccessful", engine::Color::Clear());
            });
        });
}

void GroupItem::OnTapInvite() {
    Zarn::Realtime::Group* group = _territory ? nullptr : LiveGroup();
    // Decides the kind of group the same way as SetUp, so a Territory group held by GroupMgr also
    // follows the team rules below.
    const bool territory = _territory ? LiveTerritoryGroup() != nullptr : group != nullptr && IsTerritory(*group);
    if (group == nullptr && !territory)
        return;
    PageParam param;
    param.Set("Group", engine::Value(_groupId));
    if (territory) {
        // Inviting to a territory battle takes a title above teammate; a lower one gets a tip
        // instead of the page.
        if (Zarn::ProfileMgr::Get<Zarn::TeamProfile>()->Myself.TeamTitle <= kTeammateTitle) {
            TipsMgr::Inst()->Create("InviteFailedTip6", engine::Color::Clear());
            return;
        }
        param.Set("SingleInvite", engine::Value(1));
    } else {
        // Outside territory battles the page receives the camp stored by SetUpWithMode, so the
        // invitation concerns the side this slot belongs to.
        param.Set("Camp", engine::Value(static_cast<std::int32_t>(Camp)));
    }
    PageMgr::ShowPopPage("PopPage_Invite", &param);
}

} // namespace ZarnGUI
