/*
 * Runs the page where the player picks one of two first-purchase planes. The model's Refresh
 * copies the pictures and the right to receive into properties, and the page calls it when it
 * comes up and on each profile update. A receive tap passes two checks and a confirmation before
 * the server is asked. While the page is up over the campaign map, map gestures are switched off,
 * and dismissal switches them on again.
 */
#include "game/store/first_purchase/pop_page_frist_purchase_page.h"

#include "game/core/base/messenger.h"
#include "game/data/profiles/game_etc_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/net/client.h"
#include "game/planes/progression/plane_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"
#include "game/world/map/camera/view_map_controller.h"

namespace ZarnGUI {

using namespace Zarn;

namespace {

// Only a choice of 1 gives the second plane; no argument, 0 or, say, 7 gives the first. The index
// therefore stays within the two codes used here.
std::string PlaneOf(const engine::ValueList& args) {
    const std::int32_t choice = args.Empty() ? 0 : args[0].ToInt32();
    return std::string(PlaneProfile::FirstPurchasePlaneCode[choice == 1 ? 1 : 0]);
}

/// Over the campaign map, the map's gestures are off while the page is up.
void SwitchMapFingers(bool ignore) {
    // Exist is tested first so that Inst is asked only when there is a controller.
    if (ViewMapController::Exist() && ViewMapController::Inst()->InMap())
        ViewMapController::IgnoreFinger(ignore);
}

} // namespace

PopPage_FristPurchasePageModel::PopPage_FristPurchasePageModel(AbstractPage* page) : AbstractModel(page) {}

void PopPage_FristPurchasePageModel::Refresh() {
    _privateFirstPictureProperty.SetValue(
        UIDataUtils::GetPlaneTexturePath(std::string(PlaneProfile::FirstPurchasePlaneCode[0])));
    _privateSecondPictureProperty.SetValue(
        UIDataUtils::GetPlaneTexturePath(std::string(PlaneProfile::FirstPurchasePlaneCode[1])));
    _privateCanReceiveProperty.SetValue(ProfileMgr::Get<PlaneProfile>()->CanReceiveFirstPurchaseReward());
}

void PopPage_FristPurchasePageModel::OnTapReceive(engine::ValueList args) {
    // The purchase check comes first, so a player with no qualifying purchase is told to make one
    // instead of hearing that the reward is taken.
    if (!ProfileMgr::GameEtcProfile()->IsBuyIAPAfterVersion160()) {
        TipsMgr::Inst()->Create("1stPaymentRewardTip", engine::Color::Clear());
        return;
    }
    // This is the value copied by the last Refresh, not a new question to the profile.
    if (!CanReceive()) {
        TipsMgr::Inst()->Create("1stPaymentRewardTaken", engine::Color::Clear());
        return;
    }
    const std::string plane = PlaneOf(args);
    const std::string message = LanguageManager::GetValue("Receive1stPaymentRewardConfirmMsg",
                                                          LanguageManager::GetValue("planeNameShort_" + plane));
    // The plane is captured by value because the handler runs after this function's locals are
    // gone. Nothing is sent unless Ok is pressed.
    DialogPage::Show("Tip", message, "", "Cancel", {}, "Ok", [this, plane] {
        Client::BlockedRequest("StoreLogic:ReceiveFirstPurchaseIAPReward", {engine::Value(plane)});
        OnTapClose();
    });
}

void PopPage_FristPurchasePageModel::OnTapDetails(engine::ValueList args) {
    // The variable keeps ownership of the parameters, and the page manager gets a plain pointer,
    // so it must live until the call returns.
    auto param = PageParam::Hash("planeCode", PlaneOf(args), "IsViewMode", true);
    PageMgr::ShowPopPage("PopPage_PlaneInfo", param.get());
}

void PopPage_FristPurchasePageModel::OnTapCharge() {
    PageHepler::ToStore(PageHepler::StoreType::Diamond);
    OnTapClose();
}

void PopPage_FristPurchasePage::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
}

void PopPage_FristPurchasePage::OnProfileUpdated() {
    Refresh();
}

void PopPage_FristPurchasePage::OnBringIn() {
    if (!StandardModel)
        return;
    // The language is read only when the page comes up; the Refresh that follows a profile update
    // does not touch it.
    StandardModel->_privateIsChineseProperty.SetValue(LanguageManager::IsChineseSimplified());
    Refresh();
    SwitchMapFingers(true);
}

void PopPage_FristPurchasePage::OnDismiss(bool destroyed) {
    // Needs no model, so the gestures come back even if the page had none to refresh.
    SwitchMapFingers(false);
    AbstractPage::OnDismiss(destroyed);
}

void PopPage_FristPurchasePage::Refresh() {
    if (StandardModel)
        StandardModel->Refresh();
}

} // namespace ZarnGUI
