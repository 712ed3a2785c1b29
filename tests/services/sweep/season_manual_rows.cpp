// The season manual's requests. Each acts on the caller's own record and names a level and a
// track or a plane, never a player; the sweeping pilot's record belongs to no season yet, so a
// claim or a trial of his finds nothing due.
#include "services/sweep/sweep_rows.h"

namespace sweep {
namespace {

const Rows kRows({
    {Channel::Game,
     "SznManLogic:ReceiveSznManLevReward",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale("1,0"), Stale("2,1"), Range("-1,0"), Range("1,5"), Range(R"("1",0)"),
      Range("99999999999,0"), Range("1")}},
    {Channel::Game,
     "SznManLogic:ReceiveAllSznManLevReward",
     {NoOther(kOwnProfileOnly), NoTitle(), NoStale(kNoArguments), NoRange(kNoArguments)}},
    {Channel::Game,
     "SznManLogic:PurchaseLevel",
     {NoOther(kOwnProfileOnly), NoTitle(), NoStale(kNoArguments), NoRange(kNoArguments)}},
    {Channel::Game,
     "SznManLogic:StartExperiencePlane",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale(R"("C01")"), Range("7"), Range(R"("")")}},
    {Channel::Game,
     "SznManLogic:TryRefreshSeason",
     {NoOther(kOwnProfileOnly), NoTitle(), NoStale(kNoArguments), NoRange(kNoArguments)}},
});

} // namespace
} // namespace sweep
