// Joining, leaving and the members' ranks. "TeamLogic:RequestJoinTeam" joins an open team at once
// and leaves a request at a team that takes players on approval ("RequestTeam" answers that team,
// with the request in it); "TeamLogic:HandleRequestJoinTeam" is the officers' answer to one.
// "TeamLogic:LeftTeam", "TeamLogic:KickoutTeamPlayer" (the commander expels anyone, a deputy only
// plain members; the expelled player is barred from the team for a day) and
// "TeamLogic:ChangeTeamMemberTitle" (the commander alone, at most four deputies; giving command
// makes him a deputy). A player joins one team at most: he leaves before he joins another.
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/teams/team_calls.h"
#include "services/game/teams/team_seeds.h"
#include "services/server_context.h"

#include "game/net/rpc_code.h"

#include <memory>

namespace Zarn::Services {
namespace {

constexpr std::int32_t kOwnTitle = TeamCode::OwnTitle;
constexpr std::int32_t kNoTitleRight = TeamCode::NoTitleRight;
constexpr std::int32_t kAlreadyAsked = TeamCode::AlreadyAsked;
constexpr std::int32_t kNoAnswerRight = TeamCode::NoAnswerRight;
constexpr std::int32_t kDeputiesFull = TeamCode::DeputiesFull;
constexpr std::int32_t kNotAMember = TeamCode::NotAMember;
constexpr std::int32_t kNoKickRight = TeamCode::NoKickRight;
constexpr std::int32_t kSameTitle = TeamCode::SameTitle;

constexpr std::int64_t kKickBarSeconds = 24 * 3600;

/// The member of the caller's team that a call names; fails when the player is in no team or another.
MemberRow Teammate(TeamStore& store, const MyTeam& mine, std::int64_t playerId) {
    const auto member = store.MemberOf(playerId);
    if (!member || member->teamId != mine.team.id)
        Fail(kNotAMember, "the player is no member of the caller's team");
    return *member;
}

void AnswerRequest(GameCall& call, const std::string& outcome) {
    call.Reply().Set("#HandleRequestJoinTeam", outcome);
}

/// The applicant joins on an officer's word.
void Admit(GameCall& call, TeamStore& store, const TeamRow& team, std::int64_t officer, std::int64_t applicant) {
    store.DropPending(team.id, applicant);
    TeamCalls::Join(call, store, team, applicant, TeamTitle::kMate);
    TeamCalls::Log(call, store, team.id, "AGREE",
                   {TeamCalls::AliasOf(call.Server(), officer), TeamCalls::AliasOf(call.Server(), applicant)});
}

void RequestJoinTeam(GameCall& call) {
    TeamStore store = TeamCalls::Store(call);
    PlayerRecord& me = call.Player();
    TeamCalls::RequireFree(call, store);
    const auto team = store.Find(call.IntArg(0));
    if (!team)
        Fail(TeamCalls::kNoSuchTeam, "no such team");
    if (const std::int32_t refusal =
            TeamCalls::JoinRefusal(call.Server(), store, *team, me.playerId, TeamCalls::Medals(me.profile)))
        Fail(refusal, "the team does not take the caller now");
    if (team->type == TeamType::kVerify) {
        if (store.IsPending(team->id, me.playerId))
            Fail(kAlreadyAsked, "the caller has asked already");
        const auto officers = store.Members(team->id);
        // The server's own commanders answer at once, through the same admission as any officer.
        if (!officers.empty() && officers.front().title == TeamTitle::kCommander &&
            TeamSeeds::IsSeeded(call, officers.front().playerId)) {
            Admit(call, store, *team, officers.front().playerId, me.playerId);
        } else {
            store.AddPending(team->id, me.playerId, call.Server().Clock().NowSeconds());
            TeamCalls::Changed(call, store, team->id);
            call.Reply().Set("RequestTeam", engine::Value(std::make_shared<engine::ValueDict>(
                                                TeamCalls::Record(call, store, team->id))));
            TeamCalls::Answer(call, store);
            return;
        }
    } else {
        TeamCalls::Join(call, store, *team, me.playerId, TeamTitle::kMate);
        TeamCalls::Log(call, store, team->id, "JOIN", {TeamCalls::Alias(me)});
    }
    TeamCalls::Changed(call, store, team->id);
    TeamCalls::Answer(call, store);
}

// Arguments: agree (1 or 0), the applicant's player id. An answer that comes too late (another
// officer's came first, the applicant joined elsewhere, the team filled up) is told in
// "#HandleRequestJoinTeam", not as a failure.
void HandleRequestJoinTeam(GameCall& call) {
    TeamStore store = TeamCalls::Store(call);
    const MyTeam mine = TeamCalls::Mine(call, store);
    TeamCalls::RequireTitle(mine, TeamTitle::kDeputy, kNoAnswerRight, "only officers answer requests");
    const bool agree = call.IntArg(0) == 1;
    const std::int64_t applicant = call.IntArg(1);
    const std::int64_t teamId = mine.team.id;
    if (!store.IsPending(teamId, applicant)) {
        AnswerRequest(call, "AgreeJoinTeamFailedForProcessed");
    } else if (!agree) {
        store.DropPending(teamId, applicant);
        TeamCalls::Changed(call, store, teamId, {applicant});
        AnswerRequest(call, "RefuseJoinTeamSuccess");
    } else if (store.MemberOf(applicant)) {
        store.DropPending(teamId, applicant);
        TeamCalls::Changed(call, store, teamId);
        AnswerRequest(call, "AgreeJoinTeamFailedForJoinOtherTeam");
    } else if (store.MemberCount(teamId) >= mine.team.capacity) {
        AnswerRequest(call, "AgreeJoinTeamFailedForTeamCount");
    } else {
        Admit(call, store, mine.team, call.Player().playerId, applicant);
        TeamCalls::Changed(call, store, teamId, {applicant});
        AnswerRequest(call, "AgreeJoinTeamSuccess");
    }
    TeamCalls::Answer(call, store);
}

void LeftTeam(GameCall& call) {
    TeamStore store = TeamCalls::Store(call);
    const MyTeam mine = TeamCalls::Mine(call, store);
    const std::int64_t me = call.Player().playerId;
    TeamCalls::Log(call, store, mine.team.id, "LEFT", {TeamCalls::Alias(call.Player())});
    TeamCalls::Remove(call, store, mine.team, me);
    if (store.Find(mine.team.id))
        TeamCalls::Changed(call, store, mine.team.id, {me});
    TeamCalls::Answer(call, store);
}

void KickoutTeamPlayer(GameCall& call) {
    TeamStore store = TeamCalls::Store(call);
    const MyTeam mine = TeamCalls::Mine(call, store);
    const std::int64_t target = call.IntArg(0);
    if (target == call.Player().playerId)
        Fail(kNoKickRight, "a member does not expel himself");
    const MemberRow member = Teammate(store, mine, target);
    const bool allowed = mine.me.title == TeamTitle::kCommander ||
                         (mine.me.title == TeamTitle::kDeputy && member.title == TeamTitle::kMate);
    if (!allowed)
        Fail(kNoKickRight, "the caller may not expel that member");
    TeamCalls::Log(call, store, mine.team.id, "KICK",
                   {TeamCalls::Alias(call.Player()), TeamCalls::AliasOf(call.Server(), target)});
    TeamCalls::Remove(call, store, mine.team, target);
    store.Bar(mine.team.id, target, call.Server().Clock().NowSeconds() + kKickBarSeconds);
    TeamCalls::Changed(call, store, mine.team.id, {target});
    TeamCalls::Answer(call, store);
}

// Arguments: the member's player id, his new title (10, 15, 20 or 30).
void ChangeTeamMemberTitle(GameCall& call) {
    TeamStore store = TeamCalls::Store(call);
    const MyTeam mine = TeamCalls::Mine(call, store);
    if (mine.me.title != TeamTitle::kCommander)
        Fail(kNoTitleRight, "only the commander gives titles");
    const std::int64_t target = call.IntArg(0);
    const std::int64_t title = call.IntArg(1);
    if (target == call.Player().playerId)
        Fail(kOwnTitle, "the commander does not change his own title");
    const MemberRow member = Teammate(store, mine, target);
    if (title != TeamTitle::kMate && title != TeamTitle::kDiplomat && title != TeamTitle::kDeputy &&
        title != TeamTitle::kCommander)
        Fail(kNoTitleRight, "no such title");
    if (title == member.title)
        Fail(kSameTitle, "the member has that title already");
    const std::int64_t teamId = mine.team.id;
    const std::int64_t deputies = store.TitleCount(teamId, TeamTitle::kDeputy);
    const std::string commander = TeamCalls::Alias(call.Player());
    const std::string alias = TeamCalls::AliasOf(call.Server(), target);
    if (title == TeamTitle::kDeputy && deputies >= TeamStore::kMaxDeputies)
        Fail(kDeputiesFull, "the team has its four deputy commanders");
    if (title == TeamTitle::kCommander) {
        // The old commander becomes a deputy while there is room for one more.
        const std::int64_t others = deputies - (member.title == TeamTitle::kDeputy ? 1 : 0);
        store.SetTitle(teamId, target, TeamTitle::kCommander);
        store.SetTitle(teamId, call.Player().playerId,
                       others < TeamStore::kMaxDeputies ? TeamTitle::kDeputy : TeamTitle::kMate);
        TeamCalls::Log(call, store, teamId, "TRANSFER", {commander, alias});
    } else {
        store.SetTitle(teamId, target, static_cast<std::int32_t>(title));
        TeamCalls::Log(call, store, teamId, title > member.title ? "PROMOTION" : "DEMOTION", {commander, alias});
    }
    TeamCalls::Changed(call, store, teamId);
    TeamCalls::Answer(call, store);
}

const GameMethod kRequestJoinTeam("TeamLogic:RequestJoinTeam", &RequestJoinTeam);
const GameMethod kHandleRequestJoinTeam("TeamLogic:HandleRequestJoinTeam", &HandleRequestJoinTeam);
const GameMethod kLeftTeam("TeamLogic:LeftTeam", &LeftTeam);
const GameMethod kKickoutTeamPlayer("TeamLogic:KickoutTeamPlayer", &KickoutTeamPlayer);
const GameMethod kChangeTeamMemberTitle("TeamLogic:ChangeTeamMemberTitle", &ChangeTeamMemberTitle);

} // namespace
} // namespace Zarn::Services
