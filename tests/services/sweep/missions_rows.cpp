// The battle activities' joins and receipts. Each acts on the caller's own record and names a
// mode, never a player; the sweeping pilot has joined nothing, so a receipt finds nothing due.
#include "services/sweep/sweep_rows.h"

namespace sweep {
namespace {

const Rows kRows({
    {Channel::Game,
     "MapLogic:JoinCommonPayActivity",
     {NoOther(kOwnProfileOnly), NoTitle(), NoStale("names a tier, not an object"), Range(R"("X_2v2")"), Range("3"),
      Range(R"("None")"), Range(R"("")")}},
    {Channel::Game,
     "MapLogic:JoinCommonPayActivityInTutorial",
     {NoOther(kOwnProfileOnly), NoTitle(), NoStale("names a tier, not an object"), Range(R"("X_2v2")"), Range("1"),
      Range(R"("")")}},
    {Channel::Game,
     "MapLogic:ReceiveCommonPayActivity",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale(R"("C_2v2")"), Stale(R"("S_2v2")"), Range(R"("X_2v2")"), Range("2")}},
    {Channel::Game,
     "MapLogic:JoinLTAct",
     {NoOther(kOwnProfileOnly), NoTitle(), NoStale("names a mode, not an object"), Range(R"("PVP_2v2")"), Range("63"),
      Range(R"("")")}},
    {Channel::Game,
     "MapLogic:ReceiveLTActStageReward",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale(R"("CLG_SC",2)"), Range(R"("CLG_SC",-1)"), Range(R"("CLG_SC",3)"),
      Range(R"("CLG_SC",99999999999)"), Range(R"("CLG_SC","2")"), Range(R"("ColSato",2)")}},
    {Channel::Game,
     "MapLogic:ReceiveLTActBoxReward",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale(R"("CLG_SC")"), Stale(R"("CLG_SDW")"), Range(R"("DrGhost")"),
      Range("64")}},
});

} // namespace
} // namespace sweep
