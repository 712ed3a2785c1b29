// The daily tasks' methods: task slots, free chests, the score chest, the supply package and
// the achievements are the caller's own records; the sweeping pilot's day has just begun, so no
// slot is done, no chest but the first is due and no score or achievement is reached.
#include "services/sweep/sweep_rows.h"

namespace sweep {
namespace {

constexpr const char* kWholeDay = "asks for the caller's own day; a stale day is what it brings up to date";

const Rows kRows({
    {Channel::Game,
     "TaskLogic:ReceiveCommonTaskReward",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale(R"("s1")"), Range(R"("s9")"), Range(R"("")"), Range("1")}},
    {Channel::Game,
     "TaskLogic:RequestRefreshCommonTask",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale(R"("s2")"), Range(R"("s0")"), Range("2")}},
    {Channel::Game,
     "TaskLogic:ManualReplaceCommonTask",
     {NoOther(kOwnProfileOnly), NoTitle(), NoStale("a slot in progress is the caller's to replace once a day"),
      Range(R"("s7")"), Range("3")}},
    {Channel::Game,
     "TaskLogic:ReceiveFreeChest",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale("2"), Stale("4"), Range("-1"), Range("4294967296"), Range(R"("1")")}},
    {Channel::Game,
     "TaskLogic:RequestRefreshFreeChest",
     {NoOther(kOwnProfileOnly), NoTitle(), NoStale(kWholeDay), NoRange(kNoArguments)}},
    {Channel::Game,
     "TaskLogic:ReceiveScoreChest",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale(""), NoRange(kNoArguments)}},
    {Channel::Game,
     "TaskLogic:ReceivePvpBonusPackage",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale(""), NoRange(kNoArguments)}},
    {Channel::Game,
     "TaskLogic:ReceiveAchievementReward",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale("1001"), Stale("1401"), Range("-1"), Range("4294967296"),
      Range(R"("1001")")}},
});

} // namespace
} // namespace sweep
