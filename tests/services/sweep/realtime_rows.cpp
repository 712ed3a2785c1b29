// The realtime channel's commands. The link's login names the caller (his client id, signed by
// the game server); groups, conversations and presence are judged by what that client id holds.
// The other pilot leads the friendly group "{otherGroup}", which only his invitation opens; the
// rival leads an open group that the mate has joined, and a title probe is the mate trying the
// leader's acts there.
#include "services/sweep/sweep_rows.h"

namespace sweep {
namespace {

// Marks commands whose body names neither a group nor a player, which leaves the sender's own
// membership as the only way to pick the group. KickInGroup and ReadyToStart name a target, by
// "kid" and "gid", and so carry Other probes.
constexpr const char* kOwnGroup = "acts on the caller's own group; it names no other";
// Serves in two places, as the reason for no Other probe and for no Stale one: a lobby
// subscription names nothing that could belong to someone else or be gone.
constexpr const char* kOpenLobby = "the lobby is open to every signed-in client";
// States that rank inside the group does not matter. Commands kept for the leader, such as
// CloseGroup, startMatch and KickInGroup, have a Title probe instead. If one of the commands using
// this reason becomes the leader's alone, replace the reason with a Title probe, or the new rule
// goes untested.
constexpr const char* kNoGroupTitles = "any member of a group may do it";
// Shared by the create and join commands, whose sender stands outside any group when he calls, so
// no rank can be probed.
constexpr const char* kNotYetInGroup = "the caller is in no group yet";
// Completes a body by literal concatenation, so the string before it has to end in a comma. One
// joinGroup Range probe omits both the comma and the macro on purpose: "gid" and "camp" are valid
// there, and the absent "actorProperty" is what must be refused.
#define CW_ACTOR R"("actorProperty":{"7":"Me","149":"P01","67":1})"

// A probe's text is the inside of a JSON object, and an "@other:", "@rival:" or "@member:" prefix
// changes who sends it. The sender matters because a caller without a group is refused before his
// values count: Range probes on group commands come from "@other:", who leads one, so that only
// the bad value can fail. cancelMatch has two Stale probes, one from a caller with no group and
// one from a leader with no match to cancel. gameMode 4294967299 cut to 32 bits would be the valid
// 3. "{teamConv}" is quoted in SyncConvsMsg because JSON keys are strings; as a "convId" value the
// quoted form is a Range probe.
const Rows kRows({
    {Channel::Realtime,
     "timing",
     {NoOther("answers the server clock"), NoTitle(kReadsOnly), NoStale(kNoArguments), NoRange(kNoArguments)}},
    {Channel::Realtime,
     "CreateGroup",
     {NoOther("creates the caller's own group"), NoTitle(kNotYetInGroup),
      Stale(R"("gid":"{otherGroup}","lobby":"lobby","gameMode":3,"actMode":0,)" CW_ACTOR),
      Range(R"("gid":"g1","lobby":"lobby","gameMode":99,"actMode":0,)" CW_ACTOR),
      Range(R"("gid":"g1","lobby":"lobby","gameMode":4294967297,"actMode":0,)" CW_ACTOR),
      Range(R"("gid":"g1","lobby":"lobby","gameMode":3,"actMode":9,)" CW_ACTOR),
      Range(R"("gid":"","lobby":"lobby","gameMode":3,"actMode":0,)" CW_ACTOR),
      Range(R"("gid":7,"lobby":"lobby","gameMode":3,"actMode":0,)" CW_ACTOR),
      Range(R"("gid":"g1","lobby":"lobby","gameMode":"3","actMode":0,)" CW_ACTOR)}},
    {Channel::Realtime,
     "JoinOrCreateGroup",
     {Other(R"("gid":"{otherGroup}","lobby":"lobby","gameMode":3,"actMode":0,)" CW_ACTOR), NoTitle(kNotYetInGroup),
      NoStale("a group that is not there is made"),
      Range(R"("gid":"g1","lobby":"lobby","gameMode":-1,"actMode":0,)" CW_ACTOR),
      Range(R"("gid":"g1","lobby":"lobby","gameMode":4294967299,"actMode":0,)" CW_ACTOR)}},
    {Channel::Realtime,
     "joinGroup",
     {Other(R"("gid":"{otherGroup}","camp":1,)" CW_ACTOR), NoTitle(kNotYetInGroup),
      Stale(R"("gid":"no-such-group","camp":1,)" CW_ACTOR), Range(R"("gid":"{otherGroup}","camp":1)"),
      Range(R"("gid":7,)" CW_ACTOR)}},
    {Channel::Realtime,
     "LeaveGroup",
     {NoOther(kOwnGroup), NoTitle(kNoGroupTitles), Stale(R"("forBattle":true)"), NoRange("takes nothing to judge")}},
    {Channel::Realtime, "CloseGroup", {NoOther(kOwnGroup), Title(""), Stale(""), NoRange(kNoArguments)}},
    {Channel::Realtime,
     "KickInGroup",
     {Other(R"("kid":"{otherClient}")"), Other(R"(@rival:"kid":"{otherClient}")"), Title(R"("kid":"{rivalClient}")"),
      Stale(R"(@other:"kid":"cw_nobody_1")"), Range(R"(@other:"kid":7)"), Range(R"(@other:"kid":"{otherClient}")")}},
    {Channel::Realtime,
     "updateActorProperty",
     {NoOther(kOwnGroup), NoTitle(kNoGroupTitles), Stale(R"("actorProperty":{"67":1})"),
      Range(R"(@other:"actorProperty":{"41":99})"), Range(R"(@other:"actorProperty":{"41":-1})"),
      Range(R"(@other:"actorProperty":{"37":2})"), Range(R"(@other:"actorProperty":{"42":"yes"})"),
      Range(R"(@other:"actorProperty":7)")}},
    {Channel::Realtime,
     "updateGroupProperty",
     {NoOther(kOwnGroup), Title(R"("groupProperty":{"a":1})"), Stale(R"("groupProperty":{"a":1})"),
      Range(R"(@other:"groupProperty":7)")}},
    {Channel::Realtime, "startMatch", {NoOther(kOwnGroup), Title(""), Stale(""), NoRange(kNoArguments)}},
    {Channel::Realtime,
     "cancelMatch",
     {NoOther(kOwnGroup), Title(""), Stale(""), Stale("@other:"), NoRange(kNoArguments)}},
    {Channel::Realtime,
     "ReadyToStart",
     {Other(R"("gid":"{otherGroup}")"), Other(R"(@rival:"gid":"{otherGroup}")"), NoTitle(kNoGroupTitles),
      Stale(R"(@other:"gid":"no-such-group")"), Range(R"(@other:"gid":7)")}},
    {Channel::Realtime,
     "ChatInGroup",
     {NoOther(kOwnGroup), NoTitle(kNoGroupTitles), Stale(R"("chat":{"c":"hi"})"), Range(R"(@other:"chat":7)"),
      Range(R"(@other:"chat":{"c":7})")}},
    {Channel::Realtime,
     "SubscribeGroup",
     {Answers(Other("")), NoTitle(kNoGroupTitles), NoStale(kOpenLobby), NoRange(kNoArguments)}},
    {Channel::Realtime,
     "UnSubscribeGroup",
     {NoOther(kOpenLobby), NoTitle(kNoGroupTitles), NoStale(kOpenLobby), NoRange(kNoArguments)}},
    {Channel::Realtime,
     "BroadcastToChannel",
     {NoOther(kOwnGroup), Title(R"("declarInfo":{"t":"x"})"), Stale(R"("declarInfo":{})"),
      Range(R"(@other:"declarInfo":[1])"), Range(R"(@other:"declarInfo":7)")}},
    {Channel::Realtime,
     "FollowOS",
     {NoOther("follows the caller's own list of players"), NoTitle(), NoStale("names players, not objects"),
      Range(R"("fid":"{other}","append":false)"), Range(R"("fid":["x"],"append":false)")}},
    {Channel::Realtime,
     "GetOS",
     {Answers(Other(R"("pid":[{other},{member}])")), NoTitle(kReadsOnly), NoStale(kReadsOnly),
      Range(R"("pid":"{other}")"), Range(R"("pid":[1.5])")}},
    {Channel::Realtime,
     "UpdateOS",
     {NoOther("sets the caller's own state"), NoTitle(), NoStale("names no object"), Range(R"("state":"x")"),
      Range(R"("state":{})")}},

    {Channel::Realtime,
     "SyncConvsMsg",
     {Other(R"("conv":{"{teamConv}":0})"), NoTitle("any member reads his team's conversation"),
      Stale(R"("conv":{"999999":0})"), Range(R"("conv":7)"), Range(R"("conv":{"x":0})"),
      Range(R"("conv":{"{friendConv}":"x"})")}},
    {Channel::Realtime,
     "SyncConvMsg",
     {Other(R"("convId":{teamConv},"localId":0)"), Other(R"(@rival:"convId":{teamConv},"localId":0)"),
      NoTitle("any member reads his team's conversation"), Stale(R"("convId":999999,"localId":0)"),
      Range(R"("convId":-1,"localId":0)"), Range(R"("convId":"{teamConv}","localId":0)")}},
    {Channel::Realtime,
     "GetMoreMsg",
     {Other(R"("convId":{friendConv},"msgId":99)"), NoTitle("any member reads his team's conversation"),
      Stale(R"("convId":999999,"msgId":99)"), Range(R"(@member:"convId":{friendConv},"msgId":"x")")}},
    {Channel::Realtime,
     "JoinCR",
     {NoOther("the world room is open to every signed-in client"), NoTitle(),
      Stale(R"("convId":"elsewhere","getHistoryMsg":true)"), Range(R"("convId":7,"getHistoryMsg":true)")}},
    {Channel::Realtime,
     "GetCRHistoryMsg",
     {NoOther("the world room is open to every signed-in client"), NoTitle(kReadsOnly),
      Stale(R"("convId":"elsewhere")"), Range(R"("convId":7)")}},
});

#undef CW_ACTOR

} // namespace
} // namespace sweep
