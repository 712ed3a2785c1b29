// The festival family's claims: the login gift and the exchange name a festival of the planned
// tables and a day or an offer in it, and act on the caller's own record.
#include "services/sweep/sweep_rows.h"

namespace sweep {
namespace {

const Rows kRows({
    {Channel::Game,
     "OALogic:ReceiveFestivalLoginRwd",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale("9999,1"), Range("-1,1"), Range(R"("1",1)"), Range("4294967297,1")}},
    {Channel::Game,
     "OALogic:FestivalExchange",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale("9999,1"), Range("-1,1"), Range(R"("1","1")"), Range("4294967297,1")}},
});

} // namespace
} // namespace sweep
