// Dr Ghost's and the officers' methods. The sweeping pilot has no chest waiting, no run on the
// boards, and too few medals for the officers, whose runs he has never joined.
#include "services/sweep/sweep_rows.h"

namespace sweep {
namespace {

// Given to NoOther when the answer is the same public board for everyone, so no probe is sent for
// another player. SeekDrGhostWeekRank covers the same point by a call instead: Answers(Other(""))
// expects a reply and not a refusal.
constexpr const char* kShownToAll = "a read of what every player sees";

// Stale("") is a call with no arguments, and its refusal rests wholly on the pilot's state: no
// chest, too few medals, no run joined. Giving the sweeping pilot any of these would turn the
// matching refusal into a success, so change his fixture and these rows together. For
// RecordAttackDrGhost the empty text is a Range probe instead, since there it means a missing
// argument. Stage 2 is well formed but not due, and 4294967298 cut to 32 bits is that same 2, so
// it must be refused as a number before any narrowing.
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
    {Channel::Game, "MapLogic:JoinColSato", {NoOther(kOwnProfileOnly), NoTitle(), Stale(""), NoRange(kNoArguments)}},
    {Channel::Game,
     "MapLogic:JoinLtGenVictor",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale(""), NoRange(kNoArguments)}},
    {Channel::Game, "MapLogic:ResetColSato", {NoOther(kOwnProfileOnly), NoTitle(), Stale(""), NoRange(kNoArguments)}},
    {Channel::Game,
     "MapLogic:ResetLtGenVictor",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale(""), NoRange(kNoArguments)}},
    {Channel::Game,
     "MapLogic:ReceiveColSatoStageReward",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale("2"), Range("-1"), Range("99"), Range(R"("2")"), Range("4294967298")}},
    {Channel::Game,
     "MapLogic:ReceiveLtGenVictorStageReward",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale("2"), Range("0"), Range("31"), Range(R"("5")")}},
    {Channel::Game,
     "MapLogic:ReceiveLtGenVictorBox",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale(""), NoRange(kNoArguments)}},
});

} // namespace
} // namespace sweep
