// The chests, world and mail folders' methods: chest slots, map positions and mail ids are the
// caller's own, looked up in his own records; the sweeping pilot holds a locked chest in "s1".
#include "services/sweep/sweep_rows.h"

namespace sweep {
namespace {

// Each row pairs a method with probes whose text is its argument list without the enclosing
// brackets, so Range("5") passes a bare number where Stale("s1" in quotes) passes a slot name.
// Numbers just past 32 bits catch a narrowing cast: 4294967296 cut to 32 bits is 0, the very index
// the ReceiveKeyBonus row lists as Stale. The Stale probes lean on the pilot's records: "s1" holds
// a locked chest, so buying that slot or opening it must fail. ReceiveAllSysMailReward takes its
// ids as one comma-joined string; unknown or foreign ids there are wrapped in Skipped, while an
// array is a plain Range.
const Rows kRows({
    {Channel::Game,
     "BattleChestLogic:PurchaseBattleChestSlot",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale(R"("s1")"), Range(R"("s9")"), Range(R"("s6")"), Range("5")}},
    {Channel::Game,
     "BattleChestLogic:UnlockBattleChest",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale(R"("s4")"), Stale(R"("s6")"), Range(R"("x")"), Range("1")}},
    {Channel::Game,
     "BattleChestLogic:JoinUnlockQueue",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale(R"("s4")"), Range(R"("s99")")}},
    {Channel::Game,
     "BattleChestLogic:OpenBattleChest",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale(R"("s4",false)"), Stale(R"("s1",true)"), Range(R"("s1","yes")"),
      Range(R"("",false)")}},
    {Channel::Game,
     "BattleChestLogic:OpenBattleChestInTutorial",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale(R"("s4",false)"), Stale(R"("s1",true)"), Range(R"("s1",2)")}},
    {Channel::Game,
     "TaskLogic:ReceiveKeyBonus",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale("0"), Range("-1"), Range("99"), Range("4294967296")}},
    {Channel::Game,
     "TaskLogic:RefreshKeyBonusWhenNoTime",
     {NoOther(kOwnProfileOnly), NoTitle(), NoStale(kNoArguments), NoRange(kNoArguments)}},
    {Channel::Game,
     "MapLogic:ReceiveRndBonusPackage",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale(R"("r99")"), Range(R"("")"), Range("1")}},
    {Channel::Game,
     "MapLogic:RefreshMap",
     {NoOther(kOwnProfileOnly), NoTitle(), NoStale(kNoArguments), NoRange(kNoArguments)}},
    {Channel::Game,
     "MapLogic:CollectResource",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale(R"("b99",1,0,"gold")"), Stale(R"("b1",1,0,"gold")"),
      Range(R"("b1",-1,0,"gold")"), Range(R"("b1",4294967297,0,"gold")"), Range(R"(1,1,0,"gold")")}},
    {Channel::Game,
     "MapLogic:ReceiveMapExtraBox",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale(R"("b1")"), Stale(R"("b99")"), Range("1")}},

    {Channel::Game,
     "MailLogic:SyncMail",
     {NoOther("answers the caller's own mail"), NoTitle(kReadsOnly), NoStale(kReadsOnly),
      Range(R"("1.0","Linux","0","x","",0)"), Range(R"("1.0","Linux","0",0,7,0)")}},
    {Channel::Game,
     "MailLogic:SyncSysMail",
     {NoOther("answers the caller's own mail"), NoTitle(kReadsOnly), NoStale(kReadsOnly),
      Range(R"("1.0","Linux","0","x","")")}},
    {Channel::Game,
     "MailLogic:ReceiveSysMailReward",
     {Other("{otherMail}"), NoTitle(), Stale("999999"), Stale("{myEmptyMail}"), Range("-1"), Range(R"("1")")}},
    {Channel::Game,
     "MailLogic:ReceiveAllSysMailReward",
     {Skipped(Other(R"("{otherMail}")")), NoTitle(), Skipped(Stale(R"("999999,{myEmptyMail}")")),
      Skipped(Range(R"("-1,x,,")")), Range("[1]")}},
    {Channel::Game,
     "MailLogic:SyncBattleReport",
     {NoOther("answers the caller's own reports"), NoTitle(kReadsOnly), NoStale(kReadsOnly), Range(R"("x")")}},
});

} // namespace
} // namespace sweep
