/*
 * Runs the development page of one character slot: it shows the held character beside a drawn but
 * undecided one, and sends the requests that draw, take, give up or lock. Opening reads the slot
 * from the page parameters, refreshes, then prices the draw. Refreshing reloads both records from
 * the profile and derives button state, texts and cards from them, on separate paths for slot 0
 * and the numbered slots. Apart from closing, the requests share the _requesting flag, so one
 * blocks the next. Reply handlers reach the page through a Ref and test it for null, since the
 * page may be gone.
 */
#include "game/planes/characters/pages/pop_page_plane_char_dev.h"

#include "engine/base/formatter.h"
#include "engine/tween/tweens.h"
#include "engine/tween/value_tween.h"
#include "game/audio/units_audio_helper.h"
#include "game/core/text/number_text.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/net/client.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/characters/character_info.h"
#include "game/planes/characters/pages/confirm_page_replace_plane_char.h"
#include "game/planes/characters/plane_character_cfg_data.h"
#include "game/planes/characters/plane_character_misc_cfg_data.h"
#include "game/planes/characters/plane_character_profile.h"
#include "game/planes/progression/tech_profile.h"
#include "game/platform/analytics/game_analysis.h"
#include "game/store/purchase_workflow.h"
#include "game/store/res_helper.h"
#include "game/tutorial/hangar/hangar_guider.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

#include <cmath>

namespace ZarnGUI {

using namespace Zarn;

namespace {

constexpr const char* kReplaceEffect = "UIEfx_tihuanBanner";
constexpr const char* kReplaceSound = "equipStrengthen";
constexpr float kHighlightLow = 0.3f;
constexpr float kHighlightSeconds = 0.5f;

// kNoResult means no drawn character is waiting. kTakeOrGiveUp offers both choices, while
// kTakeOnly marks the first result of a numbered slot, which OnTapGiveup refuses. kClosed is slot
// 0 without a record.
enum ButtonState : std::int32_t { kNoResult = 0, kTakeOrGiveUp = 1, kTakeOnly = 2, kClosed = 3 };
/// What the slot's card heads: the character in the slot, the drawn one, or the one the closed
/// signature slot will hold once it opens.
enum CardHeading : std::int32_t { kInTheSlot = 0, kDrawn = 1, kOnceOpen = 2 };
// The value is the present state and not the action: a tap on kUnlocked asks to lock, a tap on
// kLockedState asks to unlock, and kNoLock makes OnTapLock ignore the card.
enum LockState : std::int32_t { kNoLock = 0, kUnlocked = 1, kLockedState = 2 };
enum Contrast : std::int32_t { kNoContrast = 0, kHigher = 1, kLower = 2, kEqual = 3 };

std::shared_ptr<PlaneCharacterProfile> Chars() {
    return ProfileMgr::Get<PlaneCharacterProfile>();
}

void Tip(const std::string& key) {
    TipsMgr::Inst()->Create(key, engine::Color::White());
}

// Takes a fraction of one, so 0.25 is passed on as 25.
std::string Percent(float share) {
    return NumberText::Percent(share * 100.0f);
}

} // namespace

// The two cards are fetched once and keep their roles: entry 0 is the character in the slot, entry
// 1 the drawn one. Later refreshes only refill, show or hide them, so both pointers must be set
// before the first Refresh.
void PopPage_PlaneCharDev::OnCreate() {
    CurCharItem = UIBindingHelper::GetItem(0, _privateCharItemList);
    CurCharItem->SetItemPosition(kInTheSlot);
    CurCharItem->SetAlphaChange(0.0f);
    NewCharItem = UIBindingHelper::GetItem(1, _privateCharItemList);
    NewCharItem->SetItemPosition(kDrawn);
    NewCharItem->SetAlphaChange(1.0f);
    NewCharItem->SetParticleId(kReplaceEffect);
    // The tween below never ends, so it holds the card weakly. A shared pointer in its callback
    // would keep the card alive for as long as the tween runs.
    const std::weak_ptr<PlaneCharDevItem> pending = NewCharItem;
    // Alpha falls from 1.0 to 0.3 in half a second and climbs back in the next, so one full pulse
    // takes a second.
    engine::Tweens::Between(1.0f, kHighlightLow, kHighlightSeconds, [pending](float value) {
        if (auto item = pending.lock())
            item->SetAlphaChange(value);
    })->SetLoops(engine::Tween::kInfiniteLoops, engine::LoopMode::Yoyo);
    _privateCharItemList.OnItemSelect.Add({this, &PopPage_PlaneCharDev::OnTapLock});
}

// The order matters here: the slot and plane are read first, Refresh then loads the records for
// them, the lock state in the record settles the price, and the affordability flags come last.
void PopPage_PlaneCharDev::OnBringIn() {
    SloatId = Param.TryGet<std::int32_t>("SloatId", 0);
    CurPlaneCode = Param.TryGet<std::string>("CurPlaneCode", "");
    CurPlaneCat = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneCategory(CurPlaneCode);
    if (SloatId == 0) {
        _privateTitleProperty.SetValue(LanguageManager::GetValue("ExclusiveAttribute"));
    } else {
        // Chinese sets the number directly against the word, while other languages put a space
        // before it.
        const std::string gap = LanguageManager::IsChinese() ? "" : " ";
        _privateTitleProperty.SetValue(LanguageManager::GetValue("SubAttribute") + gap + std::to_string(SloatId));
    }
    // RefreshExclusive turns this on but nothing in a refresh turns it off, so each opening starts
    // with it hidden.
    _privateShowTechProgerssProperty.SetValue(false);
    _costs = PlaneCharacterMiscCfgData::GetDevPlaneCharRequireResList(CurPlaneCode);
    Refresh();
    // A locked character in a numbered slot adds the lock costs to the price of a draw. Slot 0
    // never adds them. CharacterInfo is the record that Refresh has just loaded.
    if (CharacterInfo && CharacterInfo->Locked && SloatId != 0) {
        const auto extra = PlaneCharacterMiscCfgData::GetLockPlaneCharRequireResList(CurPlaneCode);
        _costs.insert(_costs.end(), extra.begin(), extra.end());
    } else {
        _privateDiamondRequireProperty.SetValue(0);
    }
    _privateCoinRequireProperty.SetValue(0);
    _privateChipRequireProperty.SetValue(0);
    for (const ResCost& cost : _costs) {
        const std::string id = ResHelper::UnifyResId(cost.CostType);
        if (id == "T1")
            _privateChipRequireProperty.SetValue(cost.CostValue);
        else if (id == "gold")
            _privateCoinRequireProperty.SetValue(cost.CostValue);
        else if (id == "diamond")
            _privateDiamondRequireProperty.SetValue(cost.CostValue);
    }
    // Refresh has already made this check, but with the amounts from before the loop, so it is
    // repeated for the new price.
    RefreshEnough();
}

void PopPage_PlaneCharDev::OnFinishBringIn() {
    AbstractPage::OnFinishBringIn();
    // Opening the page is itself the tutorial step. Exist is tested first so that Inst is called
    // only when there is a guide, and the step is completed only if it is the current one.
    if (Zarn::HangarGuider::Exist() && Zarn::HangarGuider::Inst()->CurStateIs(Zarn::TutorialStep::ShowPlaneChar_02))
        Zarn::HangarGuider::Inst()->CompleteCurrentState();
}

// The flags are stored, not worked out when read, so this has to run after a price property
// changes. A development counts as affordable only when all three resources suffice.
void PopPage_PlaneCharDev::RefreshEnough() {
    _privateCoinEnoughProperty.SetValue(ResHelper::IsResEnough("gold", CoinRequire(), false));
    _privateChipEnoughProperty.SetValue(ResHelper::IsResEnough("T1", ChipRequire(), false));
    _privateDiamondEnoughProperty.SetValue(ResHelper::IsResEnough("diamond", DiamondRequire(), false));
    _privateAffordsDevelopmentProperty.SetValue(CoinEnough() && ChipEnough() && DiamondEnough());
}

// Rebuilds the page from the profile, and is called again after each successful draw, replacement
// or give-up. It does not touch the price, which OnBringIn and OnTapLock set.
void PopPage_PlaneCharDev::Refresh() {
    if (SloatId == 0)
        RefreshExclusive();
    else
        RefreshSubSlot();
    _privateCanReplaceProperty.SetValue(HasPending());
    // This must follow the slot's own refresh, because FillItem clears the comparison each time it
    // fills a card.
    NewCharItem->SetContrast2Other(kNoContrast);
    if (CharacterInfo && HasPending() && CharacterInfo->CharFullTypeId != PlaneCharacterProfile::NoneType) {
        const auto current = CharacterInfo->PlaneCharacter();
        const auto drawn = NewCharacterInfo->PlaneCharacter();
        // Levels are compared only between characters of the same type. A held level 3 against a
        // drawn level 5 gives kHigher, 5 against 5 gives kEqual, and different types keep
        // kNoContrast.
        if (current && drawn && current->CharTypeId == drawn->CharTypeId) {
            const std::int32_t was = CharacterInfo->CharLevel;
            const std::int32_t now = NewCharacterInfo->CharLevel;
            NewCharItem->SetContrast2Other(now > was ? kHigher : now < was ? kLower : kEqual);
        }
    }
    // A record alone does not mean a character: an open but empty slot has one with NoneType. Slot
    // 0 gets the "again" wording in either case.
    const bool holdsOne = CharacterInfo && CharacterInfo->CharFullTypeId != PlaneCharacterProfile::NoneType;
    _privateResearchBtnTextProperty.SetValue(
        LanguageManager::GetValue(holdsOne || SloatId == 0 ? "ResearchAgain" : "Research"));
    RefreshEnough();
}

// For slot 0 a null record means that the slot is still closed. The page then previews the plane's
// own character and shows the requirement with the technology progress towards it.
void PopPage_PlaneCharDev::RefreshExclusive() {
    CharacterInfo = Chars()->GetPlaneSloatChar(CurPlaneCode, 0);
    NewCharacterInfo = Chars()->GetPlaneNewSloatChar(CurPlaneCode, 0);
    CurCharItem->SetLockBtnState(kNoLock);
    // The card looks locked but has no lock button, and OnTapLock ignores such a card, so this
    // lock cannot be changed by a tap.
    CurCharItem->SetLocked(true);
    _privateCanDevelopmentProperty.SetValue(CharacterInfo != nullptr);
    // A closed slot is shown in one state: the character it will hold and what opens it, with
    // no price and no button of a development it cannot have yet.
    const bool closed = CharacterInfo == nullptr;
    CurCharItem->SetItemPosition(closed ? kOnceOpen : kInTheSlot);
    // Set before the cards are filled, because FillItem reads the button state to decide whether a
    // card can be replaced. A waiting result takes precedence over the closed state.
    _privateBtnStateProperty.SetValue(HasPending() ? kTakeOrGiveUp : closed ? kClosed : kNoResult);
    if (CharacterInfo && CharacterInfo->CharFullTypeId != PlaneCharacterProfile::NoneType) {
        FillItem(*CurCharItem, CharacterInfo->PlaneCharacter().get(), CharacterInfo.get());
    } else {
        // With nothing drawn yet, the card falls back to the plane's exclusive character and its
        // default record, so it still shows a name and values.
        const auto own = CfgDataCollection::GetTextCfg<PlaneCharacterCfgData>()->GetPlaneExclusiveChar(CurPlaneCode);
        if (own)
            FillItem(*CurCharItem, own.get(), PlaneCharacterProfile::GetDefaultCharInfo(*own).get());
    }
    NewCharItem->SetActive(HasPending());
    if (HasPending()) {
        FillItem(*NewCharItem, NewCharacterInfo->PlaneCharacter().get(), NewCharacterInfo.get());
        _privateTipsProperty.SetValue(std::string());
    } else if (CanDevelopment()) {
        _privateTipsProperty.SetValue(LanguageManager::GetValue("ChangeAttributeTip"));
    } else {
        _privateTipsProperty.SetValue(ActivateRequirement());
        _privateShowTechProgerssProperty.SetValue(true);
        const float progress = ProfileMgr::TechProfile()->CaclTechProgress(CurPlaneCode);
        _privateTechProgressProperty.SetValue(progress);
        // The label is rounded to a whole percent while the progress property keeps the exact
        // fraction: 0.456 is labelled as 46 percent.
        _privateProgressLabelProperty.SetValue(NumberText::Percent(std::round(progress * 100.0f)));
    }
    _privateShowBtnProperty.SetValue(false);
}

// For a numbered slot the record's SlotState separates an open but empty slot from one that holds
// a character. The button state is again settled before any card is filled.
void PopPage_PlaneCharDev::RefreshSubSlot() {
    CurCharItem->SetActive(true);
    CharacterInfo = Chars()->GetPlaneSloatChar(CurPlaneCode, SloatId);
    NewCharacterInfo = Chars()->GetPlaneNewSloatChar(CurPlaneCode, SloatId);
    CurCharItem->SetLockBtnState(kNoLock);
    CurCharItem->SetItemPosition(kInTheSlot);
    if (!CharacterInfo)
        return;
    const bool developed = CharacterInfo->SlotState == CharacterSlotState::Developmented;
    if (HasPending()) {
        // Only a developed slot has something to fall back on, so a first result can be taken but
        // not given up.
        _privateBtnStateProperty.SetValue(developed ? kTakeOrGiveUp : kTakeOnly);
    } else {
        _privateBtnStateProperty.SetValue(kNoResult);
        _privateCanDevelopmentProperty.SetValue(true);
        if (developed) {
            // The lock button appears only when the slot holds a character and no result is
            // waiting. The card gets its own copy of plane and slot because OnTapLock takes them
            // from the card.
            CurCharItem->SetLockBtnState(CharacterInfo->Locked ? kLockedState : kUnlocked);
            CurCharItem->CurPlaneCode = CurPlaneCode;
            CurCharItem->Sloat = SloatId;
        }
    }
    // Follows the button and not the record: while a result is waiting or the slot is empty the
    // button is kNoLock, so the card is drawn as unlocked. The tip chosen further down relies on
    // this value.
    CurCharItem->SetLocked(CurCharItem->LockBtnState() == kLockedState);
    if (developed)
        FillItem(*CurCharItem, CharacterInfo->PlaneCharacter().get(), CharacterInfo.get());
    else
        CurCharItem->SetDevelopmentedState(0);
    if (HasPending()) {
        _privateTipsProperty.SetValue(std::string());
        _privateShowBtnProperty.SetValue(false);
        NewCharItem->SetActive(true);
        FillItem(*NewCharItem, NewCharacterInfo->PlaneCharacter().get(), NewCharacterInfo.get());
        return;
    }
    NewCharItem->SetActive(false);
    _privateTipsProperty.SetValue(CurCharItem->Locked() ? LanguageManager::GetValue("LockResearchTip") : SubSlotHint());
    _privateShowBtnProperty.SetValue(true);
}

// Fills a card from a character's table row for its looks and from its record for level and
// values. The two are separate because the exclusive preview pairs a row with a default record.
void PopPage_PlaneCharDev::FillItem(PlaneCharDevItem& item, const PlaneCharacter* row,
                                    const Zarn::CharacterInfo* record) {
    // Without a row the card is only marked as empty. Its other properties keep their old values.
    if (row == nullptr) {
        item.SetDevelopmentedState(0);
        return;
    }
    item.SetCharIcon(UIDataUtils::GetPlaneCharIcon(row->CharTypeId));
    item.SetCharQualityBg(UIDataUtils::GetPlaneCharQualityBg(row->CharQuality));
    item.SetCharQualityIcon(UIDataUtils::GetPlaneCharQualityIcon(row->CharQuality));
    item.SetCharName(UIDataUtils::GetPlaneCharName(row->CharFullTypeId));
    const std::string format = UIDataUtils::GetPlaneCharAttrDes(row->CharFullTypeId);
    std::string first;
    std::string second;
    // Without a record both values stay empty strings and the level becomes 0.
    if (record != nullptr) {
        first = UIDataUtils::GetPlaneCharValue(row->CharQuality, record->GetValue01Value2UI());
        second = UIDataUtils::GetPlaneCharValue(row->CharQuality, record->GetValue02Value2UI());
    }
    // The row tells whether its description has one value or two, and the format receives just as
    // many.
    item.SetCharAttrDes(row->NeedDispTwoAttr2UI() ? engine::Format(format, first, second)
                                                  : engine::Format(format, first));
    item.SetLevel(record != nullptr ? record->CharLevel : 0);
    item.SetContrast2Other(kNoContrast);
    item.SetActive(true);
    item.SetDevelopmentedState(1);
    item.SetCanReplace(BtnState() == kTakeOrGiveUp || BtnState() == kTakeOnly);
}

std::string PopPage_PlaneCharDev::SubSlotHint() const {
    return LanguageManager::GetValue("GetRandomSubAttributeTip",
                                     UIDataUtils::GetPlaneCharSubSloatItemTips(CurPlaneCat));
}

std::string PopPage_PlaneCharDev::ActivateRequirement() const {
    return LanguageManager::GetValue(
        "ActivateRequirement", Percent(CfgDataCollection::GetMiscCfgData()->UnlockCharRequireTechProgressSloat0()));
}

void PopPage_PlaneCharDev::OnTapDevelopment() {
    if (!CanDevelopment()) {
        // Only slot 0 explains the refusal, since the technology requirement applies to that slot
        // alone.
        if (SloatId == 0)
            TipsMgr::Inst()->Create(
                "ActivateRequirement", engine::Color::White(),
                {Percent(CfgDataCollection::GetMiscCfgData()->UnlockCharRequireTechProgressSloat0())});
        return;
    }
    const auto misc = CfgDataCollection::GetTextCfg<PlaneCharacterMiscCfgData>();
    // A held character already at the maximum level for the plane's category asks for confirmation
    // before another draw. Any other case, including an empty slot, goes straight to the draw.
    if (CharacterInfo && CharacterInfo->CharFullTypeId != PlaneCharacterProfile::NoneType &&
        CharacterInfo->CharLevel == misc->GetPlaneCanGetCharMaxLevel(CurPlaneCat)) {
        const engine::Ref<PopPage_PlaneCharDev> self(this);
        ConfirmPage_ReplacePlaneChar::ShowWarnPage(LanguageManager::GetValue("UnableToReconnect"),
                                                   LanguageManager::GetValue("ResearchAgainConfirmMsg"), [self] {
                                                       if (PopPage_PlaneCharDev* page = self.Get())
                                                           page->StartDevelopment();
                                                   });
        return;
    }
    StartDevelopment();
}

void PopPage_PlaneCharDev::StartDevelopment() {
    // One development at a time: a second tap before the reply would draw twice.
    if (_requesting)
        return;
    // The price is taken from the properties on display, so the charge matches what the page
    // shows, including the diamonds that a lock adds.
    const std::vector<ResCost> price{{"gold", CoinRequire()}, {"T1", ChipRequire()}, {"diamond", DiamondRequire()}};
    const engine::Ref<PopPage_PlaneCharDev> self(this);
    // Plane and slot are copied because the reply may arrive after the page has closed, and the
    // analytics call still needs them.
    const std::string plane = CurPlaneCode;
    const std::int32_t slot = SloatId;
    PurchaseWorkflow::Inst().StartPurchase(price, PurchaseWorkflow::Action([self, plane, slot] {
                                               PopPage_PlaneCharDev* page = self.Get();
                                               // The flag goes up only when the purchase reaches
                                               // this action. A purchase that stops earlier leaves
                                               // the buttons usable.
                                               if (page != nullptr)
                                                   page->_requesting = true;
                                               AsyncRPCExtensions::OnRequestCompleted(
                                                   Client::BlockedRequest(Chars()->Development(plane, slot)),
                                                   [self, plane, slot](const JsonRPCResult& reply) {
                                                       PopPage_PlaneCharDev* page = self.Get();
                                                       // Cleared before the result is tested, so a failed
                                                       // request does not leave the page blocked.
                                                       if (page != nullptr)
                                                           page->_requesting = false;
                                                       if (!reply.Success())
                                                           return;
                                                       if (page != nullptr)
                                                           page->Refresh();
                                                       GameAnalysis::GA_PlaneCharacter(plane, slot, false);
                                                   });
                                           }));
}

namespace {

// A character as the question names it: its name and its level ("Gunner Lv. 4").
std::string NamedCharacter(const Zarn::CharacterInfo& record) {
    const auto row = record.PlaneCharacter();
    // A character without a table row gives an empty name, and the question is still shown.
    if (!row)
        return {};
    return UIDataUtils::GetPlaneCharName(row->CharFullTypeId) + " " +
           LanguageManager::GetValue("CharLevel", record.CharLevel);
}

// The replace question names the character in the slot and the one drawn to take its place.
std::string ReplaceQuestion(const Zarn::CharacterInfo& current, const Zarn::CharacterInfo& drawn) {
    return LanguageManager::GetValue("ReplaceCharacterConfirmMsg", NamedCharacter(current), NamedCharacter(drawn));
}

} // namespace

void PopPage_PlaneCharDev::OnTapReplace() {
    if ((BtnState() != kTakeOrGiveUp && BtnState() != kTakeOnly) || !HasPending())
        return;
    CurCharItem->SetPaticleVisible(false);
    // Only a slot that already holds a character asks first, since taking the result overwrites
    // it. A first result has nothing to lose and is taken at once.
    if (CharacterInfo && CharacterInfo->SlotState == CharacterSlotState::Developmented) {
        const engine::Ref<PopPage_PlaneCharDev> self(this);
        ConfirmPage_ReplacePlaneChar::ShowWarnPage(LanguageManager::GetValue("ReplaceAttribute"),
                                                   ReplaceQuestion(*CharacterInfo, *NewCharacterInfo), [self] {
                                                       if (PopPage_PlaneCharDev* page = self.Get())
                                                           page->Replace(true);
                                                   });
        return;
    }
    Replace(false);
}

// The flag says whether the player went through the question, and only then does a success show
// the tip. The refresh and the sound follow a success in both cases.
void PopPage_PlaneCharDev::Replace(bool confirmed) {
    if (_requesting)
        return;
    _requesting = true;
    const engine::Ref<PopPage_PlaneCharDev> self(this);
    AsyncRPCExtensions::OnRequestCompleted(
        Client::BlockedRequest(PlaneCharacterProfile::Replace(CurPlaneCode, SloatId)),
        [self, confirmed](const JsonRPCResult& reply) {
            PopPage_PlaneCharDev* page = self.Get();
            if (page != nullptr)
                page->_requesting = false;
            if (!reply.Success() || page == nullptr)
                return;
            if (confirmed)
                Tip("ReplaceAttributeSuccessfulTip");
            page->Refresh();
            page->CurCharItem->SetPaticleVisible(true);
            UnitsAudioHelper::PlayeUIClip(kReplaceSound);
        });
}

void PopPage_PlaneCharDev::OnTapGiveup() {
    if (BtnState() != kTakeOrGiveUp || _requesting)
        return;
    // The profile may return no request to send. The flag is raised only after that test, because
    // without a request no reply would ever lower it.
    const auto request = Chars()->Giveup(CurPlaneCode, SloatId);
    if (!request)
        return;
    _requesting = true;
    const engine::Ref<PopPage_PlaneCharDev> self(this);
    AsyncRPCExtensions::OnRequestCompleted(Client::BlockedRequest(*request), [self](const JsonRPCResult& reply) {
        PopPage_PlaneCharDev* page = self.Get();
        if (page == nullptr)
            return;
        page->_requesting = false;
        if (reply.Success())
            page->Refresh();
    });
}

void PopPage_PlaneCharDev::OnTapShowSubSloatChars() {
    auto param = PageParam::Hash("planeCode", CurPlaneCode);
    PageMgr::ShowPopPage("PopPage_PlaneCharMisc", param.get());
}

// Closing settles a waiting result in one of three ways. With none, the page just hides. A first
// result is saved, and the page hides once that succeeds. A result that competes with a held
// character is given up, but only after the player confirms.
void PopPage_PlaneCharDev::OnTapClose() {
    if (!HasPending()) {
        Hide(true);
        return;
    }
    if (CharacterInfo && CharacterInfo->CharFullTypeId == PlaneCharacterProfile::NoneType) {
        // The first result of a slot is never lost: closing takes it.
        const engine::Ref<PopPage_PlaneCharDev> self(this);
        AsyncRPCExtensions::OnRequestSuccess(
            Client::BlockedRequest(PlaneCharacterProfile::Replace(CurPlaneCode, SloatId)),
            [self](const JsonRPCResult&) {
                if (PopPage_PlaneCharDev* page = self.Get())
                    page->Hide(true);
                Tip("AttributeSavedTip");
            });
        return;
    }
    const engine::Ref<PopPage_PlaneCharDev> self(this);
    ConfirmPage_ReplacePlaneChar::ShowWarnPage(
        LanguageManager::GetValue("UnableToReconnect"), LanguageManager::GetValue("GiveUpConfirmMsg"), [self] {
            PopPage_PlaneCharDev* page = self.Get();
            if (page == nullptr)
                return;
            // The page hides without waiting for the reply, so the handler is empty. Plane and
            // slot are read from the page while it is still known to exist.
            if (const auto request = Chars()->Giveup(page->CurPlaneCode, page->SloatId))
                AsyncRPCExtensions::OnRequestCompleted(Client::BlockedRequest(*request), [](const JsonRPCResult&) {});
            page->Hide(true);
        });
}

void PopPage_PlaneCharDev::OnTapLock(std::shared_ptr<Zarn::ItemContext> selected) {
    // The list serves as a source of taps and keeps no selection, so the entry is dropped even
    // when the handler returns early.
    _privateCharItemList.SelectedItem.reset();
    const auto item = std::dynamic_pointer_cast<PlaneCharDevItem>(selected);
    if (!item || item->LockBtnState() == kNoLock || _requesting)
        return;
    _requesting = true;
    const engine::Ref<PopPage_PlaneCharDev> self(this);
    // The request carries the opposite of the present state: kUnlocked sends true, kLockedState
    // sends false.
    const bool lock = item->LockBtnState() == kUnlocked;
    AsyncRPCExtensions::OnRequestCompleted(
        Client::BlockedRequest(PlaneCharacterProfile::SetLocked(item->CurPlaneCode, item->Sloat, lock)),
        [self, item](const JsonRPCResult& reply) {
            PopPage_PlaneCharDev* page = self.Get();
            if (page == nullptr)
                return;
            page->_requesting = false;
            if (!reply.Success())
                return;
            // The new state is read back from the profile instead of being assumed from the
            // request, and a missing record counts as unlocked.
            const auto record = Chars()->GetPlaneSloatChar(item->CurPlaneCode, item->Sloat);
            const bool locked = record && record->Locked;
            item->SetLockBtnState(locked ? kLockedState : kUnlocked);
            item->SetLocked(locked);
            page->CharacterInfo = record;
            if (locked) {
                // The diamond price follows the lock without reopening the page: locking sets it
                // from the lock costs, or to 0 if they list no diamonds, and unlocking clears it.
                // Gold and chips do not change.
                std::int32_t diamonds = 0;
                for (const ResCost& cost :
                     PlaneCharacterMiscCfgData::GetLockPlaneCharRequireResList(item->CurPlaneCode))
                    if (ResHelper::UnifyResId(cost.CostType) == "diamond")
                        diamonds = cost.CostValue;
                page->_privateDiamondRequireProperty.SetValue(diamonds);
                page->_privateTipsProperty.SetValue(LanguageManager::GetValue("LockResearchTip"));
            } else {
                page->_privateDiamondRequireProperty.SetValue(0);
                page->_privateTipsProperty.SetValue(page->SubSlotHint());
            }
            // The diamond amount has just changed, so the stored affordability flags must be
            // worked out again.
            page->RefreshEnough();
        });
}

} // namespace ZarnGUI
