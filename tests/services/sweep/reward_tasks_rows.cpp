// The day's windows and the share tasks: a window claim names a window of the shipped table, the
// share claims take nothing; all act on the caller's own record.
#include "services/sweep/sweep_rows.h"

namespace sweep {
namespace {

const Rows kRows({
    {Channel::Game,
     "OALogic:ReceiveDailyPeriodRwd",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale("29"), Range("-1"), Range(R"("0")"), Range("4294967297")}},
    {Channel::Game,
     "OALogic:ReceiveDailyShareRwd",
     {NoOther(kOwnProfileOnly), NoTitle(), NoStale(kNoArguments), NoRange(kNoArguments)}},
    {Channel::Game,
     "OALogic:ReceiveFestivalShareRwd",
     {NoOther(kOwnProfileOnly), NoTitle(), NoStale(kNoArguments), NoRange(kNoArguments)}},
});

} // namespace
} // namespace sweep
