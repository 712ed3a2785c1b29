// The store's gift mark and the fight mark, and the gift state they share.
#include "game/store/marks/store_gift_marks.h"

#include "engine/base/number_parse.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_manager.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/store/festival/iap_festival_gift_cfg_data.h"
#include "game/store/festival_plane/festival_plane_iap_pack_data.h"
#include "game/store/giftbag/store_gift_bag.h"
#include "game/store/push_plane/push_plane_profile.h"
#include "game/ui/pages/marks/mark_mgr.h"
#include "game/ui/pages/marks/mark_storage.h"

namespace Zarn {

bool MarkMgr::StoreGiftMark(bool active) {
    MarkStorage* storage = MarkStorage::Inst();
    if (storage == nullptr)
        return false;
    bool festival = false;
    bool festivalPush = false;
    bool usualPush = false;
    bool newPlayer = false;
    const auto festivals = CfgDataCollection::GetTextCfg<IAPFestivalGiftCfgData>();
    if (festivals->IsFestival()) {
        if (const FestivalGift* gift = festivals->GetActiveFestivalGift()) {
            if (active)
                festival = storage->HaveFestivalGift(gift->id);
            else
                storage->CheckedFestivalGift(gift->id);
        }
    }
    const TimeManager* clock = TimeManager::Inst();
    const auto pack = CfgDataCollection::GetTextCfg<FestivalPlaneIapPackData>()->GetCurrentPushPack();
    if (pack && clock && pack->endTime > clock->ClientTrustyNowTime()) {
        const std::string product = std::to_string(pack->productId);
        if (active)
            festivalPush = storage->HaveFestivalPush(product);
        else
            storage->CheckedFestivalPush(product);
    }
    const auto push = ProfileMgr::Get<PushPlaneProfile>();
    push->UpdatePushPlaneStatus();
    if (push->HasPushPlane()) {
        if (active)
            usualPush = storage->HaveUsualPush(push->PushPlaneCode());
        else
            storage->CheckedUsualPush(push->PushPlaneCode());
    }
    // The account's first week: its creation time is a Unix time in seconds.
    if (const auto created = engine::NumberParse::TryParseDouble(UserProfile::Inst().CreateAt()); created && clock) {
        const double elapsed = clock->ServerTime() - *created;
        if (ZarnGUI::Store_GiftBag::NewPlayerGiftDuration - elapsed > 0) {
            if (!active)
                storage->CheckedNewPlayerGift(1);
            newPlayer = storage->HaveNewPlayerGift(1);
        } else if (storage->HaveNewPlayerGift(1)) {
            storage->CheckedNewPlayerGift(0);
        }
    }
    const int day = engine::DateTime::Now().DayOfYear();
    if (!active)
        storage->CheckedDailyStoreGift(day);
    const bool daily = storage->HaveDailyStoreGift(day);
    return festival || festivalPush || usualPush || newPlayer || daily;
}

} // namespace Zarn

namespace ZarnGUI {

namespace {

bool FreeGiftWaits() {
    return Zarn::CfgDataCollection::GetTextCfg<Zarn::IAPFestivalGiftCfgData>()->FreeAndCanReceive();
}

} // namespace

void Mark_StoreGift::AwakeMark() {
    id = static_cast<std::int32_t>(Zarn::ConstMark::GiftTab);
    ViewMark::AwakeMark();
}

void Mark_StoreGift::AddEventListener() {
    ViewMark::AddEventListener();
    Zarn::Messenger<>::AddListener("MSG_GiftStoreMarkClick", {this, &Mark_StoreGift::Record});
}

void Mark_StoreGift::RemoveEventListener() {
    ViewMark::RemoveEventListener();
    Zarn::Messenger<>::RemoveListener("MSG_GiftStoreMarkClick", {this, &Mark_StoreGift::Record});
}

void Mark_StoreGift::Refresh() {
    if (FreeGiftWaits()) {
        ActiveTip(1, Zarn::MarkStatus::Default);
        return;
    }
    ActiveTip(Zarn::MarkMgr::StoreGiftMark(true) ? 1 : 0, Zarn::MarkStatus::Green);
}

void Mark_StoreGift::Record() {
    const bool left = Zarn::MarkMgr::StoreGiftMark(false);
    if (FreeGiftWaits())
        ActiveTip(1, Zarn::MarkStatus::Default);
    else
        ActiveTip(left ? 1 : 0, Zarn::MarkStatus::Green);
}

namespace {

using Scope = Zarn::SGData::DataScope;

// Whether the last level-up of this run opened a battle mode and the mark has not been tapped
// since. Most levels are reached in battle, where the main page and its mark are gone, so the
// run's blackboard keeps what the mark would have shown; it is not saved, and a new run starts
// dark.
constexpr std::string_view kFightMarkLit = "Mark_MainFightLit";

bool OpensBattleMode(std::int32_t level) {
    return level == Zarn::GameFuncMgr::Pvp1Limit() || level == Zarn::GameFuncMgr::Pvp2Limit();
}

void NoteLevelUp(std::int32_t level) {
    Zarn::SGData::Put(kFightMarkLit, engine::Value(OpensBattleMode(level)), Scope::Game);
}

} // namespace

void Mark_MainFight::AddEventListener() {
    // Heard for the rest of the run, with or without a mark on screen; added before the
    // widget's own listener, so that the note is there when the widget shows it.
    static const bool noting = [] {
        Zarn::Messenger<std::int32_t>::AddListener("UserLevelUp", {&NoteLevelUp});
        return true;
    }();
    (void)noting;
    Zarn::Messenger<std::int32_t>::AddListener("UserLevelUp", {this, &Mark_MainFight::OnLevelUp});
}

void Mark_MainFight::RemoveEventListener() {
    Zarn::Messenger<std::int32_t>::RemoveListener("UserLevelUp", {this, &Mark_MainFight::OnLevelUp});
}

void Mark_MainFight::OnLevelUp(std::int32_t level) {
    ActiveTip(OpensBattleMode(level) ? 1 : 0, Zarn::MarkStatus::Default);
}

void Mark_MainFight::Refresh() {
    ActiveTip(Zarn::SGData::GetBool(kFightMarkLit, false, Scope::Game) ? 1 : 0, Zarn::MarkStatus::Default);
}

void Mark_MainFight::Record() {
    Zarn::SGData::Put(kFightMarkLit, engine::Value(false), Scope::Game);
    DeActiveTip();
}

} // namespace ZarnGUI
