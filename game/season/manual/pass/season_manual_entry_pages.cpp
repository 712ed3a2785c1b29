// The ways into the season pass: the level purchase, the season's opening pop-up and the activity
// centre's tab, with the tab's rule in the centre's registry.
#include "game/season/manual/pass/season_manual_entry_pages.h"

#include "engine/base/date_time.h"
#include "game/activities/activity_manager.h"
#include "game/activities/activity_type.h"
#include "game/chests/reward_content_item.h"
#include "game/core/time/time_formatter.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/page_record_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/platform/analytics/game_analysis.h"
#include "game/season/manual/pass/season_manual_page.h"
#include "game/season/season_manual_cfg_data.h"
#include "game/season/season_manual_overview_cfg_data.h"
#include "game/season/season_manual_profile.h"
#include "game/season/season_manual_reward_cfg_data.h"
#include "game/store/purchase_workflow.h"
#include "game/store/res_helper.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/date_text.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/tips_mgr.h"

#include <fmt/format.h>

#include <algorithm>

namespace ZarnGUI {
namespace {

using Zarn::LanguageManager;
using Zarn::LocalizeUtils;

std::shared_ptr<Zarn::SeasonManualCfgData> Seasons() {
    return Zarn::CfgDataCollection::GetTextCfg<Zarn::SeasonManualCfgData>();
}

std::shared_ptr<Zarn::SeasonManualProfile> Record() {
    return Zarn::ProfileMgr::Get<Zarn::SeasonManualProfile>();
}

// Server time in Unix seconds, or 0 when there is no time manager.
double Now() {
    const Zarn::TimeManager* clock = Zarn::TimeManager::Inst();
    return clock != nullptr ? clock->ServerTimestamp() : 0.0;
}

// Shifts the Unix time by the player's zone offset in seconds, so the date's fields read as the
// player's own calendar day. Use the result for display and not for comparison with Now().
engine::DateTime PlayerDate(double unixSeconds) {
    return engine::DateTime::FromUnixSeconds(unixSeconds + Zarn::TimeManager::Zoom());
}

// A season closes at midnight, so its last day is the one before the close.
engine::DateTime LastDay(const Zarn::SeasonManualCfgSeason& season) {
    // One second is enough to step back over midnight; without it the range would name the day of
    // the close as a day of play.
    constexpr double kLastSecond = 1.0;
    return PlayerDate(season.closeTimestamp - kLastSecond);
}

std::string DateRange(const Zarn::SeasonManualCfgSeason& season) {
    return Zarn::DateText::DayRange(PlayerDate(season.startTimestamp), LastDay(season));
}

// A missing season or a list that is too short gives an empty code, which the name and picture
// helpers pass on as empty text. The pages can therefore fill their fields without checks of their
// own.
std::string PlaneAt(const Zarn::SeasonManualCfgSeason* season, std::size_t index) {
    return season != nullptr && season->planeList.size() > index ? season->planeList[index] : std::string();
}

std::string ShortName(const std::string& code) {
    return code.empty() ? std::string() : LocalizeUtils::GetPlaneShortName(code);
}

// A plane whose name is its short name is not named twice.
std::string FullName(const std::string& code) {
    if (code.empty())
        return {};
    const std::string shortName = ShortName(code);
    const std::string name = LocalizeUtils::GetPlaneName(code);
    // A short name "A1" with the name "Hawk" gives "A1 Hawk"; if both are "A1", the result is just
    // "A1".
    return name == shortName ? name : shortName + " " + name;
}

// A theme plane's picture, rendered from its model; none for a season without that plane.
std::string PlanePicture(const std::string& code) {
    return code.empty() ? std::string() : Zarn::UIDataUtils::GetPlaneTexturePath(code);
}

void Tip(const char* key) {
    TipsMgr::Inst()->Create(key, engine::Color::Clear());
}

// The activity centre lists the season pass while an overview period of it runs; its id is the
// running season's.
bool OpenSeasonManual(Zarn::ActivityInfo& info, engine::DateTime) {
    const auto* period =
        Zarn::CfgDataCollection::GetTextCfg<Zarn::SeasonManualOverviewCfgData>()->GetActiveSeasonManualOverview();
    const auto* season = Seasons()->GetSeasonAtGivenTime(Now());
    // Both are needed: the period gives the tag and the season gives the id and dates. The check
    // comes before the first write, so a refused entry leaves info untouched.
    if (period == nullptr || season == nullptr)
        return false;
    info.id = season->id;
    // The tab builds the key of its description from this tag.
    info.tag = period->tag;
    // Dated, not written: the entry shows the dates in the language chosen after the list was made.
    info.SetDates(PlayerDate(season->startTimestamp), LastDay(*season));
    info.titleKey = "SeasonManual";
    info.themeKey = "SeasonManual";
    return true;
}

// Has to give the same id that OpenSeasonManual writes into the entry; 0 means that no season is
// running.
std::int32_t SeasonManualIdNow(engine::DateTime) {
    const auto* season = Seasons()->GetSeasonAtGivenTime(Now());
    return season != nullptr ? season->id : 0;
}

std::int32_t SeasonManualClaimable() {
    return Record()->GetCanReceiveRewardCount();
}

// Constructed with the program's static data, so the rule is set up without a call from elsewhere.
// The functions are given by position, so their order matters.
const Zarn::ActivityRuleEntry kSeasonManualRule({Zarn::ActivityType::SeasonManual, &OpenSeasonManual,
                                                 &SeasonManualIdNow, &SeasonManualClaimable, nullptr, nullptr});

} // namespace

// Between seasons it falls back to the season named in the player's record, so the pages still
// have something to show. That lookup can fail too, and callers must handle null.
const Zarn::SeasonManualCfgSeason* ShownSeasonManualSeason() {
    const auto seasons = Seasons();
    const auto* running = seasons->GetSeasonAtGivenTime(Now());
    return running != nullptr ? running : seasons->GetSeasonById(Record()->GetSeasonId());
}

// Season 5 gives "S5_Title_CN" in simplified Chinese and "S5_Title_EN" in every other language.
std::string SeasonManualTitleIcon(std::int32_t seasonId) {
    return fmt::format("S{}_Title_{}", seasonId, LanguageManager::IsChineseSimplified() ? "CN" : "EN");
}

// ---- PopPage_BuySMLevel

void PopPage_BuySMLevel::OnCreate() {
    _privateTitleProperty.SetValue(LanguageManager::GetValue("GuideLevel"));
}

void PopPage_BuySMLevel::OnBringIn() {
    // Kept for OnTapConfirm, which checks the closing time again when the player buys.
    _season = ShownSeasonManualSeason();
    // Without a season the page works with id 0.
    const std::int32_t id = _season != nullptr ? _season->id : 0;
    _privateSeasonIdProperty.SetValue(id);
    const auto levels = Zarn::CfgDataCollection::GetTextCfg<Zarn::SeasonManualRewardCfgData>();
    _maxLevel = levels->GetMaxLevel(id);
    _curLevel = levels->GetLevel(id, Record()->GetCurrentScore());
    // The page sells one level at a time, so the level on offer is the one after that reached by
    // the current score.
    _privateNextLevelProperty.SetValue(_curLevel + 1);
    _privateHasPrivilegeProperty.SetValue(Record()->HasPrivilege());
    ShowRewards(levels->GetRewardItem(id, _curLevel + 1));
    // The schedule opens the levels day by day; the next one beyond them opens with the player's next day.
    const bool open = _curLevel + 1 <= std::min(Record()->GetUnlockMaxLev(), _maxLevel);
    // The next level must be within both the schedule and the table. At level 12 of 50, level 13
    // is open when the schedule has reached 15 and closed when it has reached 12.
    _privateLevelOpenProperty.SetValue(open);
    const Zarn::TimeManager* clock = Zarn::TimeManager::Inst();
    // Names the locked level and the time to the player's next day, held at 0 or above; an open
    // level has no tip.
    _privateLockTipProperty.SetValue(
        open ? std::string()
             : LanguageManager::GetValue("LevelRewardUnlockIn", std::to_string(_curLevel + 1)) + " " +
                   Zarn::TimeFormatter::FormatTime(clock != nullptr ? std::max(0, clock->SecondsToTomorrow()) : 0,
                                                   Zarn::TimeFormatter::TimeUnitType::t1));
    // A closed level shows the lock tip here too. LockTip() reads the property, so the tip must be
    // set first.
    _privateBuyLineProperty.SetValue(open ? LanguageManager::GetValue("SMPassBuyDes") : LockTip());
    // Comes last, because the price state depends on whether the level is open.
    RefreshPrice();
}

// Fills the free and the rare reward by the same steps. A null row, as when the table has no such
// level, empties both.
void PopPage_BuySMLevel::ShowRewards(const Zarn::SeasonManualRewardItem* row) {
    // Ties one reward text to the four properties that show it. The members are a pointer and
    // references, so a Track owns nothing and must not outlive this call.
    struct Track {
        const std::string* reward;
        Zarn::BoolProperty& has;
        Zarn::Property<std::string>& icon;
        Zarn::IntProperty& amount;
        Zarn::Property<std::string>& name;
    };
    // A named empty string, so that a missing row still has an address for the tracks to point at
    // until the loop is done.
    const std::string none;
    const Track tracks[] = {
        {row != nullptr ? &row->commonReward : &none, _privateHasFreeProperty, _privateFreeIconProperty,
         _privateFreeAmtProperty, _privateFreeNameProperty},
        {row != nullptr ? &row->rareReward : &none, _privateHasRareProperty, _privateRareIconProperty,
         _privateRareAmtProperty, _privateRareNameProperty},
    };
    for (const Track& track : tracks) {
        const Zarn::RewardContentItem reward(std::optional<std::string>(*track.reward));
        // An empty text or an amount of 0 counts as no reward.
        const bool has = !track.reward->empty() && reward.amount > 0;
        track.has.SetValue(has);
        // Written in both cases, so a track without a reward does not keep the icon of the level
        // shown before.
        track.icon.SetValue(has ? Zarn::UIDataUtils::GetRewardIcon(reward) : "");
        track.amount.SetValue(has ? reward.amount : 0);
        track.name.SetValue(has ? LocalizeUtils::GetRewardResName(reward) : "");
    }
}

// Sets the cost first, then whether the diamonds cover it, then the states drawn from both. An
// open level is either short of diamonds or can be bought; a closed one is neither.
void PopPage_BuySMLevel::RefreshPrice() {
    _privateCostValProperty.SetValue(Seasons()->DiamondPerLev());
    _privateMoneyEnoughProperty.SetValue(Zarn::ResHelper::IsResEnough("diamond", CostVal(), false));
    _privateShortOfDiamondsProperty.SetValue(LevelOpen() && !MoneyEnough());
    _privateCanBuyProperty.SetValue(LevelOpen() && MoneyEnough());
}

void PopPage_BuySMLevel::OnTapConfirm() {
    // Past the last level there is nothing to sell, so the tap is ignored without a tip.
    if (NextLevel() > _maxLevel)
        return;
    if (!LevelOpen()) {
        Tip("LevelRewardNotOpen");
        return;
    }
    // Checked at the tap because the page can stay open while the season closes. A purchase at the
    // exact second of the close still passes, since the difference is then 0.
    if (_season == nullptr || _season->closeTimestamp - Now() < 0.0) {
        Tip("EventEnd");
        return;
    }
    // Copied before the purchase starts. The callbacks run later and capture only this number, not
    // the page, which may be gone by then.
    const std::int32_t oldLevel = _curLevel;
    Zarn::PurchaseWorkflow::Inst().StartPurchase(Zarn::ResCost("diamond", CostVal()), [oldLevel] {
        Zarn::SeasonManualProfile::PurchaseLevel().Then([oldLevel](const engine::Task<Zarn::JsonRPCResult>& done) {
            // On a failed reply the page stays open and no tip, animation or record of the
            // purchase follows.
            if (!done.Result().Success())
                return;
            if (Record()->IsTreasureOpen())
                PageMgr::ShowTipPage("TipPage_TreasureOpen");
            // The manual page is told the old level only while it is active, so that it can show
            // the step up from there.
            if (PageMgr::IsPageActive(SeasonManualPage::kPageName)) {
                if (auto* page = dynamic_cast<SeasonManualPage*>(PageMgr::GetExistedPage(SeasonManualPage::kPageName)))
                    page->OnPurchaseLevelSuccess(oldLevel);
            }
            // The level bought is the one after the old level, so a purchase at 12 is reported as
            // 13.
            Zarn::GameAnalysis::GA_SeasonManualBuyLevel(oldLevel + 1);
            PageMgr::Hide(kPageName, true, true);
        });
    });
}

// ---- PopPage_SeasonManualOpen

void PopPage_SeasonManualOpen::OnBringIn() {
    // Marks the season as seen as soon as the pop-up opens, so it counts as shown even if the
    // player leaves without tapping on.
    Zarn::ProfileMgr::PageRecordProfile()->SyncSeasonManualOpenRecord();
    const Zarn::SeasonManualCfgSeason* season = ShownSeasonManualSeason();
    const std::int32_t id = season != nullptr ? season->id : 0;
    _privateSeasonIdProperty.SetValue(id);
    _privateIsSpecialSeasonProperty.SetValue(id == 5);
    _privateTitleIconProperty.SetValue(SeasonManualTitleIcon(id));
    _privateSeasonTimeProperty.SetValue(
        season == nullptr ? "" : LanguageManager::GetAddColonValue("SeasonTime") + DateRange(*season));
    // The first two planes of the season's list are the left and right theme planes; any further
    // ones are not shown here.
    const std::string left = PlaneAt(season, 0);
    const std::string right = PlaneAt(season, 1);
    // Season 8 puts the short name and the full name into separate fields. The other seasons join
    // them in one field and leave the second unset.
    if (id == 8) {
        _privateLeftPlaneNameProperty.SetValue(ShortName(left));
        _privateRightPlaneNameProperty.SetValue(ShortName(right));
        _privateLeftNameProperty.SetValue(left.empty() ? "" : LocalizeUtils::GetPlaneName(left));
        _privateRightNameProperty.SetValue(right.empty() ? "" : LocalizeUtils::GetPlaneName(right));
    } else {
        _privateLeftPlaneNameProperty.SetValue(FullName(left));
        _privateRightPlaneNameProperty.SetValue(FullName(right));
    }
    _privateLeftPlaneIconProperty.SetValue(PlanePicture(left));
    _privateRightPlaneIconProperty.SetValue(PlanePicture(right));
}

void PopPage_SeasonManualOpen::OnTapGo() {
    PageMgr::ShowBasePage(SeasonManualPage::kPageName);
}

// ---- Activity_SeasonManual

void Activity_SeasonManual::OnBringIn() {
    // Reads the entry that OpenSeasonManual filled. Without one the id is 0 and the dates and
    // description stay blank.
    const Zarn::ActivityInfo* info = Zarn::ActivityManager::Inst()->GetActivity(Zarn::ActivityType::SeasonManual);
    const std::int32_t id = info != nullptr ? info->id : 0;
    _privateTimeProperty.SetValue(info != nullptr ? info->DateLine() : "");
    _privateDesProperty.SetValue(
        info == nullptr || info->tag.empty() ? "" : LanguageManager::GetValue("ActDes_" + info->tag));
    _privateSeasonIdProperty.SetValue(id);
    _privateTopicIconProperty.SetValue(SeasonManualTitleIcon(id));
    // Looked up by the entry's id and not by the time, so the planes belong to the same season as
    // the title and dates.
    const Zarn::SeasonManualCfgSeason* season = Seasons()->GetSeasonById(id);
    // The tab shows short names only, unlike the opening pop-up, which also gives the full names.
    _privateLeftPlaneNameProperty.SetValue(ShortName(PlaneAt(season, 0)));
    _privateRightPlaneNameProperty.SetValue(ShortName(PlaneAt(season, 1)));
    _privateLeftPlaneIconProperty.SetValue(PlanePicture(PlaneAt(season, 0)));
    _privateRightPlaneIconProperty.SetValue(PlanePicture(PlaneAt(season, 1)));
}

void Activity_SeasonManual::OnTapGo() {
    // The player's unlock is checked before the season, so a locked player is told about the
    // unlock even when no season runs. The season is checked again because the tab may still be
    // open after it has ended.
    if (!Zarn::GameFuncMgr::IsSeasonManualUnlock())
        Tip("SeasonGuideUnlockTip");
    else if (Seasons()->GetSeasonAtGivenTime(Now()) == nullptr)
        Tip("SeasonGuideNotOpenYet");
    else
        PageMgr::ShowBasePage(SeasonManualPage::kPageName);
}

} // namespace ZarnGUI

namespace Zarn {

// True once for each new season: the feature must be unlocked, a season must be active, and the
// last season recorded as seen must be older than the current one.
bool PageRecordProfile::NeedShowSeasonManualOpen() const {
    if (!GameFuncMgr::IsSeasonManualUnlock() ||
        CfgDataCollection::GetTextCfg<SeasonManualCfgData>()->GetActiveSeasonId() == 0)
        return false;
    // With 7 recorded and season 8 in the profile the pop-up is due; once 8 is recorded, 8 < 8 is
    // false.
    return _seasonManualId < ProfileMgr::Get<SeasonManualProfile>()->GetSeasonId();
}

void PageRecordProfile::SyncSeasonManualOpenRecord() {
    // The local id changes before the record is sent, so NeedShowSeasonManualOpen turns false at
    // once without waiting for the server.
    _seasonManualId = ProfileMgr::Get<SeasonManualProfile>()->GetSeasonId();
    // "SMO" in the record keys.
    SyncToServer(4);
}

} // namespace Zarn
