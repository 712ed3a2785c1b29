// Dr Ghost's methods. The sweeping pilot is a newcomer below Dr Ghost's level, with no chest
// waiting and no run on the boards.
#include "services/sweep/sweep_rows.h"

namespace sweep {
namespace {

constexpr const char* kShownToAll = "a read of what every player sees";

const Rows kRows({
    {Channel::Game,
     "MapLogic:RecordAttackDrGhost",
     {NoOther(kOwnProfileOnly), NoTitle(), NoStale("names no object"), Range(R"("1800000000")"), Range("null"),
      Range("")}},
    {Channel::Game,
     "MapLogic:ReceiveDrGhostBox",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale(""), NoRange(kNoArguments)}},
    {Channel::Game,
     "LeaderboardLogic:SeekDrGhostWeekRank",
     {Answers(Other("")), NoTitle(kReadsOnly), NoStale(kNoArguments), NoRange(kNoArguments)}},
    {Channel::Game,
     "LeaderboardLogic:SeekDrGhostHistoryRank",
     {NoOther(kShownToAll), NoTitle(kReadsOnly), NoStale(kNoArguments), NoRange(kNoArguments)}},
});

} // namespace
} // namespace sweep
