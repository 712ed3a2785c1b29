// The cross-promotion in the activity centre: its tab, open while the build's channel is one the
// table and the server both open, a red dot per task of either list that can be claimed, and the
// two marks of its sub-tabs.
#include "game/activities/activity_manager.h"
#include "game/activities/recommend/qw_recommend_wv6_cfg_data.h"
#include "game/activities/recommend/qw_recommend_wv6_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/ui/pages/marks/i_mark.h"
#include "game/ui/pages/marks/mark_mgr.h"

namespace Zarn {
namespace {

constexpr const char* kTag = "QWRecommendWV6";
constexpr const char* kTitle = "ZarnGameRecommend";

bool IsOpen() {
    return CfgDataCollection::GetQWRecommendWV6CfgData()->ChannelBeOpen();
}

bool Open(ActivityInfo& info, engine::DateTime) {
    if (!IsOpen())
        return false;
    info.id = 1;
    info.tag = kTag;
    info.titleKey = info.themeKey = kTitle;
    return true;
}

std::int32_t IdNow(engine::DateTime) {
    return IsOpen() ? 1 : 0;
}

std::int32_t CanReceive() {
    const auto record = QWRecommendWV6Profile::Own();
    return record->GetWV6CanReceiveCnt() + record->GetKQ3CanReceiveCnt();
}

ActivityRule Rule() {
    ActivityRule rule;
    rule.type = ActivityType::QWRecommendWV6;
    rule.open = &Open;
    rule.idNow = &IdNow;
    rule.canReceive = &CanReceive;
    return rule;
}

const ActivityRuleEntry kRecommend(Rule());

} // namespace

void MarkMgr::RedPoint_GameRecommend_HavWV6Reward(IMark& mark) {
    if (MarkSkipFlag(mark))
        return;
    mark.ActiveTip(QWRecommendWV6Profile::Own()->GetWV6CanReceiveCnt(), MarkStatus::Default);
}

void MarkMgr::RedPoint_GameRecommend_HavKQ3Reward(IMark& mark) {
    if (MarkSkipFlag(mark))
        return;
    mark.ActiveTip(QWRecommendWV6Profile::Own()->GetKQ3CanReceiveCnt(), MarkStatus::Default);
}

} // namespace Zarn
