// The medal ladder and the top pilots: a claim names a node of the caller's own ladder, the board
// is the season's, which every player reads.
#include "services/sweep/sweep_rows.h"

namespace sweep {
namespace {

const Rows kRows({
    {Channel::Game,
     "ReceiveLeagueMedalStageReward",
     {NoOther("claims a node of the caller's own ladder; it takes no player id"), NoTitle(), Stale("2,99"),
      Range("2,-1"), Range("-3,0"), Range(R"("2","x")"), Range("2,4294967297")}},
    {Channel::Game,
     "LeaderboardLogic:GetTopPlayersLeaderboard",
     {NoOther("the season's board, which every player reads"), NoTitle(kReadsOnly), NoStale(kNoArguments),
      NoRange(kNoArguments)}},
});

} // namespace
} // namespace sweep
