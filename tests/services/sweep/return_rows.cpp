// The return-player event's methods: every claim names a day, a task, a stage or a store row of
// the event's own table and acts on the caller's own event; the refresh and the investment's
// payout take nothing.
#include "services/sweep/sweep_rows.h"

namespace sweep {
namespace {

const Rows kRows({
    {Channel::Game,
     "ReturnLogic:ReceiveSumLogin",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale("2"), Range("0"), Range("8"), Range(R"("1")"), Range("4294967297")}},
    {Channel::Game,
     "ReturnLogic:ReceiveTaskRwd",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale("1,0"), Range("0,0"), Range("4,0"), Range("1,-1"), Range("1,99"),
      Range(R"("1",0)")}},
    {Channel::Game,
     "ReturnLogic:ManualRefreshStore",
     {NoOther(kOwnProfileOnly), NoTitle(), NoStale(kNoArguments), NoRange(kNoArguments)}},
    {Channel::Game,
     "ReturnLogic:BuyInStore",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale("2,1"), Range("0,1"), Range("3,1"), Range("2,0"), Range("2,99"),
      Range("1,4294967297")}},
    {Channel::Game,
     "ReturnLogic:ReceiveSumRecharge",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale("1"), Range("0"), Range("4"), Range(R"("1")")}},
    {Channel::Game,
     "ReturnLogic:ReceiveGoodFortune",
     {NoOther(kOwnProfileOnly), NoTitle(), NoStale(kNoArguments), NoRange(kNoArguments)}},
});

} // namespace
} // namespace sweep
