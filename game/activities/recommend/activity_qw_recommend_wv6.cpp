/*
 * Shows two task lists in one collection, the tab index deciding which table, counts and claim
 * calls are used. Bringing the page in, switching a tab and a profile update all end in Redisplay,
 * which rebuilds the rows from the table and the player's record. Each row carries its state, tab
 * and task, and OnTapTaskItem acts on these when a row is tapped. The pop-up page shares its way
 * to the store with the unfinished rows through the static onTapGo.
 */
#include "game/activities/recommend/activity_qw_recommend_wv6.h"

#include "engine/base/value_list.h"
#include "engine/device/device_info.h"
#include "game/activities/invite/activity_pilot_league.h"
#include "game/activities/recommend/qw_recommend_wv6_cfg_data.h"
#include "game/activities/recommend/qw_recommend_wv6_profile.h"
#include "game/data/config/game_config_extensions.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"
#include "game/ui/widgets/layout/scroll_rect_extend.h"

#include <algorithm>
#include <array>
#include <utility>

namespace ZarnGUI {
namespace {

using Zarn::LanguageManager;
using Zarn::QWRecommendWV6CfgData;
using Zarn::QWRecommendWV6Profile;
using Zarn::RewardTaskState;

std::shared_ptr<QWRecommendWV6CfgData> Table() {
    return Zarn::CfgDataCollection::GetQWRecommendWV6CfgData();
}

/// The other game's page in each distribution's store, in the order the build is asked about
/// them; the last is the maker's own page for any other build.
const std::array<std::pair<bool (*)(), const char*>, 15> kStores = {{
    {&Zarn::GameConfigExtensions::IsAppStoreChina, "https://apps.apple.com/cn/app/id1588403172"},
    {&Zarn::GameConfigExtensions::IsAppStoreGlobal, "https://apps.apple.com/app/id1588403176"},
    {[] { return Zarn::GameConfigExtensions::IsGooglePlay() || Zarn::GameConfigExtensions::IsVantrel(); },
     "https://play.google.com/store/apps/details?id=com.zarn.vesk"},
    {&Zarn::GameConfigExtensions::IsAmazon, "https://www.amazon.com/gp/mas/dl/android?p=com.zarn.vesk"},
    {&Zarn::GameConfigExtensions::IsQihooChannel, "https://app.360.cn/detail.html?pname=com.zarn.vesk.qihoo"},
    {&Zarn::GameConfigExtensions::IsMiChannel, "https://app.mi.com/details?id=com.zarn.vesk.mi"},
    {&Zarn::GameConfigExtensions::IsHuaweiChannel, "https://appgallery.huawei.com/app/C104882317"},
    {&Zarn::GameConfigExtensions::IsDownjoyChannel, "https://www.downjoy.com/android/vesk.html"},
    {&Zarn::GameConfigExtensions::IsUCChannel, "https://www.9game.cn/vesk/"},
    {&Zarn::GameConfigExtensions::IsOppoChannel, "https://store.oppomobile.com/product/0010943281.html"},
    {&Zarn::GameConfigExtensions::IsVivoChannel, "https://h5.appstore.vivo.com.cn/#/details?appId=2839114"},
    {&Zarn::GameConfigExtensions::IsYYBChannel, "https://sj.qq.com/appdetail/com.zarn.vesk.tencent"},
    {&Zarn::GameConfigExtensions::IsMeizuChannel,
     "https://app.meizu.com/games/public/detail?package_name=com.zarn.vesk"},
    {&Zarn::GameConfigExtensions::IsBaiduChannel, "https://shouji.baidu.com/game/item?pkg=com.zarn.vesk.baidu"},
    {&Zarn::GameConfigExtensions::IsAmigoChannel, "https://game.gionee.com/vesk"},
}};
constexpr const char* kDefaultStore = "https://vesk.zarngames.com/download";

} // namespace

// Following the user's profiles is what leads to OnProfileUpdated, and so to fresh rows after a
// claim or a new count.
void Activity_QWRecommendWV6::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
}

// On a return to the page the tab index is left alone and only the rows are rebuilt; otherwise it
// starts at tab 0, whose handler redisplays as well.
void Activity_QWRecommendWV6::OnBringIn() {
    Subscribe(true);
    if (ShowByReturn())
        Redisplay();
    else
        OnTapTabBtn(0);
}

void Activity_QWRecommendWV6::OnDismiss(bool destroyed) {
    Subscribe(false);
    AbstractPage::OnDismiss(destroyed);
}

// Redraws the tab in view without going through OnTapTabBtn, so the player's scroll position is
// not reset.
void Activity_QWRecommendWV6::OnProfileUpdated() {
    Redisplay();
}

// The flag makes repeated calls harmless: bringing the page in twice adds the handler once, so one
// tap cannot claim twice. Add and Remove must name the same object and method for the pair to
// match.
void Activity_QWRecommendWV6::Subscribe(bool on) {
    if (on == _subscribed)
        return;
    _subscribed = on;
    if (on)
        _privateTaskList.OnItemSelect.Add({this, &Activity_QWRecommendWV6::OnTapTaskItem});
    else
        _privateTaskList.OnItemSelect.Remove({this, &Activity_QWRecommendWV6::OnTapTaskItem});
}

// The index is set first because Redisplay reads it to pick the list. A value other than 0 or 1 is
// stored but rebuilds no rows.
void Activity_QWRecommendWV6::OnTapTabBtn(std::int32_t k) {
    _privateTabIndexProperty.SetValue(k);
    if (k == 0 || k == 1)
        Redisplay();
    // Back to the first row of the list shown.
    if (ScrollRect && ScrollRect->content && _privateTaskList.Count() != 0)
        Zarn::ScrollRectExtend::MoveTo(*ScrollRect, 0, 0, true);
}

// Tab 0 lists the WV6 tasks, any other index the KQ3 ones. The choice is made once, in `ours`, so
// that the amount, received mark and description of a row come from the same side.
void Activity_QWRecommendWV6::Redisplay() {
    const auto table = Table();
    const auto record = QWRecommendWV6Profile::Own();
    _privateInviteCodeProperty.SetValue(QWRecommendWV6Profile::GetInviteCode());
    const bool ours = TabIndex() != 0;
    const auto& tasks = ours ? table->GetAllRecommendTask() : table->GetAllWV6Task();
    // Declared outside the loop because its final value, the number of tasks, is needed to trim
    // the rows.
    std::int32_t i = 0;
    for (; i < static_cast<std::int32_t>(tasks.size()); ++i) {
        const Zarn::RecommendTaskItem& task = tasks[static_cast<std::size_t>(i)];
        const std::int32_t target = task.TargetAmt;
        // KQ3 tasks share one count, while WV6 tasks are counted by task id. The amount is capped
        // at the target, so 14 of 10 shows as 10 of 10. The upper bound is kept at 0 or more
        // because std::clamp is undefined when its upper bound lies below the lower one.
        const std::int32_t amount = std::clamp(
            ours ? record->GetKQ3TaskAmt() : record->GetWV6TaskAmt(task.TaskId, target), 0, std::max(0, target));
        const bool received = ours ? record->HasReceivedKQ3Rwd(task.TaskId) : record->HasReceivedWV6Rwd(task.TaskId);
        // The received mark is tested first, since a claimed task also has its amount full. With a
        // target of 10, an amount of 4 gives Unfinish and 10 gives CanReceive; a target of 0 can
        // be received at once.
        const RewardTaskState state = received          ? RewardTaskState::Received
                                      : amount < target ? RewardTaskState::Unfinish
                                                        : RewardTaskState::CanReceive;
        const auto row = Zarn::UIBindingHelper::GetItem(i, _privateTaskList);
        row->SetRecommendRow(state,
                             ours ? QWRecommendWV6CfgData::GetKQ3TaskDesc(target)
                                  : QWRecommendWV6CfgData::GetWV6TaskDesc(task.TaskId, target),
                             amount, target);
        // The row keeps its tab and task so that a tap can claim the reward without searching the
        // table again.
        row->ZarnGameRecommendTaskType = TabIndex();
        row->RecommendTaskItem = task;
        row->SetUpRwdList(task.RewardList);
    }
    // Going from a list of six tasks to one of four leaves i at 4, and the rows from there on are
    // surplus.
    PageHepler::RemoveMoreoutItem(i, &_privateTaskList);
}

// The selection is cleared at once, so no row stays selected after its tap. A null item, or one of
// another type, casts to null and ends here.
void Activity_QWRecommendWV6::OnTapTaskItem(std::shared_ptr<Zarn::ItemContext> item) {
    const auto row = std::dynamic_pointer_cast<PilotAcademyItem>(item);
    _privateTaskList.Select(nullptr);
    if (row == nullptr)
        return;
    const auto record = QWRecommendWV6Profile::Own();
    // An unfinished row leads to where its task is done, by the tab in view. A finished one is
    // claimed through the record by the tab stored in the row, and a received one does nothing.
    switch (row->state) {
    case RewardTaskState::Unfinish:
        if (TabIndex() == 1)
            OnTapInvite();
        else
            PopPage_QWRecommend::onTapGo();
        break;
    case RewardTaskState::CanReceive:
        if (row->ZarnGameRecommendTaskType != 0)
            record->ReceiveKQ3TaskReward(row->RecommendTaskItem.TaskId, row->RecommendTaskItem);
        else
            record->ReceiveWV6TaskReward(row->RecommendTaskItem.TaskId, row->RecommendTaskItem);
        break;
    default:
        break;
    }
}

void Activity_QWRecommendWV6::OnTapInvite() {
    PageParam param;
    param.Set("shareType", PopPage_InvitePilot::WV6ShareType);
    PageMgr::ShowPopPage("PopPage_InvitePilot", &param);
}

// Titles and descriptions alternate, each title directly before its text, so the order of the keys
// matters.
void Activity_QWRecommendWV6::OnTapRule() {
    engine::ValueList entries;
    for (const char* key : {"ZarnGameRecommendSubTitle1", "ZarnGameRecommendSubDes1", "ZarnGameRecommendSubTitle2",
                            "ZarnGameRecommendSubDes2"})
        entries.Add(engine::Value(std::string(key)));
    PageHepler::ShowInfoPageWithTitle("ZarnGameRecommendTitle", entries);
}

// The first test that holds wins, so an earlier row of kStores takes precedence over a later one.
// The array's size must equal its number of rows: a spare element would hold a null function
// pointer, which this loop would call.
std::string PopPage_QWRecommend::StoreAddress() {
    for (const auto& [holds, address] : kStores)
        if (holds())
            return address;
    return kDefaultStore;
}

// Static, so that task rows can open the store without showing the pop-up first. The tip appears
// only when OpenUrl reports failure.
void PopPage_QWRecommend::onTapGo() {
    if (!engine::DeviceInfo::OpenUrl(StoreAddress()))
        TipsMgr::Inst()->Create("RecommendOpenUnavailable", engine::Color::Red());
}

void PopPage_QWRecommend::OnCreate() {
    _privateTitleProperty.SetValue(LanguageManager::GetValue("IAP_RecommendGames"));
    _privateRewardsWorthTipProperty.SetValue(
        LanguageManager::GetValue("RewardsWorthTip", engine::Value(std::string("Icon_Diamond"))));
}

// The instance handler differs from the static one only in its first letter, and simply forwards
// to it.
void PopPage_QWRecommend::OnTapGo() {
    onTapGo();
}

void PopPage_QWRecommend::ClickClose() {
    Hide(true);
}

} // namespace ZarnGUI
