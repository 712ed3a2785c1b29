// The analytics events of the return-player event and of the cross-promotion.
#include "game/platform/analytics/game_analysis.h"

#include <string>

namespace Zarn {
namespace {

void Event(const std::string& name, const std::string& key, const std::string& value) {
    GameAnalysis::OnCustomEventWithKey(name, key, engine::Value(value), false);
}

} // namespace

// The day is written as given, so callers pass it counted from 1. The refresh, payout and recharge
// events take a number from 0 and add 1 themselves.
void GameAnalysis::GA_ReturnLogin(std::int32_t day) {
    Event("回归活动", "累计登录", "第" + std::to_string(day) + "天");
}

// Both indexes go out unchanged, unlike in the events that add 1: tab 0 and task 2 give "0_2".
void GameAnalysis::GA_ReturnTask(std::int32_t tabIdx, std::int32_t taskIdx) {
    Event("回归活动", "回归任务", std::to_string(tabIdx) + "_" + std::to_string(taskIdx));
}

void GameAnalysis::GA_ReturnStoreRefresh(std::int32_t n) {
    Event("回归活动", "商店刷新", "第" + std::to_string(n + 1) + "次");
}

// Tab 0 is the diamond store and any other value the gold one, the same split as in
// ReturnCfgData::GetStoreGoods.
void GameAnalysis::GA_ReturnStoreBuy(std::int32_t tab, std::int32_t itemId) {
    Event("回归活动", tab == 0 ? "钻石商店购买" : "金币商店购买", std::to_string(itemId));
}

void GameAnalysis::GA_ReturnGoodFortune(std::int32_t n) {
    Event("回归活动", "投资领取", "第" + std::to_string(n + 1) + "次");
}

void GameAnalysis::GA_ReturnRechargeRwd(std::int32_t stage) {
    Event("回归活动", "累计充值", std::to_string(stage + 1));
}

void GameAnalysis::GA_QWRecommendWV6(std::int32_t isOtherGame, const std::string& taskId) {
    Event("游戏推荐", isOtherGame != 0 ? "推荐游戏任务" : "邀请好友任务", taskId);
}

} // namespace Zarn
