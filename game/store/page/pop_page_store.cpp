/*
 * Decides which store tab opens and passes profile changes on to the model. Bringing the page in
 * and refreshing it both stop at the lock check; past it, a tab number and a section go to
 * `SetPageIndex`. A return takes both from the model and a fresh opening takes them from the page
 * parameter. When neither names a tab, the marks are asked in a fixed order.
 */
#include "game/store/page/pop_page_store.h"
#include "game/store/market/market_profile.h"
#include "game/ui/pages/marks/mark_mgr.h"

#include "game/audio/units_audio_helper.h"
#include "game/core/base/messenger.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/hangar/carousel/han.h"
#include "game/store/festival/iap_festival_gift_cfg_data.h"
#include "game/store/records/iap_record_profile.h"
#include "game/ui/pages/marks/mark_storage.h"

namespace ZarnGUI {

using namespace Zarn;

void PopPage_Store::SaveShowPlaneCode(const std::string& planeCode) {
    SGData::Put("@ShowPlaneCode", engine::Value(planeCode));
    // The plane code is saved either way; the mark storage is told only if it already exists.
    if (MarkStorage::Exist())
        MarkStorage::Inst()->MultipleUseSet(planeCode);
}

void PopPage_Store::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
    if (StandardModel)
        StandardModel->Init();
}

void PopPage_Store::OnProfileUpdated() {
    RefreshIAPChestButton();
    RefreshEconomy();
}

void PopPage_Store::OnBringIn() {
    PopPage_StoreModel* model = StandardModel.get();
    if (model == nullptr)
        return;
    UnitsAudioHelper::SetGarageEnvVolumeScale(0.0F);
    // Comes before the lock check, so the currency bar is refreshed in a locked store too.
    model->RefreshEconomy();
    if (model->IsShopLock())
        return;
    OnRefresh();
    if (Han::Exist())
        Han::Inst()->Active3DCamera(false);
}

void PopPage_Store::OnRefresh() {
    PopPage_StoreModel* model = StandardModel.get();
    if (model == nullptr || model->IsShopLock())
        return;
    model->RefreshIAPChestButton();
    const std::int32_t index = JumpToSubPage();
    const std::int32_t section = IsReturning ? model->toPage : Param.TryPopGet<std::int32_t>("To", -1);
    model->SetPageIndex(index, section);
}

void PopPage_Store::OnDismiss(bool destroyed) {
    AbstractPage::OnDismiss(destroyed);
}

std::int32_t PopPage_Store::JumpToSubPage() {
    const std::int32_t current = StandardModel ? StandardModel->Index() : 0;
    // 0 stands for no tab: on a return the marks below are consulted only if the model holds no
    // tab yet.
    const std::int32_t asked = IsReturning ? current : Param.TryPopGet<std::int32_t>("Index", 0);
    if (asked != 0)
        return asked;
    // The first match wins: with both a free market entry and a free festival gift waiting, tab 1
    // opens and the gift mark is not told of a visit.
    if (ProfileMgr::Get<MarketProfile>()->DiscountStore_MarkCnt() > 0)
        return 1;
    if (CfgDataCollection::GetTextCfg<IAPFestivalGiftCfgData>()->FreeAndCanReceive()) {
        Messenger<>::Broadcast("MSG_GiftStoreMarkClick");
        return 2;
    }
    if (ProfileMgr::Get<IAPRecordProfile>()->SeniorStore_MarkCnt() > 0)
        return 3;
    // Asking with true does not record the offers as looked at. The message does that: a listening
    // `Mark_StoreGift` answers it by calling the same function with false.
    if (MarkMgr::StoreGiftMark(true)) {
        Messenger<>::Broadcast("MSG_GiftStoreMarkClick", MessengerMode::DontRequireListener);
        return 2;
    }
    // With no mark lit the current tab stays; an index below 1 falls back to the discount tab.
    return current >= 1 ? current : 1;
}

void PopPage_Store::RefreshIAPChestButton() {
    if (StandardModel)
        StandardModel->RefreshIAPChestButton();
}

void PopPage_Store::RefreshEconomy() {
    if (StandardModel)
        StandardModel->RefreshEconomy();
}

} // namespace ZarnGUI
