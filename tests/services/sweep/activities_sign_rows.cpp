// The sign-in, newcomer's days, fund and gift-code methods of the activity centre: each acts on the
// caller's own record; a day, goal or class is one of the caller's own tables, and a day not next,
// a goal not reached or a class unknown is refused. A gift code is refused inside a successful reply,
// which changes nothing.
#include "services/sweep/sweep_rows.h"

namespace sweep {
namespace {

const Rows kRows({
    {Channel::Game,
     "OALogic:ReceiveSignInRwd",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale("7"), Range("-1"), Range("0"), Range(R"("1")"), Range("4294967297")}},
    {Channel::Game,
     "OALogic:ReceiveRegisterReward",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale("7"), Range("-1"), Range("0"), Range(R"("1")"), Range("4294967297")}},
    {Channel::Game,
     "OALogic:ReceiveFundationRwd270",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale("5, 2"), Range("0, 3"), Range("0, -1"), Range("99, 2"), Range("-1, 2"),
      Range(R"("0", 2)")}},
    {Channel::Game,
     "OALogic:ExchangeGiftCode",
     {NoOther(kOwnProfileOnly), NoTitle(), Skipped(Stale(R"("NO-SUCH-CODE")")), Skipped(Range(R"("   ")")),
      Range("7")}},
});

} // namespace
} // namespace sweep
