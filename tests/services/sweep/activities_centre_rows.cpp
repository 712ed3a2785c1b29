// The activity centre's core methods: a task activity's claim names a period and a task of the
// server's own planned table and acts on the caller's own record; a bulletin's confirmation names
// a bulletin of the table.
#include "services/sweep/sweep_rows.h"

namespace sweep {
namespace {

const Rows kRows({
    {Channel::Game,
     "OALogic:ReceiveDailyFFRwd",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale("999999,0"), Range("-1,0"), Range("1,-1"), Range(R"("1",0)"),
      Range("4294967297,0")}},
    {Channel::Game,
     "OALogic:ReceiveSumFFRwd",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale("999999,0"), Range("-1,0"), Range("1,-1"), Range(R"("1",0)"),
      Range("4294967297,0")}},
    {Channel::Game,
     "OALogic:ReceiveBigFightRwd",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale("999999,0"), Range("-1,0"), Range("1,-1"), Range(R"("1",0)"),
      Range("4294967297,0")}},
    {Channel::Game,
     "OALogic:ReceiveDailyRechargeRwd",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale("999999,0"), Range("-1,0"), Range("1,-1"), Range(R"("1",0)"),
      Range("4294967297,0")}},
    {Channel::Game,
     "OALogic:ReceiveSumRechargeRwd",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale("999999,0"), Range("-1,0"), Range("1,-1"), Range(R"("1",0)"),
      Range("4294967297,0")}},
    {Channel::Game,
     "OALogic:ReceiveDailyConsumeRwd",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale("999999,0"), Range("-1,0"), Range("1,-1"), Range(R"("1",0)"),
      Range("4294967297,0")}},
    {Channel::Game,
     "OALogic:ReceiveSumConsumeRwd",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale("999999,0"), Range("-1,0"), Range("1,-1"), Range(R"("1",0)"),
      Range("4294967297,0")}},
    {Channel::Game,
     "OALogic:CheckBulletin",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale("999999"), Range("-1"), Range(R"("1")"), Range("4294967297")}},
});

} // namespace
} // namespace sweep
