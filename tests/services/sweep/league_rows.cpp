// The champions league's methods: stakes are judged by the season's own series and candidates
// and paid from the caller's gold; every other method reads or changes the caller's own league.
#include "services/sweep/sweep_rows.h"

namespace sweep {
namespace {

// Reason text for NoOther, not a message body. It fits commands whose body carries no "gid", so
// that the group has to be found from the sender. ReadyToStart_CL does carry one and therefore has
// an Other probe instead; a command that starts to accept a group id needs the same change.
constexpr const char* kOwnGroup = "acts on the caller's own group; it names no other";
// Used for the two commands that can make a group. Before the call the sender holds no group, so
// there is no leader or member rank to test.
constexpr const char* kNotYetInGroup = "the caller is in no group yet";
// A macro and not a constant because it is joined to the raw string before it by adjacent-literal
// concatenation, which a const char* cannot take part in. The preceding literal must end in a
// comma: "gid":7, followed by the macro reads "gid":7,"actorProperty":{...}. Without that comma
// the body would be malformed and refused for its syntax, not for the field under test.
#define CW_CUP_ACTOR R"("actorProperty":{"7":"Me","149":"P01","67":1})"
// Holds for reads whose answer does not depend on who asks. Both rows that use it take no
// arguments and are also marked kReadsOnly.
constexpr const char* kLadderRead = "reads the season's ladder or podiums, which every player sees";

// Within a row, a Range probe mostly spoils one value of an otherwise plausible call, so that a
// refusal points at that value. In Stake the last argument is the amount: with 5000 gold,
// subtracting -1000 would leave 6000, and 4294967297 cut to 32 bits would be charged as 1. The
// same "{otherGroup}" is Stale for CreateGroup_CL, which needs an unused id, but Other for
// JoinOrCreateGroup_CL, which would enter it. An "@other:" prefix sends the probe as the other
// pilot; the bare StartMatch_CL Stale probe comes from a caller who has no group.
const Rows kRows({
    {Channel::Game,
     "ChampionsLeagueLogic:Stake",
     {Other("999,{other},2,1000"), NoTitle(), Stale("999999,{me},1,1000"), Range("1,{me},1,-1000"),
      Range("3,{me},7,1000"), Range(R"("3",{me},1,1000)"), Range("3,{me},1,4294967297")}},
    {Channel::Game,
     "ChampionsLeagueLogic:ReceiveStakeResult",
     {NoOther("stakes are found among the caller's own"), NoTitle(), Stale("999999"), Range("-1"), Range(R"("x")")}},
    {Channel::Game,
     "ChampionsLeagueLogic:GetChampionsStake",
     {NoOther(kOwnProfileOnly), NoTitle(), NoStale(kNoArguments), NoRange(kNoArguments)}},
    {Channel::Game,
     "ChampionsLeagueLogic:GetFinalizationRankInfo",
     {NoOther(kLadderRead), NoTitle(kReadsOnly), NoStale(kNoArguments), NoRange(kNoArguments)}},
    {Channel::Game,
     "ChampionsLeagueLogic:GetChampionsHistory",
     {NoOther(kLadderRead), NoTitle(kReadsOnly), NoStale(kNoArguments), NoRange(kNoArguments)}},
    {Channel::Game,
     "ChampionsLeagueLogic:GetBattleRecord",
     {NoOther("battle records are public"), NoTitle(kReadsOnly),
      NoStale("a battle id that is not a finished round is left out of the answer"), Range(R"("x")"), Range(R"(["a"])"),
      Range("[1,2,3,4,5,6,7,8,9,10]")}},
    {Channel::Game,
     "ChampionsLeagueLogic:ReceiveSeasonRwd",
     {NoOther(kOwnProfileOnly), NoTitle(), NoStale(kNoArguments), NoRange(kNoArguments)}},
    {Channel::Game,
     "ChampionsLeagueLogic:SetHonourWall",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale(R"(["S999"])"), Range(R"(["S1","S2","S3","S4"])"), Range(R"("S1")"),
      Range("[1]")}},
    {Channel::Realtime,
     "CreateGroup_CL",
     {NoOther("creates the caller's own match group"), NoTitle(kNotYetInGroup),
      Stale(R"("gid":"{otherGroup}","lobby":"ChampionsLeague","gameMode":101,"actMode":0,)" CW_CUP_ACTOR),
      Range(R"("gid":"g1","lobby":"ChampionsLeague","gameMode":1,"actMode":0,)" CW_CUP_ACTOR),
      Range(R"("gid":"g1","lobby":"ChampionsLeague","gameMode":"101","actMode":0,)" CW_CUP_ACTOR),
      Range(R"("gid":7,"lobby":"ChampionsLeague","gameMode":101,"actMode":0,)" CW_CUP_ACTOR)}},
    {Channel::Realtime,
     "JoinOrCreateGroup_CL",
     {Other(R"("gid":"{otherGroup}","lobby":"ChampionsLeague","gameMode":101,"actMode":0,)" CW_CUP_ACTOR),
      NoTitle(kNotYetInGroup), NoStale("a group that is not there is made"),
      Range(R"("gid":"g1","lobby":"ChampionsLeague","gameMode":3,"actMode":0,)" CW_CUP_ACTOR)}},
    {Channel::Realtime, "StartMatch_CL", {NoOther(kOwnGroup), Title(""), Stale(""), NoRange(kNoArguments)}},
    {Channel::Realtime,
     "ReadyToStart_CL",
     {Other(R"("gid":"{otherGroup}")"), NoTitle("any member of a group may do it"),
      Stale(R"(@other:"gid":"no-such-group")"), Range(R"(@other:"gid":7)")}},
    {Channel::Realtime,
     "updateActorProperty_CL",
     {NoOther(kOwnGroup), NoTitle("any member of a group may do it"), Stale(R"("actorProperty":{"149":"J1"})"),
      Range(R"(@other:"actorProperty":7)")}},
    {Channel::Realtime,
     "LeaveGroup_CL",
     {NoOther(kOwnGroup), NoTitle("any member of a group may do it"), Stale(R"("forBattle":true)"),
      NoRange("takes nothing to judge")}},
    {Channel::Realtime,
     "SubscribeGroup_CL",
     {NoOther("answers the season's bracket, which every player sees"), NoTitle(kReadsOnly), NoStale("names no object"),
      NoRange("answers the whole bracket whatever it is asked")}},
    {Channel::Realtime,
     "UnSubscribeGroup_CL",
     {NoOther("ends the caller's own subscription"), NoTitle(kReadsOnly), NoStale(kNoArguments),
      NoRange(kNoArguments)}},
    {Channel::Realtime,
     "JoinGroup_CL",
     {Other(R"("gid":"1_0_82413","actorProperty":{})"), NoTitle("a series is the two players' own"),
      Stale(R"("gid":"999_0_82413","actorProperty":{})"), Range(R"("gid":7,"actorProperty":{})")}},
    {Channel::Realtime,
     "GetCLBGroup",
     {NoOther("answers the caller's own battle"), NoTitle(kReadsOnly), NoStale(kNoArguments), NoRange(kNoArguments)}},
});

} // namespace
} // namespace sweep
