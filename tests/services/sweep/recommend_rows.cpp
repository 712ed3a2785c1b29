// The cross-promotion's claims: a task of the table, named by its key, for the promoted game, on
// the caller's own record.
#include "services/sweep/sweep_rows.h"

namespace sweep {
namespace {

const Rows kRows({
    {Channel::Game,
     "ZarnGameRecommendLogic:RecevieOtherGameTaskReward",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale(R"("t1","WV6")"), Range(R"("t9","WV6")"), Range(R"("t1","KQ3")"),
      Range(R"(1,"WV6")")}},
    {Channel::Game,
     "ZarnGameRecommendLogic:ReceiveRecommendTaskReward",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale(R"("k1","WV6")"), Range(R"("k9","WV6")"), Range(R"("k1","")"),
      Range(R"(1,"WV6")")}},
});

} // namespace
} // namespace sweep
