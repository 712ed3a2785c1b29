#include "game/realtime/groups/group_utils.h"

#include "game/data/profiles/user_profile.h"
#include "game/realtime/groups/group_extensions.h"
#include "game/realtime/groups/group_mgr.h"
#include "game/realtime/realtime_mgr.h"
#include "game/startup/game_config.h"

namespace Zarn::Realtime {
namespace {

std::string Key(std::uint8_t key) {
    return std::to_string(key);
}

} // namespace

engine::ValueDict GroupUtils::GetPlaneRelatedProperty(const std::string& plane) {
    engine::ValueDict map;
    map.Set(Key(149), plane);
    // PENDING(game/planes): PlaneLevel (161), Tech (155), Equip (152) and StrengthEquip (153) of the plane
    return map;
}

engine::ValueDict GroupUtils::GetInvitationInfo(const std::string& message) {
    const UserProfile& user = UserProfile::Inst();
    engine::ValueDict map;
    map.Set(Key(176), message);
    map.Set(Key(177), user.UserAvatar());
    map.Set(Key(7), user.UserAlias());
    map.Set(Key(52), user.id());
    map.Set(Key(62), user.Level());
    // PENDING(game/store): IsVip (179) and HasSeasonManualPrivilege (185) of the player
    if (user.InTeam())
        map.Set(Key(69), user.TeamId());
    // PENDING(game/teams): TeamAvatar (180), TeamName (181) and the player's CreateTitle (65) in the team
    return map;
}

engine::ValueDict GroupUtils::GetPlayerProperties(std::int32_t stage, const std::string& plane,
                                                  const std::string& cannon, const std::string& missile,
                                                  std::uint8_t actMode) {
    const UserProfile& user = UserProfile::Inst();
    engine::ValueDict map;
    map.Set(Key(217), RealtimeMgr::Exist() ? RealtimeMgr::Inst()->ClientId.value_or("") : std::string());
    map.Set(Key(52), user.id());
    map.Set(Key(7), user.UserAlias());
    map.Set(Key(62), user.Level());
    map.Set(Key(177), user.UserAvatar());
    map.Set(Key(48), GameConfig::Version());
    map.Set(Key(149), plane);
    map.Set(Key(189), cannon);
    map.Set(Key(190), missile);
    map.Set(Key(66), actMode);
    map.Set(Key(191), user.Level());
    map.Set(Key(67), stage);
    // PENDING(game/planes): plane level, weapon amounts, tech, equipment and premiums of the loadout
    if (user.InTeam())
        map.Set(Key(69), user.TeamId());
    return map;
}

bool GroupUtils::InGroup() {
    // PENDING(game/world): TBGroupMgr.InGroup for territory-battle groups
    return GroupMgr::Exist() && GroupMgr::Inst()->CurrentGroup != nullptr;
}

bool GroupUtils::IsPlaneUsedInGroup(const std::string& planeCode) {
    if (!GroupMgr::Exist() || GroupMgr::Inst()->CurrentGroup == nullptr || !RealtimeMgr::Exist() ||
        !RealtimeMgr::Inst()->ClientId)
        return false;
    const auto own = GroupMgr::Inst()->CurrentGroup->Member(*RealtimeMgr::Inst()->ClientId);
    return own && GroupExtensions::Get(*own, 149, std::string()) == planeCode;
}

} // namespace Zarn::Realtime
