// The pilot academy's methods: every claim names a goal, a day or a box of the academy's own
// table and acts on the caller's own record; the freeze and the switch-off take nothing.
#include "services/sweep/sweep_rows.h"

namespace sweep {
namespace {

const Rows kRows({
    {Channel::Game,
     "PilotAcademyLogic:ReceiveCheckpoint",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale("9001"), Stale("2001"), Range("-1"), Range(R"("1001")"),
      Range("4294967297")}},
    {Channel::Game,
     "PilotAcademyLogic:ReceiveTask",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale("9001"), Stale("2001"), Range("-1"), Range(R"("1001")"),
      Range("4294967297")}},
    {Channel::Game,
     "PilotAcademyLogic:ReceiveBenefits",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale("1009"), Stale("1002"), Range("-1"), Range(R"("1001")"),
      Range("4294967297")}},
    {Channel::Game,
     "PilotAcademyLogic:ReceiveConsumption",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale("2"), Range("0"), Range("8"), Range(R"("1")"), Range("4294967297")}},
    {Channel::Game,
     "PilotAcademyLogic:ReceiveSumTask",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale("4"), Range("0"), Range("5"), Range(R"("1")")}},
    {Channel::Game,
     "PilotAcademyLogic:FreezePilotAcademy",
     {NoOther(kOwnProfileOnly), NoTitle(), NoStale(kNoArguments), NoRange(kNoArguments)}},
    {Channel::Game,
     "PilotAcademyLogic:DisablePilotAcademy",
     {NoOther(kOwnProfileOnly), NoTitle(), NoStale(kNoArguments), NoRange(kNoArguments)}},
});

} // namespace
} // namespace sweep
