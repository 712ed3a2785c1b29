/*
 * Fills the store's privilege tab and keeps it current. The page leaves the data work to its
 * model, which turns table rows and purchase records into bound properties. The VIP rows are set
 * up once, on creation; later refreshes only update whether each can be afforded. Bringing the tab
 * in and a profile update both run the same refresh, which may also start a delayed scroll to
 * something claimable. A once-a-second watch, set up on bring-in, redraws the monthly cards when
 * an owned one becomes buyable again.
 */
#include "game/store/senior/store_senior.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/base/messenger.h"
#include "game/core/data/data_util.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/platform/store/platform_store.h"
#include "game/store/catalogue/iap_product_cfg_data.h"
#include "game/store/items/item_at.h"
#include "game/store/records/iap_record_profile.h"
#include "game/store/vip/vip_cfg_data.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/tips_mgr.h"
#include "game/ui/widgets/layout/scroll_rect_extend.h"

namespace ZarnGUI {

using namespace Zarn;

namespace {

// CancelInvoke finds the repeating call by this key, so starting and stopping the watch must both
// use it.
constexpr const char* kWatch = "CheckMontylyCardState";
constexpr std::int32_t kMonthlyCards = 2;
constexpr std::int32_t kWeeklyBoxes = 4;
constexpr std::array<std::int32_t, 2> kWatchedCards{200, 201};
constexpr float kScrollSeconds = 0.5F;

} // namespace

Store_SeniorModel::Store_SeniorModel(AbstractPage* page) : AbstractModel(page) {}

// Row i of the table goes to item i, so the tab keeps the table's order. Ids, badges and prices
// are written here and not again by RefreshVip.
void Store_SeniorModel::BuildVipList() {
    const auto& rows = CfgDataCollection::GetTextCfg<VipCfgData>()->GetAll();
    for (std::size_t i = 0; i < rows.size(); ++i)
        ItemAt(_privateVipList, static_cast<int>(i))->SetUp(rows[i]);
}

void Store_SeniorModel::RefreshVip() {
    for (int i = 0; i < _privateVipList.Count(); ++i)
        _privateVipList.GetItem(i)->RefreshMoney();
}

void Store_SeniorModel::RefreshMonthly() {
    for (std::int32_t position = 0; position < kMonthlyCards; ++position)
        ItemAt(_privateMonthlyCardList, position)->Refresh(position);
}

void Store_SeniorModel::RefreshWeekly() {
    for (std::int32_t position = 0; position < kWeeklyBoxes; ++position)
        ItemAt(_privateWeeklyGiftList, position)->Refresh(position);
}

// The box is the weekly gift at position 4, the fifth one, so the table must hold at least five;
// with four or fewer the properties keep what they had. Its status is read once and drives the
// price text, the status and the days left, so the three agree.
void Store_SeniorModel::RefreshBlueprintBox() {
    const auto catalogue = CfgDataCollection::GetTextCfg<IAPProductCfgData>();
    if (catalogue->Count(IAPType::WeeklyGift) <= kBpPosition)
        return;
    const auto package = catalogue->GetIAPProduct(IAPType::WeeklyGift, kBpPosition);
    const auto records = ProfileMgr::Get<IAPRecordProfile>();
    const IAPStatus status = records->WeeklyStatus(package->PrimaryKey);
    const auto misc = CfgDataCollection::GetMiscCfgData();
    _privateBPNameProperty.SetValue(LocalizeUtils::GetIAPName(package->PrimaryKey));
    // The price is shown only while the box can be bought; in the other states the same place
    // holds the claim hint.
    _privateBPPriceProperty.SetValue(status != IAPStatus::CanBuy ? ClaimHint("SupplyBoxTapTip")
                                                                 : PlatformStore::BuyText(*package));
    _privateBPStatusProperty.SetValue(static_cast<std::int32_t>(status));
    // front() needs at least one entry; for a package with none the icon stays as it was.
    if (!package->Res.empty()) {
        engine::Vector3 scale;
        engine::Vector3 angles;
        _privateBPIcon1Property.SetValue(UIDataUtils::GetIAPResIcon(&package->Res.front(), scale, angles));
    }
    const auto diamonds = package->GetIAPRes("R", "diamond");
    _privateBPAmt1Property.SetValue(diamonds ? diamonds->amount : 0);
    // Days left make sense only for a box already bought, so a buyable one gets an empty text.
    _privateBPLeftTimeProperty.SetValue(
        status == IAPStatus::CanBuy
            ? std::string()
            : LanguageManager::GetValue("LeftReceiveDays", records->WeeklyRemainsTimes(package->PrimaryKey)));
    _privateBPReduceTmProperty.SetValue(std::to_string(misc->N5()) + "%");
    _privateBPReceiveCntProperty.SetValue(misc->WeeklyBPGiftContentCnt());
    const auto parts = DataUtil::ParseStringList(misc->WeeklyBPGiftContent(), ':');
    // A short list gives empty texts instead of reading past its end: "1:2" sets the first two
    // counts to "1" and "2" and the last two to "".
    const auto part = [&](std::size_t i) { return i < parts.size() ? parts[i] : std::string(); };
    _privateBPSCntProperty.SetValue(part(0));
    _privateBPACntProperty.SetValue(part(1));
    _privateBPBCntProperty.SetValue(part(2));
    _privateBPCCntProperty.SetValue(part(3));
}

// One button does three things by the box's status: it claims a box that is ready, shows a tip if
// it was already claimed, and starts a purchase in the remaining case. The count check matches the
// one in RefreshBlueprintBox, so a box that is absent from the table cannot be tapped into a
// purchase.
void Store_SeniorModel::BPClick() {
    const auto records = ProfileMgr::Get<IAPRecordProfile>();
    const auto catalogue = CfgDataCollection::GetTextCfg<IAPProductCfgData>();
    if (catalogue->Count(IAPType::WeeklyGift) <= kBpPosition)
        return;
    const std::int32_t key = catalogue->GetIAPProduct(IAPType::WeeklyGift, kBpPosition)->PrimaryKey;
    if (records->WeeklyCardIsStatus(key, IAPStatus::CanReceive))
        IAPRecordProfile::ReceiveWeeklyGift(key);
    else if (records->WeeklyCardIsStatus(key, IAPStatus::AlreadyReceived))
        TipsMgr::Inst()->Create("MonthlyReceived", UIDataUtils::RED_TXT_COLOR);
    else
        PlatformStore::Buy(key);
}

void Store_Senior::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
    if (StandardModel)
        StandardModel->BuildVipList();
}

void Store_Senior::OnProfileUpdated() {
    Refresh();
}

// The reset to 1.0 comes after Refresh but does not undo its scroll: ScrollToClaim first waits for
// the end of the frame, so it moves on from this position later.
void Store_Senior::OnBringIn() {
    Refresh();
    StartMonthlyCardWatch();
    if (scroll)
        scroll->SetVerticalNormalizedPosition(1.0F);
}

void Store_Senior::OnDismiss(bool destroyed) {
    AbstractPage::OnDismiss(destroyed);
}

// Without a model nothing happens, the scroll included. Since profile updates come through here
// too, a marked claim can scroll an open tab again.
void Store_Senior::Refresh() {
    if (!StandardModel)
        return;
    StandardModel->RefreshVip();
    StandardModel->RefreshMonthly();
    StandardModel->RefreshBlueprintBox();
    StandardModel->RefreshWeekly();
    // A profile update may arrive after the store has closed round this tab: then there is
    // nothing to scroll.
    if (ProfileMgr::Get<IAPRecordProfile>()->SeniorStore_MarkCnt() > 0 && GetGameObject().IsActiveInHierarchy())
        StartRoutine(ScrollToClaim());
}

// Lists the cards that are owned at this moment, that is, whose status is not CanBuy. If 200 is
// owned and 201 can be bought, the list is {200} and only 200 is watched.
void Store_Senior::StartMonthlyCardWatch() {
    monthlyCardList.clear();
    const auto records = ProfileMgr::Get<IAPRecordProfile>();
    for (const std::int32_t key : kWatchedCards) {
        if (records->MonthlyStatus(key) != IAPStatus::CanBuy)
            monthlyCardList.push_back(key);
    }
    // Cancelled before it is started, so that bringing the tab in twice does not leave two watches
    // running; with no owned card none is started.
    CancelInvoke(kWatch);
    if (!monthlyCardList.empty())
        InvokeRepeating(kWatch, 0.0F, 1.0F, [this] { CheckMontylyCardState(); });
}

// A listed card was owned when the watch began, so CanBuy now means that it has run out. The first
// such card ends the watch and redraws both monthly rows.
void Store_Senior::CheckMontylyCardState() {
    const auto records = ProfileMgr::Get<IAPRecordProfile>();
    for (const std::int32_t key : monthlyCardList) {
        if (records->MonthlyStatus(key) == IAPStatus::CanBuy) {
            CancelInvoke(kWatch);
            if (StandardModel)
                StandardModel->RefreshMonthly();
            return;
        }
    }
}

// Picks one target in a fixed order: the child asked for by "To", then a claimable monthly card,
// then the first claimable weekly gift. If nothing is claimable it returns to the top.
engine::Routine Store_Senior::ScrollToClaim() {
    co_await engine::WaitForEndOfFrame{};
    // -1 stands for no requested child, so it is also the value that selects the automatic choice
    // below.
    const std::int32_t to = Param.TryPopGet<std::int32_t>("To", -1);
    if (!column || !scroll)
        co_return;
    // The range is checked while the index is still signed; a negative one cast to size_t would
    // become a huge index. The result is also null when the child has no RectTransform.
    const auto childAt = [this](std::int32_t index) -> engine::RectTransform* {
        if (index < 0 || index >= static_cast<std::int32_t>(column->GetTransform().ChildCount()))
            return nullptr;
        return column->GetTransform()
            .GetChild(static_cast<std::size_t>(index))
            .GetGameObject()
            .GetComponent<engine::RectTransform>();
    };
    const auto records = ProfileMgr::Get<IAPRecordProfile>();
    engine::RectTransform* target = nullptr;
    if (to != -1) {
        target = childAt(to);
    } else if (records->AnyMonthlyCardCanReceive()) {
        target = childAt(0);
    } else {
        const auto weekly = records->GetCanReceiveWeeklyPrimaryKey();
        if (weekly.empty()) {
            scroll->SetVerticalNormalizedPosition(1.0F);
            co_return;
        }
        // Only the first key counts: 206 leads to the blueprint panel, another key to the weekly
        // boxes in child 1.
        target = weekly.front() == Store_SeniorModel::BpIAPPrimaryKey ? bpPanel.Get() : childAt(1);
    }
    if (target == nullptr)
        co_return;
    // The scroll view is tested again because it may have gone during this wait.
    co_await engine::WaitForEndOfFrame{};
    if (scroll)
        ScrollRectExtend::Move2TargetTop(*scroll, *target, kScrollSeconds, offsetY, engine::Ease::Linear);
}

} // namespace ZarnGUI
