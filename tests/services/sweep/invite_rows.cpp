// The pilot league's methods and the newbie plane choice: a binding names another player only by
// his invitation code and writes nothing but the caller's own record; the goals and the plane
// choice name entries of the tables and act on the caller's own record.
#include "services/sweep/sweep_rows.h"

namespace sweep {
namespace {

constexpr const char* kByCode = "names the inviter by his code, checked as the binding's own rules say";

const Rows kRows({
    {Channel::Game,
     "InviteLogic:GetInviterInfo",
     {NoOther(kByCode), NoTitle(), Stale(R"("5KW5KW5KW")"), Range(R"("")"), Range("12"), Range(R"("IIIIIIIII")")}},
    {Channel::Game,
     "InviteLogic:Bind",
     {NoOther(kByCode), NoTitle(), Stale(R"("5KW5KW5KW")"), Range(R"("")"), Range("12"), Range(R"("IIIIIIIII")")}},
    {Channel::Game,
     "InviteLogic:RefreshPlayers",
     {NoOther(kOwnProfileOnly), NoTitle(), NoStale(kNoArguments), NoRange(kNoArguments)}},
    {Channel::Game,
     "InviteLogic:ReceiveTask",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale("0, 0"), Range("2, 0"), Range("0, -1"), Range("1, 31"),
      Range(R"("0", "0")")}},
    {Channel::Game,
     "OALogic:SelectNewbiePlane",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale("0"), Range("-1"), Range("5"), Range(R"("1")"), Range("4294967297")}},
});

} // namespace
} // namespace sweep
