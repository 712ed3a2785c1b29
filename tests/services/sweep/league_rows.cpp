// The champions league's methods: stakes are judged by the season's own series and candidates
// and paid from the caller's gold; every other method reads or changes the caller's own league.
#include "services/sweep/sweep_rows.h"

namespace sweep {
namespace {

constexpr const char* kLadderRead = "reads the season's ladder or podiums, which every player sees";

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
});

} // namespace
} // namespace sweep
