// Founding a team and changing its settings: "TeamLogic:CreateTeam" (the creation price in gold,
// a shortfall covered with diamonds as the client's purchase offers), "TeamLogic:EditTeam" (the
// commander and his deputies) and "TeamLogic:UpdateTeamScaleWithNum" (ten places more at a time:
// the step to 20 in gold, the later ones in diamonds). A team's name is unique whatever its
// letter case, and names and descriptions are checked as the client's inputs make them.
#include "services/core/player_text.h"
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/server_text.h"
#include "services/game/store/server_wallet.h"
#include "services/game/teams/team_calls.h"
#include "services/server_context.h"

#include "engine/base/utf16.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/net/rpc_code.h"

#include <algorithm>

namespace Zarn::Services {
namespace {

/// The team's name as stored: blanks at the ends cut, at most the table's length, on one line.
std::string CheckedName(TeamStore& store, const std::string& typed) {
    const std::string name = ServerText::Trim(typed);
    const auto misc = CfgDataCollection::GetMiscCfgData();
    if (!PlayerText::IsName(name) ||
        engine::Utf16::Length(name) > static_cast<std::size_t>(misc->TeamNameCharacterLimit()))
        Fail(TeamCode::NameInvalid, "the team name shows nothing, is too long or holds a control or format character");
    if (ServerText::HoldsFilteredWord(name))
        Fail(TeamCode::NameFiltered, "the team name holds a filtered word");
    if (store.FindByName(name))
        Fail(TeamCode::NameTaken, "the team name is taken");
    return name;
}

/// The avatar code of two to four digits, the type and the requirement as the creation page offers them.
void CheckSettings(const std::string& avatar, std::int64_t type, std::int64_t require, const std::string& desc) {
    const auto misc = CfgDataCollection::GetMiscCfgData();
    const bool digits = std::all_of(avatar.begin(), avatar.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
    if (avatar.size() < 2 || avatar.size() > 4 || !digits || type < TeamType::kOpen || type > TeamType::kClosed ||
        require < 0 || require > misc->TeamMedalRequireLimit())
        Fail(TeamCode::BadSettings, "bad team avatar, type or requirement");
    if (!PlayerText::IsText(desc, PlayerText::Lines::Many) ||
        engine::Utf16::Length(desc) > static_cast<std::size_t>(misc->TeamDescCharacterLimit()))
        Fail(TeamCode::DescTooLong, "the team description is too long or holds a control or format character");
    if (!desc.empty() && ServerText::HoldsFilteredWord(desc))
        Fail(TeamCode::DescFiltered, "the team description holds a filtered word");
}

// Arguments: name, avatar code, type, requirement, description.
void CreateTeam(GameCall& call) {
    TeamStore store = TeamCalls::Store(call);
    PlayerRecord& me = call.Player();
    TeamCalls::RequireFree(call, store);
    TeamRow team;
    team.name = CheckedName(store, call.TextArg(0));
    team.avatar = call.TextArg(1);
    team.type = call.Int32Arg(2);
    team.require = call.Int32Arg(3);
    team.desc = call.TextArg(4);
    CheckSettings(team.avatar, call.IntArg(2), call.IntArg(3), team.desc);
    team.capacity = TeamStore::kFirstCapacity;
    ServerWallet(call).Pay({ResCost("gold", CfgDataCollection::GetMiscCfgData()->CreateTeamGold())}, true);
    team.id = store.Create(team, call.Server().Clock().NowSeconds());
    TeamCalls::Join(call, store, team, me.playerId, TeamTitle::kCommander);
    TeamCalls::Log(call, store, team.id, "CREATE", {TeamCalls::Alias(me)});
    TeamCalls::Changed(call, store, team.id);
    TeamCalls::Answer(call, store);
}

// Arguments: avatar code, type, requirement, description; the name stays the founder's.
void EditTeam(GameCall& call) {
    TeamStore store = TeamCalls::Store(call);
    MyTeam mine = TeamCalls::Mine(call, store);
    TeamCalls::RequireTitle(mine, TeamTitle::kDeputy, TeamCode::NoEditRight, "only officers edit the team");
    TeamRow& team = mine.team;
    team.avatar = call.TextArg(0);
    team.type = call.Int32Arg(1);
    team.require = call.Int32Arg(2);
    team.desc = call.TextArg(3);
    CheckSettings(team.avatar, call.IntArg(1), call.IntArg(2), team.desc);
    store.Update(team);
    TeamCalls::StampMembers(call, store, team);
    TeamCalls::Log(call, store, team.id, "EDIT", {TeamCalls::Alias(call.Player())});
    TeamCalls::Changed(call, store, team.id);
    TeamCalls::Answer(call, store);
}

// Argument: the new capacity, ten above the present one.
void UpdateTeamScaleWithNum(GameCall& call) {
    TeamStore store = TeamCalls::Store(call);
    MyTeam mine = TeamCalls::Mine(call, store);
    TeamCalls::RequireTitle(mine, TeamTitle::kDeputy, TeamCode::NoUpgradeRight, "only officers upgrade the team");
    const auto misc = CfgDataCollection::GetMiscCfgData();
    TeamRow& team = mine.team;
    if (team.capacity >= misc->MaxTeamMembers())
        Fail(TeamCode::ScaleAtMost, "the team has its largest capacity");
    const std::int64_t target = call.IntArg(0);
    if (target != std::min(team.capacity + TeamStore::kCapacityStep, misc->MaxTeamMembers()))
        Fail(TeamCode::NotNextScale, "not the next capacity");
    const ResCost price = target == 2 * TeamStore::kCapacityStep ? ResCost("gold", misc->UpgradeTeamGold())
                                                                 : ResCost("diamond", misc->UpgradeTeamDiamond());
    ServerWallet(call).Pay({price}, true);
    team.capacity = static_cast<std::int32_t>(target);
    store.Update(team);
    TeamCalls::Log(call, store, team.id, "UPGRADE", {TeamCalls::Alias(call.Player()), target});
    TeamCalls::Changed(call, store, team.id);
    TeamCalls::Answer(call, store);
}

const GameMethod kCreateTeam("TeamLogic:CreateTeam", &CreateTeam);
const GameMethod kEditTeam("TeamLogic:EditTeam", &EditTeam);
const GameMethod kUpdateTeamScaleWithNum("TeamLogic:UpdateTeamScaleWithNum", &UpdateTeamScaleWithNum);

} // namespace
} // namespace Zarn::Services
