// The analytics labels of the activity centre: an activity's theme by its tag, and the report of
// a claimed task of a period.
#include "game/activities/activity_periods.h"
#include "game/activities/centre/festival_overview_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/platform/analytics/ga_helper.h"
#include "game/platform/analytics/game_analysis.h"

#include <array>
#include <string>
#include <utility>

namespace Zarn {
namespace {

/// An activity's key, or the suffix of a tag, and its label, in the order they are tried.
const std::array<std::pair<const char*, const char*>, 11> kOAEventName = {{
    {"DailyFight", "每日战斗"},
    {"DailyRecharge", "每日充值"},
    {"DailyConsume", "每日消耗"},
    {"SumFight", "累积战斗"},
    {"SumRecharge", "累积充值"},
    {"SumConsume", "累积消耗"},
    {"Share", "分享"},
    {"Exchange", "兑换"},
    {"ActTheme_GoldBigFight", "金币大作战"},
    {"ActTheme_DiamondBigFight", "钻石大作战"},
    {"ActTheme_NewVersionSumFight", "新版本累积战斗"},
}};

std::string FestivalName(const std::string& tag) {
    return CfgDataCollection::Get<OAFestivalNamesCfgData>()->GetOAFestivalName(tag);
}

std::string RemoveAll(std::string text, const std::string& what) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, what.size());
    return text;
}

} // namespace

std::string GAHelper::GetOATheme(const std::string& tag) {
    const std::string theme = "ActTheme_" + tag;
    for (const auto& [key, label] : kOAEventName)
        if (theme == key)
            return label;
    if (const std::string festival = FestivalName(tag); festival != tag)
        return festival;
    for (const auto& [key, label] : kOAEventName) {
        const std::string suffix = key;
        if (tag.size() >= suffix.size() && tag.ends_with(suffix))
            return FestivalName(RemoveAll(tag, suffix)) + label;
    }
    return tag;
}

void GameAnalysis::GA_ReceiveOATaskReward(const RewardTaskPeriod* period, std::int32_t taskIdx) {
    if (period == nullptr || taskIdx < 0 || static_cast<std::size_t>(taskIdx) >= period->taskList.size())
        return;
    const auto& task = period->taskList[static_cast<std::size_t>(taskIdx)];
    if (task == nullptr)
        return;
    OnCustomEvent(GAHelper::GetOATheme(period->tag),
                  engine::Value(GAHelper::GetOATaskName(task->targetType) + ":" + std::to_string(task->targetAmount)));
}

} // namespace Zarn
