// The territory war's methods and its realtime commands. The sweep's world plays on the small
// map of the territory tests, where the other's team holds region 1004; the sweeping pilot is in
// no team, so every team act of his is refused before anything else is looked at.
#include "services/sweep/sweep_rows.h"

namespace sweep {
namespace {

// Given to NoOther, so no other-player probe is sent; regions the team does not hold are tried as
// Stale probes instead, such as 1003 sent by the other commander.
constexpr const char* kOwnTeamOnly = "acts for the caller's own team; it names no other";
// Given to NoTitle where rank makes no difference; only bidding and abandoning send a real Title
// probe, which goes out from the plain team mate.
constexpr const char* kAnyMember = "any member may do it";
// Excuses the other-player probe without sending it. Rows using Answers(Other(...)) do send one:
// Send then counts any reply as refused, but stored rows, links and user ids in the reply are
// still checked.
constexpr const char* kShownToAll = "a read of what every player sees";

// The "@other:" prefix sends a probe from the commander whose team holds 1004, so the refusal has
// to come from the argument and not from having no team: bare "1004" tests the teamless pilot,
// "@other:1003" a region his team lacks, and a quoted "1004" the wrong type for a region it does
// hold. Send strips the prefix before filling in names. An empty string still runs as a call
// without arguments, since only null args skip a probe.
const Rows kRows({
    {Channel::Game,
     "TerritoryLogic:BidTerritory",
     {NoOther(kOwnTeamOnly), Title("1003,1000"), Stale("1003,1000"), Stale("@other:999999,1000"),
      Stale("@other:1004,1000"), Range("@other:1003,-1"), Range(R"(@other:1003,"1000")"), Range("@other:1003,0"),
      Range("@other:-1,1000"), Range("@other:1003,99999999999")}},
    {Channel::Game,
     "TerritoryLogic:AbandonTerritory",
     {NoOther(kOwnTeamOnly), Title("1004"), Stale("1004"), Stale("@other:1003"), Stale("@other:999999"),
      Range(R"(@other:"1004")"), Range("@other:-1")}},
    {Channel::Game,
     "TerritoryLogic:ReceiveTerritoryReward",
     {NoOther(kOwnTeamOnly), NoTitle(kAnyMember), Stale("1004"), Stale("@other:1003"), Range("@other:-1"),
      Range(R"(@other:"1004")")}},
    {Channel::Game,
     "TerritoryLogic:ReceiveTerritoryBox",
     {NoOther(kOwnProfileOnly), NoTitle(kAnyMember), Stale("@other:1004"), Stale("@other:999999"), Range("@other:-1"),
      Range(R"(@other:"1004")")}},
    {Channel::Game,
     "TerritoryLogic:ReceiveTSRwd",
     {NoOther(kOwnTeamOnly), NoTitle(kAnyMember), Stale(""), Stale("@other:"), NoRange(kNoArguments)}},
    {Channel::Game,
     "RequestReplaceDeclareMsg",
     {NoOther(kOwnTeamOnly), NoTitle(kAnyMember), Stale(""), NoRange(kNoArguments)}},
    {Channel::Game,
     "TerritoryLogic:SyncWarLog",
     {Answers(Other("0,0")), NoTitle(kReadsOnly), NoStale("names no object"), Range("-1,0"), Range(R"("0",0)"),
      Range(R"(0,"0")")}},
    {Channel::Game,
     "GetTerritoryInfo",
     {Answers(Other("")), NoTitle(kReadsOnly), NoStale(kNoArguments), NoRange(kNoArguments)}},
    {Channel::Game,
     "GetTerritoryLastSeasonRankInfo",
     {NoOther(kOwnTeamOnly), NoTitle(kReadsOnly), Stale(""), NoRange(kNoArguments)}},
    {Channel::Game,
     "LeaderboardLogic:GetTerritoryTopTeams",
     {Answers(Other("")), NoTitle(kReadsOnly), NoStale(kNoArguments), NoRange(kNoArguments)}},
    {Channel::Game,
     "LeaderboardLogic:GetTerritoryHisRank",
     {NoOther(kShownToAll), NoTitle(kReadsOnly), Stale("999999"), Range("0"), Range("-1"), Range(R"("1")")}},
    {Channel::Realtime,
     "SubsTerritoryData",
     {NoOther("subscribes the caller's own link"), NoTitle(kReadsOnly), NoStale("names no object"),
      Range(R"("host":"elsewhere")"), Range(R"("host":7)"), Range("")}},
    {Channel::Realtime,
     "GetTerritoryData",
     {NoOther(kShownToAll), NoTitle(kReadsOnly), NoStale("names no object"), Range(R"("host":"elsewhere")"),
      Range(R"("host":7)")}},
});

} // namespace
} // namespace sweep
