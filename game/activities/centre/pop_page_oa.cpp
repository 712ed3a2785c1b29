/*
 * Runs a tabbed centre whose outer page turns its parameters into a tab and hands an optional
 * activity type on to that tab's page. The activity tab rebuilds its buttons from the activity
 * manager and then selects one, which marks the activity viewed, redraws its dot and shows its
 * page by name. A repeating check runs the rebuild and selection again when the data was
 * refreshed, going by the last chosen type because a rebuild clears the highlight. Changed dots
 * are also broadcast, so marks elsewhere can follow.
 */
#include "game/activities/centre/pop_page_oa.h"

#include "game/activities/activity_manager.h"

#include "engine/scene/routine.h"
#include "game/core/base/messenger.h"
#include "game/ui/pages/marks/mark_mgr.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/widgets/layout/scroll_rect_extend.h"
#include "game/world/map/camera/view_map_controller.h"

namespace ZarnGUI {
namespace {

constexpr const char* kCheckStale = "CheckStale";
constexpr float kStaleSeconds = 3.0f;

bool MapShowing() {
    return Zarn::ViewMapController::Exist() && Zarn::ViewMapController::Inst()->InMap();
}

// The activity manager's current date as text; two unequal results mean the day has changed, which
// is all that CheckStaleData needs.
std::string Today() {
    return Zarn::ActivityManager::Now().ToString("yyyy-MM-dd");
}

} // namespace

void PopPage_OA::OnBringIn() {
    if (MapShowing())
        Zarn::ViewMapController::IgnoreFinger(true);
    std::int32_t index = Param.TryGet<std::int32_t>("activeIndex", 1);
    // Slot 0 of kTabs is an empty placeholder, so only 1 and 2 are valid; 0, a negative number or
    // 3 falls back to the activity tab.
    if (index <= 0 || index >= static_cast<std::int32_t>(kTabs.size()))
        index = 1;
    _privateActiveIndexProperty.SetValue(index);
    engine::Value type;
    if (Param.TryGetValue("actType", type) && !type.IsNone()) {
        // Emptied once read, so the same parameters do not force this activity a second time.
        Param.Set("actType", engine::Value());
        const auto value = type.TryToInt32();
        // A value that does not convert to an integer gives no type, and the tab then opens as if
        // none had been passed.
        ClickTabBtn(index, value ? std::optional(static_cast<Zarn::ActivityType>(*value)) : std::nullopt);
        return;
    }
    ClickTabBtn(index);
}

void PopPage_OA::OnDismiss(bool destroyed) {
    if (MapShowing())
        Zarn::ViewMapController::IgnoreFinger(false);
    // Both parameters are emptied so that this opening's choice does not carry over to the next
    // one.
    Param.Set("activeIndex", engine::Value());
    Param.Set("actType", engine::Value());
    AbstractPage::OnDismiss(destroyed);
}

void PopPage_OA::OnTapActivities() {
    ClickTabBtn(1);
}

void PopPage_OA::OnTapBulletins() {
    ClickTabBtn(2);
}

void PopPage_OA::ClickTabBtn(std::int32_t index, std::optional<Zarn::ActivityType> type) {
    // Unlike OnBringIn, a wrong index is ignored here and the current tab stays.
    if (index < 1 || index >= static_cast<std::int32_t>(kTabs.size()))
        return;
    _privateActiveIndexProperty.SetValue(index);
    if (type) {
        PageParam param;
        // Passed as a 32-bit integer because OA_Activity::OnBringIn reads it back as one under the
        // same key.
        param.Set("actType", static_cast<std::int32_t>(*type));
        ShowTabPage(kTabs[static_cast<std::size_t>(index)], &param);
        return;
    }
    ShowTabPage(kTabs[static_cast<std::size_t>(index)], nullptr);
}

void PopPage_OA::OnTapClose() {
    Hide(true);
}

void OA_Activity::OnCreate() {
    // Gives CheckStaleData a day to compare with; left empty, the first check would count as a day
    // change and reload everything.
    _today = Today();
}

void OA_Activity::OnBringIn() {
    // Runs before Refresh so that the list is built from current data; the result can be dropped
    // because the rebuild follows either way.
    CheckStaleData();
    Refresh();
    if (!_subscribed) {
        _subscribed = true;
        _privateBtnList.OnItemSelect.Add({this, &OA_Activity::OnSelect});
    }
    // Without a passed type the last chosen one is shown again. Before any choice that is End, and
    // ShowAct takes the first button when none has the type.
    const std::int32_t type = Param.TryPopGet<std::int32_t>("actType", static_cast<std::int32_t>(_lastActType));
    ShowAct(static_cast<Zarn::ActivityType>(type), true);
    Zarn::Messenger<>::AddListener("OAMarkUpdate", {this, &OA_Activity::RefreshMark});
    // Cancelled before it is started, so bringing the page in twice does not leave two repeats
    // running.
    CancelInvoke(kCheckStale);
    InvokeRepeating(kCheckStale, kStaleSeconds, kStaleSeconds, [this] { CheckStale(); });
}

void OA_Activity::OnDismiss(bool destroyed) {
    Zarn::Messenger<>::RemoveListener("OAMarkUpdate", {this, &OA_Activity::RefreshMark});
    if (_subscribed) {
        _subscribed = false;
        _privateBtnList.OnItemSelect.Remove({this, &OA_Activity::OnSelect});
    }
    StopAllRoutines();
    CancelInvoke(kCheckStale);
    AbstractPage::OnDismiss(destroyed);
}

bool OA_Activity::CheckStaleData() {
    const std::string today = Today();
    if (today != _today) {
        // Stored before the reload, so one day change causes one full reload and later checks go
        // to the manager's own test.
        _today = today;
        Zarn::ActivityManager::Inst()->RefreshAllData();
        return true;
    }
    return Zarn::ActivityManager::Inst()->TryRefreshStaleData();
}

void OA_Activity::Refresh() {
    const auto open = Zarn::ActivityManager::Inst()->GetAllOpenActivity();
    int index = 0;
    for (const Zarn::ActivityInfo* info : open) {
        // Buttons are taken by position and may have stood for another activity, so each field is
        // written again.
        const auto button = Zarn::UIBindingHelper::GetItem(index++, _privateBtnList);
        // The selection is set again by `ShowAct`, which follows every rebuild.
        button->SetSelected(false);
        button->actType = info->type;
        button->actId = info->id;
        button->SetTitle(info->Title());
        button->SetTheme(info->Theme());
        RefreshModelMark(*button);
    }
    // When five activities become three, index ends at 3 and the two buttons past it are removed.
    PageHepler::RemoveMoreoutItem(index, &_privateBtnList);
    _privateHasActivitiesProperty.SetValue(index > 0);
}

void OA_Activity::ShowAct(Zarn::ActivityType type, bool needMove) {
    std::shared_ptr<ActivityBtnModel> target;
    for (const auto& button : _privateBtnList.Items()) {
        if (button->actType == type) {
            target = button;
            break;
        }
    }
    if (target == nullptr)
        target = _privateBtnList.GetItem(0);
    _privateBtnList.Select(nullptr);
    if (target == nullptr) {
        // Nothing is running: the empty notice stands where the activity's page would.
        if (CurrentShownTabPage)
            CurrentShownTabPage->Hide(false);
        _selected = nullptr;
        return;
    }
    SelectButton(target);
    if (needMove && btnScrollRect) {
        const int position = target->PositionIndex;
        const engine::Ref<OA_Activity> self(this);
        // The wait lets the rebuilt list be laid out before it is scrolled. The page and position
        // are parameters, not captures, because a coroutine lambda's captures end with the
        // temporary lambda while its parameters live in the coroutine's frame. The page is tested
        // again after the wait, as it may be gone by then.
        StartRoutine([](engine::Ref<OA_Activity> page, int child) -> engine::Routine {
            co_await engine::WaitForEndOfFrame{};
            if (page && page->btnScrollRect)
                Zarn::ScrollRectExtend::MoveTo(*page->btnScrollRect, child, 10, false);
        }(self, position));
    }
}

void OA_Activity::OnSelect(std::shared_ptr<Zarn::ItemContext> item) {
    // A null item or one of another type casts to null, so a cleared selection reported here does
    // nothing.
    const auto button = std::dynamic_pointer_cast<ActivityBtnModel>(item);
    if (button != nullptr)
        SelectButton(button);
}

void OA_Activity::SelectButton(const std::shared_ptr<ActivityBtnModel>& button) {
    if (_selected != nullptr && _selected != button)
        _selected->SetSelected(false);
    _privateBtnList.Select(nullptr);
    // Must come before the dot is redrawn, or the dot for a new activity would remain until the
    // next mark refresh.
    Zarn::ActivityManager::MarkNewActivityViewed(button->actType, button->actId);
    RefreshModelMark(*button);
    button->SetSelected(true);
    _selected = button;
    _lastActType = button->actType;
    ShowTabPage("Activity_" + Zarn::ActivityTypeName(button->actType), nullptr);
}

void OA_Activity::CheckStale() {
    if (CheckStaleData()) {
        Refresh();
        // No scrolling here, so a timed rebuild does not move the list under the player's finger.
        ShowAct(_lastActType, false);
    }
    // Runs even when the list is unchanged, since a reward can become claimable in between.
    RefreshMark();
}

void OA_Activity::RefreshMark() {
    for (const auto& button : _privateBtnList.Items())
        RefreshModelMark(*button);
}

void OA_Activity::RefreshModelMark(ActivityBtnModel& button) {
    std::int32_t count = Zarn::ActivityManager::GetCanReceiveCount(button.actType);
    // Claimable rewards come before newness: 3 claimable shows the text for 3, none but a new
    // activity the text for 1, and none on a viewed activity the text for 0.
    if (count < 1)
        count = Zarn::ActivityManager::IsNewActivity(button.actType, button.actId) ? 1 : 0;
    std::string text = ActivityBtnModel::MarkText(count);
    // Stopping on equal text keeps the repeated check from broadcasting when nothing changed.
    if (text == button.MarkCnt())
        return;
    button.SetMarkCnt(std::move(text));
    if (Zarn::MarkMgr::Exist())
        Zarn::Messenger<std::vector<std::int32_t>>::Broadcast(
            "MSG_RefrehMarkItem",
            {static_cast<std::int32_t>(Zarn::ConstMark::OA), static_cast<std::int32_t>(Zarn::ConstMark::DailyOA)},
            Zarn::MessengerMode::DontRequireListener);
}

} // namespace ZarnGUI
