/*
 * Runs the main page's rotating panel of offer and event cards, with one dot for each card on
 * show. The panel's Refresh decides which modes qualify, gives each a dot and a card model kept by
 * mode, and then settles the selection. A selection, whether from a dot, a swipe or the timer,
 * ends in OnDotItemSelect, which swaps the visible card and refills it. RefreshPerSec turns the
 * cards, ticks the selected card's countdown, and calls Refresh when that card reports that it is
 * over. Folding stops both the turning and the ticking.
 */
#include "game/season/tips/main_page_scroll_tip.h"

#include "engine/assets/template_instantiator.h"
#include "engine/input/gestures/gesture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/event_data.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/rect_transform.h"
#include "game/activities/activity_type.h"
#include "game/activities/recommend/activity_qw_recommend_wv6.h"
#include "game/activities/recommend/qw_recommend_wv6_cfg_data.h"
#include "game/activities/recommend/qw_recommend_wv6_profile.h"
#include "game/activities/sign_in/sign_in_cfg_data.h"
#include "game/activities/sign_in/sign_in_reward_profile.h"
#include "game/core/scene/screen_helper.h"
#include "game/core/text/number_text.h"
#include "game/core/time/time_formatter.h"
#include "game/core/time/time_manager.h"
#include "game/data/assets/loader.h"
#include "game/data/config/game_config_extensions.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/league/data/champions_league_cfg_data.h"
#include "game/planes/progression/plane_profile.h"
#include "game/season/manual/pass/season_manual_page.h"
#include "game/season/season_manual_cfg_data.h"
#include "game/season/season_manual_profile.h"
#include "game/season/season_manual_reward_cfg_data.h"
#include "game/store/catalogue/iap_product_cfg_data.h"
#include "game/store/equip_gift/equip_gift_items.h"
#include "game/store/festival_plane/festival_plane_iap_pack_data.h"
#include "game/store/records/iap_record_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/bubble_unit.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/marks/const_mark.h"
#include "game/ui/pages/marks/mark_storage.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

#include <algorithm>
#include <cmath>

namespace ZarnGUI {
namespace {

using Zarn::CfgDataCollection;
using Zarn::LanguageManager;
using Zarn::ProfileMgr;

// Null when no season is open at the server's present time, so callers must check before they read
// the id.
const Zarn::SeasonManualCfgSeason* OpenSeason() {
    return CfgDataCollection::GetTextCfg<Zarn::SeasonManualCfgData>()->GetSeasonAtGivenTime(Zarn::SeasonServerNow());
}

/// The season the tips speak of: the one open now, else the player's record's.
std::int32_t ShownSeasonId() {
    if (const auto* open = OpenSeason())
        return open->id;
    // This fallback matters after a season closes: Refresh still places the season card while the
    // player has a reward left, and that card needs an id for its pictures and scores.
    return ProfileMgr::Get<Zarn::SeasonManualProfile>()->GetSeasonId();
}

// Time already past is clamped to zero, because some cards write their text before they report the
// end. A value of -3 seconds is therefore formatted as 0, not as a negative time.
std::string LeftText(double seconds, const std::string& color = "#FFFFFF") {
    return LanguageManager::GetValue("LeftIn") + " " +
           Zarn::TimeFormatter::FormatTimeByColor(std::max(0.0, seconds), Zarn::TimeFormatter::TimeUnitType::t1, color);
}

// Accepts null so that product lookups can be passed straight in; a missing product gives an empty
// caption.
std::string ScaleOf(std::shared_ptr<const Zarn::IAPProduct> package) {
    return package ? IAPScaleCaption(*package) : std::string();
}

// Finds the gift with the lowest Index by a plain scan, since the order of the list is not relied
// on. With indexes 3, 1 and 2 it returns the second gift; on a tie the earlier one stays. Null
// when there is no list or it is empty.
std::shared_ptr<const Zarn::IAPProduct> FirstNewPlayerGift() {
    const auto* list =
        CfgDataCollection::GetTextCfg<Zarn::IAPProductCfgData>()->GetIAPProductList(Zarn::IAPType::NewPlayerGift);
    if (list == nullptr || list->empty())
        return nullptr;
    std::shared_ptr<const Zarn::IAPProduct> first;
    for (const auto& gift : *list)
        if (!first || gift->Index < first->Index)
            first = gift;
    return first;
}

bool PlaneOwned(const std::string& plane) {
    return ProfileMgr::Get<Zarn::PlaneProfile>()->IsPlaneOwned(plane);
}

// Goes negative once the end has passed. Without a time manager it gives 0, which the festival
// card treats as ended, so that card is dropped rather than shown with an unknown time.
double TrustedNowSecondsUntil(engine::DateTime end) {
    const Zarn::TimeManager* clock = Zarn::TimeManager::Inst();
    return clock ? (end - clock->ClientTrustyNowTime()).TotalSeconds() : 0.0;
}

} // namespace

// GetModel loads the card's template by this name. None gives an empty string, and a new mode
// needs its own case here as well as in the switches of Refresh, RefreshPerSec and OnTapEnter.
std::string ScrollTipTemplate(ScrollTipMode mode) {
    switch (mode) {
    case ScrollTipMode::SeasonManual:
        return "MainPage_ScrollTip_SM";
    case ScrollTipMode::Sign:
        return "MainPage_ScrollTip_Sign";
    case ScrollTipMode::Newbie:
        return "MainPage_ScrollTip_NB";
    case ScrollTipMode::OptionalGift:
        return "MainPage_ScrollTip_OG";
    case ScrollTipMode::FestivalPlane:
        return "MainPage_ScrollTip_FP";
    case ScrollTipMode::Challenge:
        return "MainPage_ScrollTip_CL";
    case ScrollTipMode::NewbieEquip:
        return "MainPage_ScrollTip_NEP";
    case ScrollTipMode::Equip:
        return "MainPage_ScrollTip_EP";
    case ScrollTipMode::ZarnGameRecommend:
        return "MainPage_ScrollTip_QWR";
    case ScrollTipMode::None:
        break;
    }
    return {};
}

// ---- One card ----

void MainPage_ScrollTip_Model::Refresh(ScrollTipMode mode) {
    auto records = ProfileMgr::Get<Zarn::IAPRecordProfile>();
    switch (mode) {
    case ScrollTipMode::SeasonManual:
        RefreshSeasonManual();
        break;
    case ScrollTipMode::Sign: {
        const auto sign = Zarn::RegisterRewardProfile::Own();
        // With 0 or 1 days received the card wears the second-day picture and texts; from 2 days
        // on it turns to the seventh-day ones.
        const bool early = sign->ReceivedDay < 2;
        _privateBgIconProperty.SetValue(early ? "FloatingWindow_Sign-2" : "FloatingWindow_Sign-7");
        // A day whose reward waits says so, from the first day on; once it is taken the card
        // tells of the days to come.
        if (!sign->HasReceivedToday()) {
            // ReceivedDay counts the days already taken, so the waiting day is one more: after 3
            // received days the title names day 4.
            _privateTitleProperty.SetValue(
                LanguageManager::GetValue("NewbieTodayRwdScrollTitle", Zarn::NumberText::Count(sign->ReceivedDay + 1)));
            _privateTipProperty.SetValue(LanguageManager::GetValue("NewbieTodayRwdScrollTip"));
            break;
        }
        _privateTitleProperty.SetValue(
            LanguageManager::GetValue(early ? "Newbie2DayRwdScrollTitle" : "Newbie7DayRwdScrollTitle"));
        _privateTipProperty.SetValue(
            LanguageManager::GetValue(early ? "Newbie2DayRwdScrollTip" : "Newbie7DayRwdScrollTip"));
        break;
    }
    case ScrollTipMode::Newbie:
        _privateBgIconProperty.SetValue("FloatingWindow_NeyPlayer");
        _privateTitleProperty.SetValue(LanguageManager::GetValue("NewbieGiftScrollTitle"));
        _privateScaleProperty.SetValue(ScaleOf(FirstNewPlayerGift()));
        break;
    case ScrollTipMode::OptionalGift:
        _privateBgIconProperty.SetValue("NewHand_FloatingWindow_02");
        _privateTitleProperty.SetValue(LanguageManager::GetValue("NewbiePlaneScrollTitle"));
        _privateTipProperty.SetValue(LanguageManager::GetValue("NewbiePlaneScrollTip"));
        break;
    case ScrollTipMode::FestivalPlane: {
        const auto pack = CfgDataCollection::GetTextCfg<Zarn::FestivalPlaneIapPackData>()->GetCurrentPushPack();
        // The pack can be gone by the time the card is refilled. The picture then falls back to a
        // fixed plane, while the icon, title and tip keep what they held.
        _privateBgIconProperty.SetValue("FloatingWindow_" + (pack ? pack->plane : std::string("S124")));
        if (pack) {
            _privatePlaneIconProperty.SetValue(Zarn::UIDataUtils::GetBlueprintPlaneTexturePath(pack->plane));
            _privateTitleProperty.SetValue(Zarn::LocalizeUtils::GetFestivalPushPlaneTitle(pack->productId));
            _privateTipProperty.SetValue(Zarn::LocalizeUtils::GetPlaneName(pack->plane));
        }
        break;
    }
    case ScrollTipMode::Challenge:
        RefreshChallenge();
        break;
    case ScrollTipMode::NewbieEquip:
        _privateBgIconProperty.SetValue("FloatingWindow_RareEquipmentOffer");
        _privateTitleProperty.SetValue(LanguageManager::GetValue("NewbieRareEquipScrollTitle"));
        _privateScaleProperty.SetValue(
            ScaleOf(CfgDataCollection::GetTextCfg<Zarn::IAPProductCfgData>()->GetProductByPrimaryKey(
                Zarn::IAPRecordProfile::newbieEquipPrimaryKey)));
        break;
    case ScrollTipMode::Equip: {
        _privateBgIconProperty.SetValue("FloatingWindow_EpicEquipmentOffer");
        _privateTitleProperty.SetValue(LanguageManager::GetValue("NewbieEpicEquipScrollTitle"));
        // Passed because the lookup takes it as an argument; its value is not read afterwards.
        std::int32_t nature = 0;
        _privateScaleProperty.SetValue(
            ScaleOf(CfgDataCollection::GetTextCfg<Zarn::IAPProductCfgData>()->GetProductByPrimaryKey(
                records->GetEquipIapByPosIdx(0, nature))));
        break;
    }
    case ScrollTipMode::ZarnGameRecommend:
        _privateTipProperty.SetValue(LanguageManager::GetValue(Zarn::GameConfigExtensions::IsChinaVersion()
                                                                   ? "RecommendGameScrollSubTitle"
                                                                   : "RecommendGameScrollSubTitle_Global"));
        break;
    case ScrollTipMode::None:
        break;
    }
    // The mode must be stored before the tick, because RefreshPerSec switches on _mode and would
    // otherwise count down for the previous one. The result is dropped here: a card that has
    // already ended is taken away on the panel's next tick.
    _mode = mode;
    RefreshPerSec();
}

void MainPage_ScrollTip_Model::RefreshSeasonManual() {
    auto profile = ProfileMgr::Get<Zarn::SeasonManualProfile>();
    // Kept in the model because the tick later looks up the closing time by this id, even after
    // the season is no longer the open one.
    _season = ShownSeasonId();
    _privateIdProperty.SetValue(_season);
    _privateIsSpecialSeasonProperty.SetValue(profile->IsSpecialSeason(_season));
    const bool locked = !Zarn::GameFuncMgr::IsSeasonManualUnlock();
    _privateIsLockProperty.SetValue(locked);
    const std::string season = "S" + std::to_string(_season);
    // A locked card needs just its picture and the unlock requirement. Returning here leaves the
    // level, score and progress properties at their earlier values, so the view must go by the
    // lock property.
    if (locked) {
        _privateBgIconProperty.SetValue(season + "_FloatingWindow_Locked_01");
        _privateLockTipProperty.SetValue(LanguageManager::GetValue(
            "FeatureUnlockRequirement", CfgDataCollection::GetTextCfg<Zarn::MiscCfgData>()->SeasonManualLimit()));
        return;
    }
    _privateBgIconProperty.SetValue(season + "_FloatingWindow_01");
    const auto rewards = CfgDataCollection::GetTextCfg<Zarn::SeasonManualRewardCfgData>();
    const std::int32_t score = profile->GetCurrentScore();
    const std::int32_t level = rewards->GetLevel(_season, score);
    const std::int32_t top = rewards->GetMaxLevel(_season);
    std::int32_t lo = 0;
    std::int32_t hi = 0;
    // Below the top the bar runs from this level's minimum score to the next one's. At the top
    // there is no next level, so it shows the last step instead. With minimum scores 0, 100 and
    // 250, a score of 130 is level 2: lo 100, hi 250, need 150.
    if (level < top) {
        lo = rewards->GetLevelMinScore(_season, level);
        hi = rewards->GetLevelMinScore(_season, level + 1);
    } else {
        lo = rewards->GetLevelMinScore(_season, level - 1);
        hi = rewards->GetLevelMinScore(_season, level);
    }
    const std::int32_t need = hi - lo;
    _privateLevelProperty.SetValue(level);
    _privateNeedScoreProperty.SetValue(need);
    // The cap matters at the top level, where the score can run past the end of the step. With
    // steps at 100 and 250, a score of 400 gives 300 over lo, shown as 150 of 150; a score of 130
    // gives 30 of 150, a bar of 0.2.
    const std::int32_t shown = std::min(score - lo, need);
    _privateScoreProperty.SetValue(shown);
    // A table whose levels do not climb shows an empty bar rather than a division by nothing.
    _privateProgressProperty.SetValue(need > 0 ? std::clamp(static_cast<float>(shown) / need, 0.0f, 1.0f) : 0.0f);
}

void MainPage_ScrollTip_Model::RefreshChallenge() {
    _privateTipProperty.SetValue("");
    Zarn::ChampionsLeagueCompetitionType kind = Zarn::ChampionsLeagueCompetitionType::Null;
    std::int32_t season = 0;
    // Called for the phase and season it writes into its arguments; the remaining time it returns
    // is ignored here and read again by the tick.
    CfgDataCollection::GetTextCfg<Zarn::ChampionsLeagueCfgData>()->CheckCurCompetitionBattleLeftTime(kind, season);
    const char* bg = nullptr;
    const char* title = nullptr;
    switch (kind) {
    case Zarn::ChampionsLeagueCompetitionType::Finalization:
        bg = "FloatingWindow_ChampionsCup";
        title = "ChampionCupKnockOutScrollTitle";
        break;
    // The early phase before a competition shares that competition's picture and title. The
    // difference shows in the countdown text, where RefreshPerSec chooses between starting and
    // ending.
    case Zarn::ChampionsLeagueCompetitionType::GroupCompetition:
    case Zarn::ChampionsLeagueCompetitionType::EarlyTime2GroupCompetition:
        bg = "FloatingWindow_ChampionsCup_2";
        title = "ChampionCupGroupScrollTitle";
        break;
    case Zarn::ChampionsLeagueCompetitionType::FinalsCompetition:
    case Zarn::ChampionsLeagueCompetitionType::EarlyTime2FinalsCompetition:
        bg = "FloatingWindow_ChampionsCup_3";
        title = "ChampionCupFinalScrollTitle";
        break;
    // In a phase without a picture of its own the card keeps its previous background and title;
    // the tip has already been cleared.
    default:
        return;
    }
    _privateBgIconProperty.SetValue(bg);
    _privateTitleProperty.SetValue(LanguageManager::GetValue(title, season));
}

// Updates the countdown of the mode last given to Refresh. True tells the panel that the card's
// offer is over, and the panel then rebuilds its dots; false keeps the card.
bool MainPage_ScrollTip_Model::RefreshPerSec() {
    auto records = ProfileMgr::Get<Zarn::IAPRecordProfile>();
    switch (_mode) {
    case ScrollTipMode::SeasonManual: {
        // Looked up by the stored id rather than by the present time, so a closed season is still
        // found. An unknown season counts as no time left. The card then says that the event has
        // ended and still returns false, since unclaimed rewards may keep it on show.
        const auto* open = CfgDataCollection::GetTextCfg<Zarn::SeasonManualCfgData>()->GetSeasonById(_season);
        const double left = open != nullptr ? open->closeTimestamp - Zarn::SeasonServerNow() : 0.0;
        _privateLeftTimeProperty.SetValue(left > 0 ? LeftText(left, "#EEF4FF")
                                                   : LanguageManager::GetValue("EventEnds"));
        return false;
    }
    case ScrollTipMode::Sign: {
        const double left = Zarn::RegisterRewardProfile::Own()->GetLeftTime();
        if (left <= 0)
            return true;
        _privateLeftTimeProperty.SetValue(LeftText(left));
        return false;
    }
    case ScrollTipMode::Newbie: {
        const double left = records->GetNewPlayerGiftLeftTime();
        // The text is written before the end is reported, so at the end it reads zero until the
        // panel has rebuilt its dots.
        _privateLeftTimeProperty.SetValue(LeftText(left));
        return left <= 0;
    }
    case ScrollTipMode::OptionalGift: {
        const double left = records->GetNewbieGiftLeftTime();
        _privateLeftTimeProperty.SetValue(LeftText(left));
        return left <= 0;
    }
    case ScrollTipMode::FestivalPlane: {
        // Asked for again on each tick, because the current pack can change or vanish while the
        // card is up. Gaining the plane ends the card too, even with time left, which matches the
        // ownership check in the panel's Refresh.
        const auto pack = CfgDataCollection::GetTextCfg<Zarn::FestivalPlaneIapPackData>()->GetCurrentPushPack();
        if (!pack || PlaneOwned(pack->plane))
            return true;
        const double left = TrustedNowSecondsUntil(pack->endTime);
        if (left <= 0)
            return true;
        _privateLeftTimeProperty.SetValue(LeftText(left));
        return false;
    }
    case ScrollTipMode::Challenge: {
        Zarn::ChampionsLeagueCompetitionType kind = Zarn::ChampionsLeagueCompetitionType::Null;
        std::int32_t season = 0;
        const std::int32_t left =
            CfgDataCollection::GetTextCfg<Zarn::ChampionsLeagueCfgData>()->CheckCurCompetitionBattleLeftTime(kind,
                                                                                                             season);
        // The time is a whole number here, so anything below 1 means that no window is open. The
        // panel's Refresh uses the same limit when it tests for more than 0.
        if (left < 1)
            return true;
        // In the two early phases the remaining time leads up to the competition's start, so the
        // wording changes from ending to starting.
        const bool soon = kind == Zarn::ChampionsLeagueCompetitionType::EarlyTime2GroupCompetition ||
                          kind == Zarn::ChampionsLeagueCompetitionType::EarlyTime2FinalsCompetition;
        _privateLeftTimeProperty.SetValue(LanguageManager::GetValue(
            soon ? "ChallengeStartIn" : "ChallengeEndsIn",
            Zarn::TimeFormatter::FormatTimeByColor(left, Zarn::TimeFormatter::TimeUnitType::t1, "#FFFFFF")));
        return false;
    }
    case ScrollTipMode::NewbieEquip:
    case ScrollTipMode::Equip: {
        const bool newbie = _mode == ScrollTipMode::NewbieEquip;
        const double left = records->GetEquipGiftLeftTime(newbie);
        if (left <= 0 && records->HasEquipGiftCanBuy(newbie))
            return true;
        _privateLeftTimeProperty.SetValue(LeftText(left));
        return false;
    }
    case ScrollTipMode::ZarnGameRecommend:
        // This card has no countdown. It ends when the first reward has been received, the same
        // condition that keeps the panel's Refresh from placing it again.
        return Zarn::QWRecommendWV6Profile::Own()->HasReceiveFirstRwd();
    case ScrollTipMode::None:
        break;
    }
    return false;
}

void MainPage_ScrollTip_Model::OnTapDownload() {
    PopPage_QWRecommend::onTapGo();
}

// ---- One dot ----

void MainTipDotItem::SetModel(MainPage_ScrollTip_Model* model) {
    // Dots are reused for other modes when the panel refreshes, so the card a dot showed before is
    // hidden when it receives a different one. The card itself is not destroyed: the panel keeps
    // it in _models for later use.
    MainPage_ScrollTip_Model* before = _model.Get();
    if (before != nullptr && before != model)
        before->GetGameObject().SetActive(false);
    _model = model != nullptr ? engine::Ref<MainPage_ScrollTip_Model>(*model) : engine::Ref<MainPage_ScrollTip_Model>();
}

void MainTipDotItem::RefreshModel() {
    // A dot may have no model, as GetModel returns null when the template cannot be loaded.
    if (MainPage_ScrollTip_Model* model = _model.Get())
        model->Refresh(Mode);
}

// ---- The panel ----

void MainPage_ScrollTip::OnObjectCreated() {
    ViewComponentContext::OnObjectCreated();
    SetFolded(false);
    // Guards against a second subscription, which would run the selection handler twice for each
    // tap. OnObjectDestroyed clears the flag again.
    if (!_subscribed) {
        _privateDotList.OnItemSelect.Add({this, &MainPage_ScrollTip::OnDotItemSelect});
        _subscribed = true;
    }
    _privateDisplayPosProperty.SetValue(noMaintainPos);
    // SetFolded has already applied the rectangle, but with the position held at that time; this
    // second call brings in the one just set.
    ApplyRect();
    HookSwipes();
}

void MainPage_ScrollTip::HookSwipes() {
    // The cards' area takes the drags that make a swipe; a tap on it still reaches its button.
    if (_swipeHooked || !modelParent)
        return;
    // Set once the area is known, so that the later calls from Refresh add no further entries; a
    // doubled end entry would move two cards for one swipe. While modelParent is unbound the flag
    // stays clear and the next Refresh tries again.
    _swipeHooked = true;
    engine::GameObject& area = modelParent->GetGameObject();
    // A trigger already on the area is reused, so the entries it holds stay in place beside the
    // two added here.
    auto* trigger = area.GetComponent<engine::EventTrigger>();
    if (trigger == nullptr)
        trigger = &area.AddComponent<engine::EventTrigger>();
    engine::EventTrigger::Entry begin;
    begin.eventID = engine::EventTriggerType::BeginDrag;
    begin.callback.Add({this, &MainPage_ScrollTip::OnSwipeBegin});
    trigger->triggers.push_back(std::move(begin));
    engine::EventTrigger::Entry end;
    end.eventID = engine::EventTriggerType::EndDrag;
    end.callback.Add({this, &MainPage_ScrollTip::OnSwipeEnd});
    trigger->triggers.push_back(std::move(end));
}

void MainPage_ScrollTip::OnObjectDestroyed() {
    if (_subscribed) {
        // Must name the same object and method as the Add in OnObjectCreated, or the list would
        // keep a handler to a panel that is being destroyed.
        _privateDotList.OnItemSelect.Remove({this, &MainPage_ScrollTip::OnDotItemSelect});
        _subscribed = false;
    }
    ViewComponentContext::OnObjectDestroyed();
}

// Copies the size and position properties to the rectangle. Setting either property does not move
// the panel by itself here, so code that changes one calls this afterwards.
void MainPage_ScrollTip::ApplyRect() {
    if (auto* rect = GetGameObject().GetComponent<engine::RectTransform>()) {
        rect->SetSizeDelta(_privateDisplaySizeProperty.Value);
        rect->SetAnchoredPosition(_privateDisplayPosProperty.Value);
    }
}

// The flag does more than pick the size: while folded, OnDotItemSelect ignores selections and
// RefreshPerSec stops after hiding the dots. Unfolded, the panel is square for a special season
// and takes the ordinary size otherwise.
void MainPage_ScrollTip::SetFolded(bool folded) {
    _privateFoldedProperty.SetValue(folded);
    if (folded)
        _privateDisplaySizeProperty.SetValue(FoldSize);
    else
        _privateDisplaySizeProperty.SetValue(
            ProfileMgr::Get<Zarn::SeasonManualProfile>()->IsSpecialSeason(-1) ? SquareUnfoldSize : UnfoldSize);
    ApplyRect();
}

ScrollTipMode MainPage_ScrollTip::SelectedMode() const {
    return _selected ? _selected->Mode : ScrollTipMode::None;
}

// None when there is no dot at the index.
ScrollTipMode MainPage_ScrollTip::ModeAt(std::int32_t index) const {
    const auto item = _privateDotList.GetItem(index);
    return item ? item->Mode : ScrollTipMode::None;
}

// Finds the dot by identity, not by mode. Gives -1 both when nothing is selected and when the
// selected dot is no longer in the list, so callers must handle -1 before using it as a position.
std::int32_t MainPage_ScrollTip::SelectedIndex() const {
    if (!_selected)
        return -1;
    const auto& items = _privateDotList.Items();
    const auto at = std::find(items.begin(), items.end(), _selected);
    return at == items.end() ? -1 : static_cast<std::int32_t>(at - items.begin());
}

MainPage_ScrollTip_Model* MainPage_ScrollTip::GetModel(ScrollTipMode mode) {
    // Each mode's card is built once and then reused, so refreshing the panel does not instantiate
    // it again. An entry with an empty reference counts as absent and the card is built anew.
    if (const auto found = _models.find(mode); found != _models.end() && found->second)
        return found->second.Get();
    const auto source = Zarn::Loader::UITemplateLoader(ScrollTipTemplate(mode));
    if (!source)
        return nullptr;
    engine::Transform* parent = modelParent ? modelParent.Get() : &GetTransform();
    engine::GameObject& card = engine::TemplateInstantiator::Instantiate(*source, parent);
    card.GetTransform().SetParent(parent, false);
    // New cards start hidden; OnDotItemSelect shows the one whose dot is selected. Without this, a
    // card placed by Refresh would lie over the selected one.
    card.SetActive(false);
    auto* model = card.GetComponent<MainPage_ScrollTip_Model>();
    if (model == nullptr)
        return nullptr;
    _models[mode] = engine::Ref<MainPage_ScrollTip_Model>(*model);
    return model;
}

// Fills the dot at position placed and moves the count on, so the order of the calls in Refresh is
// the order of the dots. The dot is counted even when its mode has no card.
void MainPage_ScrollTip::PlaceTip(std::int32_t& placed, ScrollTipMode mode) {
    auto item = Zarn::UIBindingHelper::GetItem(placed, _privateDotList);
    item->Init(mode);
    item->SetModel(GetModel(mode));
    ++placed;
}

void MainPage_ScrollTip::Refresh() {
    HookSwipes();
    auto records = ProfileMgr::Get<Zarn::IAPRecordProfile>();
    // Read before the dots are refilled and trimmed, since afterwards the selected dot may be gone
    // and its position lost.
    const std::int32_t before = SelectedIndex();
    std::int32_t placed = 0;
    std::int32_t signature = 0;
    const auto* season = OpenSeason();
    _season = season != nullptr ? season->id : 0;

    if (season != nullptr || ProfileMgr::Get<Zarn::SeasonManualProfile>()->HasAnyReward()) {
        PlaceTip(placed, ScrollTipMode::SeasonManual);
        ++signature;
    }
    const auto reg = Zarn::RegisterRewardProfile::Own();
    // The sign-in card leaves once the last reward day has been received, or earlier when the
    // offer is out of date.
    if (reg->ReceivedDay < CfgDataCollection::GetTextCfg<Zarn::RegisterRewardCfgData>()->RewardDays() &&
        !reg->IsOutOfDate()) {
        PlaceTip(placed, ScrollTipMode::Sign);
        ++signature;
    }
    const bool optional = records->ShowNewbiePlaneScrollTip();
    Zarn::ChampionsLeagueCompetitionType kind = Zarn::ChampionsLeagueCompetitionType::Null;
    std::int32_t leagueSeason = 0;
    const std::int32_t window =
        CfgDataCollection::GetTextCfg<Zarn::ChampionsLeagueCfgData>()->CheckCurCompetitionBattleLeftTime(kind,
                                                                                                         leagueSeason);
    const double newbieLeft = records->GetNewPlayerGiftLeftTime();
    // Estimates the cards on show, reserving places for the challenge and plane offers although
    // they are placed further down. With the season and sign-in cards placed and both reservations
    // made, it starts at 4.
    std::int32_t e = placed + (window > 0 ? 1 : 0) + (optional ? 1 : 0);

    // The gift needs time left, a player of level 3 or above, something still to buy, and no
    // purchase recorded by the older flag.
    if (newbieLeft > 0 && Zarn::UserProfile::Inst().Level() > 2 && records->HasNewPlayerGiftCanBuy() &&
        !records->OncePurchasedNewPlayerBefore280) {
        PlaceTip(placed, ScrollTipMode::Newbie);
        ++signature;
        ++e;
    }
    for (const bool newbie : {true, false}) {
        if (records->GetEquipGiftLeftTime(newbie) > 0 && records->HasEquipGiftCanBuy(newbie)) {
            // Counted even when there is no room for the card, so the signature follows which
            // offers are running and not just which are visible. Starting from an estimate of 4,
            // the newbie equipment is placed and raises it to 5, and the other equipment offer is
            // then left out.
            ++signature;
            if (e <= 4) {
                PlaceTip(placed, newbie ? ScrollTipMode::NewbieEquip : ScrollTipMode::Equip);
                ++e;
            }
        }
    }
    if (optional) {
        PlaceTip(placed, ScrollTipMode::OptionalGift);
        ++signature;
    }
    if (const auto pack = CfgDataCollection::GetTextCfg<Zarn::FestivalPlaneIapPackData>()->GetCurrentPushPack();
        pack && !PlaneOwned(pack->plane)) {
        ++signature;
        // Gives way like the equipment offers when the estimate has passed 4. The estimate is not
        // raised afterwards because nothing below reads it.
        if (e <= 4 && records->GetBuyCount(pack->productId) < 1)
            PlaceTip(placed, ScrollTipMode::FestivalPlane);
    }
    if (window > 0) {
        PlaceTip(placed, ScrollTipMode::Challenge);
        ++signature;
    }
    // Placed last and left out of the signature, so its coming or going does not by itself make
    // the panel choose a card again.
    if (CfgDataCollection::GetTextCfg<Zarn::QWRecommendWV6CfgData>()->ChannelBeOpen() &&
        !Zarn::QWRecommendWV6Profile::Own()->HasReceiveFirstRwd())
        PlaceTip(placed, ScrollTipMode::ZarnGameRecommend);

    // Dots beyond the placed count are left over from an earlier, longer list and are removed from
    // the end. If one of them is selected, its card is hidden and the selection cleared first;
    // otherwise the card would stay visible with no dot, and the early return below would be
    // taken.
    while (_privateDotList.Count() > placed) {
        auto last = _privateDotList.GetItem(_privateDotList.Count() - 1);
        if (last == _selected) {
            if (MainPage_ScrollTip_Model* model = last->Model())
                model->GetGameObject().SetActive(false);
            _selected = nullptr;
        }
        _privateDotList.Remove(_privateDotList.Count() - 1);
    }

    // With the same number of running offers and a selection still in place, the player's card is
    // left alone. Choosing again would also restart the turning timer.
    if (_selected && signature == dotNum)
        return;
    dotNum = signature;
    if (placed == 0)
        return;
    // Keeps the position, not the mode. If position 3 was selected and two dots remain, it goes
    // back to 0; with nothing selected before, it starts at 0 as well.
    SelectAt(before >= 0 && before < placed ? before : 0);
}

// An index without a dot does nothing, so callers need not check the range first.
void MainPage_ScrollTip::SelectAt(std::int32_t index) {
    if (auto item = _privateDotList.GetItem(index))
        OnDotItemSelect(item);
}

void MainPage_ScrollTip::OnDotItemSelect(std::shared_ptr<Zarn::ItemContext> context) {
    auto item = std::dynamic_pointer_cast<MainTipDotItem>(context);
    // A null or foreign item is ignored, and so is any selection while folded. Callers that want a
    // particular card behind the fold must select it before folding.
    if (!item || Folded())
        return;
    // A new selection restarts the wait before the next turn. The starting value of -1 is left as
    // it is, so the first turn by the timer is still due.
    if (switchSec > 0)
        switchSec = 0;
    if (_selected) {
        _selected->SetIsSelected(false);
        if (_selected->Model() != nullptr && _selected->Model() != item->Model())
            _selected->Model()->GetGameObject().SetActive(false);
    }
    _selected = item;
    item->SetIsSelected(true);
    if (MainPage_ScrollTip_Model* model = item->Model())
        model->GetGameObject().SetActive(true);
    if (item->Mode == ScrollTipMode::SeasonManual) {
        // The season can change while the panel is open, so the id is read again whenever its card
        // comes up.
        _season = ShownSeasonId();
        _privateFoldIconProperty.SetValue(Zarn::GameFuncMgr::IsSeasonManualUnlock() ? "FloatingWindow_02"
                                                                                    : "FloatingWindow_Locked_02");
        _privateMarkKeyProperty.SetValue("148:0");
    } else {
        _privateFoldIconProperty.SetValue("FloatingWindow_02");
        _privateMarkKeyProperty.SetValue("");
    }
    // Hidden cards are not ticked, so their texts and countdown may be old. Refilling on selection
    // brings the card up to date as it appears.
    item->RefreshModel();
    // The panel keeps its own choice in _selected, so the list's is cleared. Should that raise the
    // selection event with null, the cast at the top fails and the handler returns.
    if (_privateDotList.SelectedItem)
        _privateDotList.Select(nullptr);
}

void MainPage_ScrollTip::RefreshPerSec(bool maintaining) {
    const std::int32_t count = _privateDotList.Count();
    _privateHideDotsProperty.SetValue(count < 2 || Folded());
    // Nothing below runs while folded: no turning, no countdown and no check for the bubble.
    if (Folded())
        return;
    if (count >= 2) {
        // Turns at once on the starting value of -1 and later when the counter stands at 9. A turn
        // resets the counter to 0 and the line after raises it to 1, so the next comes nine calls
        // later; after a tap it starts from 0 and takes ten. The remainder wraps the last card
        // round to the first.
        if (switchSec == -1 || switchSec + 1 > 9) {
            const std::int32_t at = SelectedIndex();
            SelectAt(at < 0 ? 1 : (at + 1) % count);
        }
        switchSec = (switchSec + 1) % 10;
    } else {
        switchSec = 0;
    }
    if (count >= 1) {
        // The position is chosen on each tick, so the panel moves when the maintenance state
        // changes without anyone telling it.
        _privateDisplayPosProperty.SetValue(maintaining ? maintainPos : noMaintainPos);
        ApplyRect();
    }
    if (SelectedMode() == ScrollTipMode::SeasonManual && Zarn::GameFuncMgr::IsSeasonManualUnlock())
        CheckNewSeasonBubble();
    else
        HideBubble(false);
    // The selected card says that its offer is over, so the dots are rebuilt at once instead of
    // leaving an ended offer on show.
    if (_selected && _selected->Model() != nullptr && _selected->Model()->RefreshPerSec())
        Refresh();
}

void MainPage_ScrollTip::CheckNewSeasonBubble() {
    if (!bubbleTrans || !Zarn::MarkStorage::Exist())
        return;
    const std::int32_t seen =
        Zarn::MarkStorage::Inst()->PeriodGet<std::int32_t>(Zarn::MarkStorage::KeyOf(Zarn::CusMarkId::NewSeasonManual));
    // The mark holds the last season the player has seen. With 6 stored and season 7 active the
    // bubble appears; once HideBubble has stored 7 it does not.
    if (seen >= CfgDataCollection::GetTextCfg<Zarn::SeasonManualCfgData>()->GetActiveSeasonId())
        return;
    auto* rect = bubbleTrans->GetGameObject().GetComponent<engine::RectTransform>();
    // This check runs on each tick of the season card, so a bubble already present must stop it or
    // they would pile up.
    if (rect == nullptr || bubbleTrans->GetGameObject().GetComponentInChildren<BubbleUnit>() != nullptr)
        return;
    PageParam param;
    param.Set("msg", LanguageManager::GetValue("NewEvent"));
    param.Set("bodySize", engine::Value(engine::Vector2{300.0f, 100.0f}));
    param.Set("anchorOffset", engine::Value(engine::Vector2{5.0f, -10.0f}));
    BubbleUnit::ShowBubble(rect, param, BubbleDirection::Left);
}

bool MainPage_ScrollTip::NewSeasonBubbleShown() const {
    if (!bubbleTrans)
        return false;
    const BubbleUnit* bubble = bubbleTrans->GetGameObject().GetComponentInChildren<BubbleUnit>();
    return bubble != nullptr && bubble->GetGameObject().IsActiveInHierarchy();
}

// With record set, the season is stored as seen, which keeps CheckNewSeasonBubble from showing the
// bubble again for it. Nothing is stored unless a bubble is actually visible, so a tap on another
// card does not use up the notice.
void MainPage_ScrollTip::HideBubble(bool record) {
    if (!bubbleTrans)
        return;
    BubbleUnit* bubble = bubbleTrans->GetGameObject().GetComponentInChildren<BubbleUnit>();
    if (bubble == nullptr || !bubble->GetGameObject().IsActiveInHierarchy())
        return;
    if (record && Zarn::MarkStorage::Exist()) {
        const auto* open = OpenSeason();
        Zarn::MarkStorage::Inst()->PeriodSet(
            Zarn::MarkStorage::KeyOf(Zarn::CusMarkId::NewSeasonManual),
            open != nullptr ? open->id : ProfileMgr::Get<Zarn::SeasonManualProfile>()->GetSeasonId());
    }
    // Destroyed immediately, so that a child lookup straight afterwards no longer finds it and
    // takes it for a bubble still on show.
    engine::Object::DestroyImmediate(&bubble->GetGameObject());
}

void MainPage_ScrollTip::OnTapExpand() {
    SetFolded(false);
    HideBubble(true);
}

void MainPage_ScrollTip::OnTapFold() {
    // Must come before the fold, because OnDotItemSelect ignores selections once folded.
    SelectAt(0);
    SetFolded(true);
    // Hides the dots at once instead of waiting for the next tick. After unfolding, the tick
    // decides again whether to show them.
    _privateHideDotsProperty.SetValue(true);
    HideBubble(true);
}

void MainPage_ScrollTip::OnTapEnter() {
    // A drag over the card can also reach its button as a tap. The flag, set when the drag begins
    // and cleared when it ends, keeps a swipe from opening a page.
    if (isSwipe)
        return;
    HideBubble(true);
    switch (SelectedMode()) {
    case ScrollTipMode::SeasonManual:
        if (Zarn::GameFuncMgr::IsSeasonManualUnlock())
            PageMgr::ShowBasePage(SeasonManualPage::kPageName);
        else if (TipsMgr::Exist())
            TipsMgr::Inst()->Create("SeasonGuideUnlockTip", engine::Color::Clear());
        break;
    case ScrollTipMode::Sign:
        PageMgr::ShowPopPage("PopPage_NewerSign");
        break;
    case ScrollTipMode::Newbie:
        PageHepler::ToStore(PageHepler::StoreType::V28NewbieGift);
        break;
    case ScrollTipMode::OptionalGift:
        PageHepler::ToActivity(Zarn::ActivityType::NewbiePlane);
        break;
    case ScrollTipMode::FestivalPlane:
        PageHepler::ToStore(PageHepler::StoreType::PushPlane);
        break;
    case ScrollTipMode::Challenge:
        PageMgr::ShowBasePage("ChampionsLeaguePage");
        break;
    case ScrollTipMode::NewbieEquip:
        PageHepler::ToStore(PageHepler::StoreType::NewbieEquipGift);
        break;
    case ScrollTipMode::Equip:
        PageHepler::ToStore(PageHepler::StoreType::EquipGift);
        break;
    // Tapping the recommendation card opens nothing from here; its way on is the card model's own
    // OnTapDownload.
    case ScrollTipMode::ZarnGameRecommend:
    case ScrollTipMode::None:
        break;
    }
}

// Turns a drag into +1 for the next card, -1 for the previous one or 0 for none. The sideways
// distance is compared in interface units: -120 pixels at scale 0.5 is 60, which passes a
// threshold of 50 and, as a left swipe, gives +1. A distance equal to the threshold, or a drag
// judged vertical, gives 0.
std::int32_t MainPage_ScrollTip::SwipeStep(engine::Vector2 move, float uiScale, float threshold) {
    if (std::abs(move.x) * uiScale <= threshold)
        return 0;
    switch (engine::SwipeDirectionOf(move)) {
    case engine::SwipeDirection::Left:
        return 1;
    case engine::SwipeDirection::Right:
        return -1;
    default:
        return 0;
    }
}

void MainPage_ScrollTip::OnSwipeBegin(engine::BaseEventData* eventData) {
    isSwipe = true;
    if (auto* pointer = dynamic_cast<engine::PointerEventData*>(eventData))
        _swipeStart = pointer->position;
}

void MainPage_ScrollTip::OnSwipeEnd(engine::BaseEventData* eventData) {
    if (auto* pointer = dynamic_cast<engine::PointerEventData*>(eventData))
        _swipeEnd = pointer->position;
    // Without the screen helper, pixels are taken as interface units one to one.
    const float scale = ::ScreenHelper::Exist() ? ::ScreenHelper::Inst()->ScreenToUIScale() : 1.0f;
    const std::int32_t step =
        SwipeStep({_swipeEnd.x - _swipeStart.x, _swipeEnd.y - _swipeStart.y}, scale, swipeUIThreshold);
    const std::int32_t count = _privateDotList.Count();
    if (step != 0 && count > 0) {
        // With nothing selected the swipe counts from the first card instead of from -1.
        const std::int32_t at = std::max(0, SelectedIndex());
        // The second remainder keeps the index from going negative, since in C++ -1 % 4 is -1.
        // From card 0 of 4 a step back gives -1, then 3; from card 3 a step forward gives 4, then
        // 0.
        SelectAt(((at + step) % count + count) % count);
    }
    // Cleared last and whatever the swipe did, so that later taps reach OnTapEnter again.
    isSwipe = false;
}

} // namespace ZarnGUI
