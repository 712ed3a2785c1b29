/*
 * Builds the keyed dictionaries that describe the local player to a group or to the lobby, and
 * answers whether the player is in a group and which plane is taken there. The builders read the
 * player's profiles afresh on each call and keep no state, so a dictionary is a snapshot that does
 * not follow later changes. Plane level and fittings go through shared helpers, which keeps the
 * full property set and the plane-only set alike under the same keys. The two queries look at the
 * general group manager first and then at the territory battle's, testing that each exists before
 * asking for its instance.
 */
#include "game/realtime/groups/group_utils.h"
#include "game/season/season_manual_profile.h"
#include "game/store/vip/vip_profile.h"

#include "game/data/config/game_config.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/planes/equipment/equip_profile.h"
#include "game/planes/progression/plane_level_profile.h"
#include "game/planes/progression/premium_snapshot.h"
#include "game/planes/progression/premiums_profile.h"
#include "game/planes/progression/tech_profile.h"
#include "game/planes/weapons/weapon_profile.h"
#include "game/realtime/groups/group_extensions.h"
#include "game/realtime/groups/group_mgr.h"
#include "game/realtime/realtime_mgr.h"
#include "game/teams/team_profile.h"
#include "game/world/territory/battle/tb_group_mgr.h"

#include "engine/base/value_list.h"

#include <memory>
#include <vector>

namespace Zarn::Realtime {
namespace {

/// The actor property that names the member's plane.
constexpr std::uint8_t kPlaneCode = 149;

// The byte is promoted to an integer here, so 149 becomes the text "149" and not a single
// character.
std::string Key(std::uint8_t key) {
    return std::to_string(key);
}

// An empty input still gives a list value, so the key it is set under is present with no entries.
engine::Value TextList(const std::vector<std::string>& texts) {
    auto list = std::make_shared<engine::ValueList>();
    for (const std::string& text : texts)
        list->Add(engine::Value(text));
    return engine::Value(list);
}

// Without a level profile the plane is published as level 1, so the key is present either way.
void SetPlaneLevel(engine::ValueDict& map, const std::string& plane) {
    const auto levels = ProfileMgr::Get<PlaneLevelProfile>();
    map.Set(Key(161), levels ? levels->GetDisplayPlaneLevel(plane) : 1);
}

/// The plane's technology by position (155), its installed equipment (152) and the installed
/// equipment being strengthened (153).
void SetPlaneFittings(engine::ValueDict& map, const std::string& plane) {
    // Created before the profile is looked up: with no profile or no technology, 155 still carries
    // an empty dictionary.
    auto tech = std::make_shared<engine::ValueDict>();
    if (const auto techs = ProfileMgr::Get<TechProfile>())
        for (const auto& [position, level] : techs->GetTechRecordDic(plane))
            tech->Set(std::to_string(position), level);
    map.Set(Key(155), engine::Value(tech));
    const auto equipment = ProfileMgr::Get<EquipProfile>();
    map.Set(Key(152), TextList(equipment ? equipment->GetAllActiveEquipments(plane) : std::vector<std::string>{}));
    map.Set(Key(153), TextList(equipment ? equipment->GetAllStrengthenEquipments(plane) : std::vector<std::string>{}));
}

} // namespace

// Holds just what depends on the plane itself; weapons, amounts, stage and player identity come
// only from GetPlayerProperties.
engine::ValueDict GroupUtils::GetPlaneRelatedProperty(const std::string& plane) {
    engine::ValueDict map;
    map.Set(Key(149), plane);
    SetPlaneLevel(map, plane);
    SetPlaneFittings(map, plane);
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
    map.Set(Key(179), ProfileMgr::Get<VipProfile>()->IsVip());
    map.Set(Key(185), ProfileMgr::Get<SeasonManualProfile>()->HasPrivilege());
    // For a player without a team these four keys are left out, not sent empty.
    if (user.InTeam()) {
        const auto team = ProfileMgr::Get<TeamProfile>();
        map.Set(Key(69), user.TeamId());
        map.Set(Key(180), team->TeamAvatar);
        map.Set(Key(181), team->TeamName);
        map.Set(Key(65), team->Myself.TeamTitle);
    }
    return map;
}

engine::ValueDict GroupUtils::GetPlayerProperties(std::int32_t stage, const std::string& plane,
                                                  const std::string& cannon, const std::string& missile,
                                                  std::uint8_t actMode) {
    const UserProfile& user = UserProfile::Inst();
    engine::ValueDict map;
    // The client id is empty text while there is no realtime manager or it has no id yet.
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
    SetPlaneLevel(map, plane);
    // Amounts by weapon code for the chosen cannon and missile; the dictionary stays empty without
    // a weapon profile.
    auto amounts = std::make_shared<engine::ValueDict>();
    if (const auto weapons = ProfileMgr::Get<WeaponProfile>())
        for (const auto& [code, amount] : weapons->GetWeaponAmt(cannon, missile))
            amounts->Set(code, amount);
    map.Set(Key(156), engine::Value(amounts));
    SetPlaneFittings(map, plane);
    // Filled only when the profile, its snapshot and the snapshot's active list are all there;
    // otherwise 154 is an empty list.
    auto premiums = std::make_shared<engine::ValueList>();
    if (const auto running = ProfileMgr::Get<PremiumsProfile>())
        if (const auto snapshot = running->TakeSnapshoot(); snapshot && snapshot->ActivePremiums)
            for (const std::int32_t type : *snapshot->ActivePremiums)
                premiums->Add(engine::Value(type));
    map.Set(Key(154), engine::Value(premiums));
    // The same user level as under 62, so a change to one has to consider the other.
    map.Set(Key(191), user.Level());
    map.Set(Key(67), stage);
    if (user.InTeam())
        map.Set(Key(69), user.TeamId());
    return map;
}

bool GroupUtils::InGroup() {
    return (GroupMgr::Exist() && GroupMgr::Inst()->CurrentGroup != nullptr) ||
           (TBGroupMgr::Exist() && TBGroupMgr::Inst()->InGroup());
}

// Members are looked up by client id, so without one the answer is false even if a group is held.
bool GroupUtils::IsPlaneUsedInGroup(const std::string& planeCode) {
    if (!RealtimeMgr::Exist() || !RealtimeMgr::Inst()->ClientId)
        return false;
    const std::string& me = *RealtimeMgr::Inst()->ClientId;
    auto flies = [&](const engine::ValueDict* own) {
        return own != nullptr && GroupExtensions::Get(*own, kPlaneCode, std::string()) == planeCode;
    };
    // A different plane in the general group does not settle the answer; the check goes on to the
    // territory group.
    if (GroupMgr::Exist() && GroupMgr::Inst()->CurrentGroup != nullptr &&
        flies(GroupMgr::Inst()->CurrentGroup->Member(me).get()))
        return true;
    // The plane taken into the territory battle is as spoken for as a general group's.
    if (!TBGroupMgr::Exist())
        return false;
    // `own` points into this group's properties, so `territory` has to stay in scope until the
    // comparison is done.
    const auto territory = TBGroupMgr::Inst()->GetMyGroup();
    const engine::Value* own = territory ? territory->ActorProperties.Find(me) : nullptr;
    return own != nullptr && flies(own->AsDict().get());
}

} // namespace Zarn::Realtime
