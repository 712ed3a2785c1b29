/*
 * Runs the bulletin tab: a list of buttons, one of them selected, with the selected bulletin's
 * text and bottom bar. Refresh refills the list and restores the selection, Select makes a button
 * current, and RefreshContent draws the page by the bulletin's layout. OnTapButton branches on the
 * same layouts and states, so a change to one has to be matched in the other. _clicked and
 * _currentId both describe the selection and are set together.
 */
#include "game/activities/centre/oa_bulletin.h"

#include "game/activities/activity_manager.h"
#include "game/activities/centre/bulletin_cfg_data.h"
#include "game/activities/centre/bulletin_marks.h"

#include "engine/base/number_parse.h"
#include "engine/device/device_info.h"
#include "game/chests/chest_workflows.h"
#include "game/core/base/messenger.h"
#include "game/core/data/data_util.h"
#include "game/core/utils/utils.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/cfg_data_utils.h"
#include "game/net/server_config.h"
#include "game/store/res_helper.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/marks/mark_mgr.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"

namespace ZarnGUI {
namespace {

// Names the delayed redraw, so that a new one can replace one still waiting.
constexpr const char* kDelayedUpdate = "DelayedProfileUpdate";
// The delay between opening a promotion and redrawing the page, in seconds.
constexpr float kPromotionSeconds = 5.0f;

std::shared_ptr<Zarn::BulletinProfile> Bulletins() {
    return Zarn::ProfileMgr::Get<Zarn::BulletinProfile>();
}

std::shared_ptr<const Zarn::BulletinCfgItem> ItemOf(std::int32_t id) {
    return Zarn::CfgDataCollection::Get<Zarn::BulletinCfgData>()->GetBulletinCfgItem(id);
}

void OpenPromotion(const Zarn::BulletinCfgItem& bulletin) {
    engine::DeviceInfo::OpenUrl(Zarn::ServerConfig::GetPromotionUrl(bulletin.extra));
}

} // namespace

void OA_Bulletin::OnBringIn() {
    Refresh();
    // The flag keeps OnSelect from being added twice when the page is brought in again without a
    // dismissal between.
    if (!_subscribed) {
        _subscribed = true;
        _privateBtnList.OnItemSelect.Add({this, &OA_Bulletin::OnSelect});
    }
    if (_clicked == nullptr) {
        if (const auto first = _privateBtnList.GetItem(0))
            Select(first);
    }
    Zarn::Messenger<>::AddListener("UserProfileUpdate", {this, &OA_Bulletin::OnUserProfileUpdate});
    Zarn::Messenger<>::AddListener("OAMarkUpdate", {this, &OA_Bulletin::RefreshMark});
}

void OA_Bulletin::OnDismiss(bool destroyed) {
    // Undoes OnBringIn with the same object and method pairs, so a dismissed page no longer reacts
    // to taps or messages.
    if (_subscribed) {
        _subscribed = false;
        _privateBtnList.OnItemSelect.Remove({this, &OA_Bulletin::OnSelect});
    }
    Zarn::Messenger<>::RemoveListener("UserProfileUpdate", {this, &OA_Bulletin::OnUserProfileUpdate});
    Zarn::Messenger<>::RemoveListener("OAMarkUpdate", {this, &OA_Bulletin::RefreshMark});
    AbstractPage::OnDismiss(destroyed);
}

void OA_Bulletin::Refresh() {
    int index = 0;
    for (const auto& bulletin : Bulletins()->GetAllNeedDisplayBulletin()) {
        const auto button = Zarn::UIBindingHelper::GetItem(index++, _privateBtnList);
        button->actType = Zarn::ActivityType::End;
        button->actId = bulletin->id;
        button->SetTitle(Zarn::LanguageManager::GetValue("ActTitle_" + bulletin->tag));
        button->SetTheme(Zarn::LanguageManager::GetValue("ActTheme_" + bulletin->tag));
        // Cleared on every button first; Select sets the one flag again once the whole list is
        // filled.
        button->SetSelected(false);
        RefreshModelMark(*button);
    }
    // By now index is the number of bulletins listed, so buttons left from a longer list go: after
    // 5 bulletins, a list of 3 drops those at 3 and 4.
    PageHepler::RemoveMoreoutItem(index, &_privateBtnList);
    _privateHasBulletinsProperty.SetValue(index > 0);
    // The list may have shifted: the bulletin shown stays the one selected, or the first one when
    // it is no longer listed, so that what is shown is what a tap collects.
    std::shared_ptr<ActivityBtnModel> shown;
    for (const auto& button : _privateBtnList.Items()) {
        if (button->actId == _currentId) {
            shown = button;
            break;
        }
    }
    if (shown == nullptr)
        shown = _privateBtnList.GetItem(0);
    // Dropped before Select, because the old button may now carry another bulletin or have left
    // the list.
    _clicked = nullptr;
    if (shown != nullptr)
        Select(shown);
    else {
        // 0 stands for no bulletin, and the hidden bar leaves no button to tap.
        _currentId = 0;
        _privateShowBotBarProperty.SetValue(false);
    }
}

void OA_Bulletin::OnSelect(std::shared_ptr<Zarn::ItemContext> item) {
    // A null item or one of another kind gives null here and is ignored.
    const auto button = std::dynamic_pointer_cast<ActivityBtnModel>(item);
    if (button != nullptr)
        Select(button);
}

void OA_Bulletin::Select(const std::shared_ptr<ActivityBtnModel>& button) {
    // The list's own selection is cleared; which bulletin is shown is kept in the buttons' flags,
    // _clicked and _currentId.
    _privateBtnList.Select(nullptr);
    // Marked before the dot is worked out, so the dot already takes the viewing into account.
    Zarn::ActivityManager::MarkBulletinViewed(button->actId);
    RefreshModelMark(*button);
    _currentId = button->actId;
    button->SetSelected(true);
    // The comparison matters when the same button is selected again: without it the flag just set
    // would be cleared.
    if (_clicked != nullptr && _clicked != button)
        _clicked->SetSelected(false);
    _clicked = button;
    RefreshContent();
}

// Serves the profile message and the delayed call of OnTapButton. It redraws the content and the
// dots but not the list, so a bulletin whose hiding time has run out stays until the next Refresh.
void OA_Bulletin::OnUserProfileUpdate() {
    RefreshContent();
    RefreshMark();
}

void OA_Bulletin::RefreshMark() {
    for (const auto& button : _privateBtnList.Items())
        RefreshModelMark(*button);
}

void OA_Bulletin::RefreshModelMark(ActivityBtnModel& button) {
    const auto bulletin = ItemOf(button.actId);
    // The dot says "1" or nothing, as a button stands for a single bulletin; an id no longer in
    // the table has no dot.
    std::string text = bulletin != nullptr && Zarn::BulletinMarks::IsOn(*bulletin) ? "1" : "";
    if (text == button.MarkCnt())
        return;
    // Stored before the broadcast, so a listener that leads back here finds the text unchanged and
    // the chain ends.
    button.SetMarkCnt(std::move(text));
    if (Zarn::MarkMgr::Exist())
        Zarn::Messenger<std::vector<std::int32_t>>::Broadcast(
            "MSG_RefrehMarkItem",
            {static_cast<std::int32_t>(Zarn::ConstMark::Notice), static_cast<std::int32_t>(Zarn::ConstMark::DailyOA)},
            Zarn::MessengerMode::DontRequireListener);
}

// Serves "Reward", and "BindAccount" once no binding is needed. The button and the received sign
// exclude each other, while the reward stays visible in both states.
void OA_Bulletin::ShowRewardPart(bool confirmed) {
    _privateBtnTxtProperty.SetValue(Zarn::LanguageManager::GetValue("OABulletinCollect"));
    _privateShowButtonProperty.SetValue(!confirmed);
    _privateShowBtnReceivedProperty.SetValue(confirmed);
    _privateShowRwdProperty.SetValue(true);
}

void OA_Bulletin::RefreshContent() {
    if (_clicked == nullptr || _clicked->actId <= 0)
        return;
    const auto bulletin = ItemOf(_clicked->actId);
    if (bulletin == nullptr)
        return;
    const bool confirmed = Bulletins()->IsBulletinChecked(bulletin->id);
    _privateHeadProperty.SetValue(Zarn::LanguageManager::GetValue("ActHead_" + bulletin->tag));
    _privateMessageProperty.SetValue(Zarn::LanguageManager::GetValue("ActSubHead_" + bulletin->tag));
    const std::string& layout = bulletin->layout;
    // The properties keep what the bulletin shown before put there, so each branch that shows the
    // bar must set the button, its text, the reward and the received sign.
    if (layout == "Reward") {
        _privateShowBotBarProperty.SetValue(true);
        DisplayReward(bulletin->reward);
        ShowRewardPart(confirmed);
    } else if (layout == "Promotion") {
        _privateShowBotBarProperty.SetValue(true);
        _privateShowButtonProperty.SetValue(true);
        _privateBtnTxtProperty.SetValue(Zarn::LanguageManager::GetValue("FreeDownload"));
        _privateShowRwdProperty.SetValue(false);
        _privateShowBtnReceivedProperty.SetValue(false);
    } else if (layout == "Promotion2") {
        // This layout passes through three states: "FreeDownload" until the promotion was opened,
        // "OABulletinCollect" until the bulletin is confirmed, then "FreeDownload" again with the
        // reward hidden.
        _privateShowBotBarProperty.SetValue(true);
        _privateShowButtonProperty.SetValue(true);
        _privateShowBtnReceivedProperty.SetValue(false);
        if (!confirmed)
            DisplayReward(bulletin->reward);
        _privateShowRwdProperty.SetValue(!confirmed);
        const bool opened = Zarn::ProfileMgr::LocalUserProfile()->IsCheckedRedirectToStoreBulletin(bulletin->id);
        _privateBtnTxtProperty.SetValue(
            Zarn::LanguageManager::GetValue(!confirmed && opened ? "OABulletinCollect" : "FreeDownload"));
    } else if (layout == "BindAccount") {
        _privateShowBotBarProperty.SetValue(true);
        DisplayReward(bulletin->reward);
        // Binding comes before confirmation: while it is needed the button offers it, even for a
        // confirmed bulletin.
        if (Zarn::Utils::NeedBindAccount()) {
            _privateShowButtonProperty.SetValue(true);
            _privateBtnTxtProperty.SetValue(Zarn::LanguageManager::GetValue("JustBinding"));
            _privateShowRwdProperty.SetValue(true);
            _privateShowBtnReceivedProperty.SetValue(false);
        } else {
            ShowRewardPart(confirmed);
        }
    } else {
        // With the bar hidden, the values of its parts may stay from the bulletin before.
        _privateShowBotBarProperty.SetValue(false);
    }
}

void OA_Bulletin::DisplayReward(const std::string& reward) {
    // "R-gold:500" splits into "R-gold" and "500", and the first part again into "R" and "gold",
    // which gives the resource gold and the amount 500. A reward without an amount part leaves the
    // display as it was.
    const std::vector<std::string> parts = Zarn::DataUtil::ParseStringList(reward, ':');
    if (parts.size() < 2)
        return;
    // An amount that is no number shows as 0.
    _privateRwdValProperty.SetValue(engine::NumberParse::TryParseInt32(parts[1]).value_or(0));
    const std::vector<std::string> kind = Zarn::DataUtil::ParseStringList(parts[0], '-');
    // A first part without "-" has no resource of its own and counts as gold.
    const std::string resource = kind.size() > 1 ? Zarn::ResHelper::UnifyResId(kind[1]) : std::string("gold");
    const std::int32_t chest = Zarn::CfgDataUtils::ExtractChestId(parts[0]);
    // A chest shows the chest it is, not a resource of that name.
    _privateIconProperty.SetValue(chest > 0 ? Zarn::UIDataUtils::GetChestIcon(chest)
                                            : Zarn::UIDataUtils::GetCostSprite(resource, false));
    _privateRwdNameProperty.SetValue(chest > 0 ? Zarn::LocalizeUtils::GetChestName(chest)
                                               : Zarn::LocalizeUtils::GetCostTypeName(resource));
}

void PageHepler::Workflow_CheckBulletinReward(std::int32_t bulletinId) {
    const auto bulletin = ItemOf(bulletinId);
    if (bulletin == nullptr)
        return;
    const std::int32_t chest = Zarn::CfgDataUtils::ExtractChestId(bulletin->reward);
    // Confirming is handed to the chest workflow as a callback instead of being done here. It
    // captures just the id and looks the record up when it runs, so it depends on neither the page
    // nor the table item.
    Zarn::ChestWorkflows::Workflow_OpenChestReward(chest, [bulletinId] { Bulletins()->CheckBulletin(bulletinId); }, {});
}

// The test stands before the workflow because CheckBulletin's own comes too late to keep the chest
// from being opened again.
void OA_Bulletin::Claim(std::int32_t id) {
    if (!Bulletins()->IsBulletinChecked(id))
        PageHepler::Workflow_CheckBulletinReward(id);
}

void OA_Bulletin::OnTapButton() {
    const auto bulletin = ItemOf(_currentId);
    if (bulletin == nullptr)
        return;
    // The state is read at the tap and not taken from the button's text, which may lag behind it.
    const bool confirmed = Bulletins()->IsBulletinChecked(bulletin->id);
    const std::string& layout = bulletin->layout;
    if (layout == "Reward") {
        Claim(bulletin->id);
    } else if (layout == "Promotion") {
        OpenPromotion(*bulletin);
    } else if (layout == "Promotion2") {
        const auto local = Zarn::ProfileMgr::LocalUserProfile();
        if (confirmed) {
            OpenPromotion(*bulletin);
        } else if (local->IsCheckedRedirectToStoreBulletin(bulletin->id)) {
            Claim(bulletin->id);
        } else {
            // Recorded before the link is opened, so the next tap takes the collecting branch
            // above.
            local->AddCheckedRedirectToStoreBulletin(bulletin->id);
            CancelInvoke(kDelayedUpdate);
            // Until this redraw the button still reads "FreeDownload", though a tap in those 5
            // seconds already collects. Cancelling first keeps a single redraw waiting.
            Invoke(kDelayedUpdate, kPromotionSeconds, [this] { OnUserProfileUpdate(); });
            OpenPromotion(*bulletin);
        }
    } else if (layout == "BindAccount") {
        // The same order as in RefreshContent: binding first, and the reward can be claimed once
        // it is no longer needed.
        if (Zarn::Utils::NeedBindAccount())
            PageMgr::ShowPopPage("PopPage_AccountBinding");
        else
            Claim(bulletin->id);
    }
}

} // namespace ZarnGUI
