/*
 * Binds the season pass's reward cards, level-line nodes and lock bubble to their data. A card is
 * built for its season and level, then has its states refreshed on later updates; the pulse and
 * the taps act on the states that refresh left behind, so building comes first. A claim goes to
 * the player's record, whose callback finds the open page by name and notifies it. The lock bubble
 * runs apart from the cards, on its own repeating timer.
 */
#include "game/season/manual/pass/season_manual_items.h"

#include "game/activities/activity_manager.h"
#include "game/chests/chest_workflows.h"
#include "game/core/time/time_formatter.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/season/manual/pass/season_manual_page.h"
#include "game/season/season_manual_profile.h"
#include "game/season/season_manual_reward_cfg_data.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/tips_mgr.h"

#include "engine/base/number_parse.h"

#include <fmt/format.h>

namespace ZarnGUI {
namespace {

constexpr const char* kMilestoneEffect = "UIEfx_10XrewardLightRotate";

std::shared_ptr<Zarn::SeasonManualProfile> Record() {
    return Zarn::ProfileMgr::Get<Zarn::SeasonManualProfile>();
}

engine::Vector3 Uniform(float value) {
    return {value, value, value};
}

} // namespace

// ---- SeasonManualRewardContext

void SeasonManualRewardContext::Build(std::int32_t seasonId, std::int32_t level, const std::string& commonReward,
                                      const std::string& rareReward, bool firstLevel) {
    _privateLevelProperty.SetValue(level);
    _privateSeasonIdProperty.SetValue(seasonId);
    commonRes = Zarn::RewardContentItem(std::optional<std::string>(commonReward));
    _privateCommonIconProperty.SetValue(Zarn::UIDataUtils::GetRewardIcon(commonRes));
    _privateCommonAmtProperty.SetValue(commonRes.amount);
    _privateCommonNameProperty.SetValue(Zarn::LocalizeUtils::GetRewardResName(commonRes));
    // The first level ignores rareReward and leaves rareRes empty, which is what OnTapRare tests
    // to open the privilege's page instead of claiming.
    if (firstLevel) {
        rareRes.reset();
        _privateRareIconProperty.SetValue(kPrivilegeIcon);
        _privateRareAmtProperty.SetValue(1);
        _privateRareNameProperty.SetValue(Zarn::LanguageManager::GetValue("SMPassPrivileged"));
    } else {
        rareRes = Zarn::RewardContentItem(std::optional<std::string>(rareReward));
        _privateRareIconProperty.SetValue(Zarn::UIDataUtils::GetRewardIcon(*rareRes));
        _privateRareAmtProperty.SetValue(rareRes->amount);
        _privateRareNameProperty.SetValue(Zarn::LocalizeUtils::GetRewardResName(*rareRes));
    }
    // Levels 10, 20 and 30 get the effect, level 25 does not. The name is written either way
    // because the page builds a new season over existing cards.
    _privateRareEffectProperty.SetValue(level % 10 == 0 ? kMilestoneEffect : "");
}

void SeasonManualRewardContext::RefreshState(std::int32_t curLevel, std::int32_t unlockMaxLevel, bool hasPrivilege) {
    const std::int32_t level = Level();
    const bool open = unlockMaxLevel >= level;
    const auto record = Record();
    _privateIsOpenProperty.SetValue(open);
    _privateHasPrivilegeProperty.SetValue(hasPrivilege);
    _privateLineNameProperty.SetValue(fmt::format("S{}_List_Line", SeasonId()));
    _privateLockIconScaleProperty.SetValue(Uniform(hasPrivilege ? 0.0F : 0.7F));
    _privateLockIconAlphaProperty.SetValue(hasPrivilege ? 0.0F : 1.0F);
    // With curLevel 12 and unlockMaxLevel 12, level 12 is reached and level 13 is not. A level the
    // schedule still holds back stays at 0 whatever the score.
    const bool reached = curLevel >= level && open;
    _privateCommonStateProperty.SetValue(!reached ? 0 : record->IsReceivedCommonReward(level) ? 2 : 1);
    // Reads back the state set just above, so the order matters; the same holds for the privileged
    // pair below.
    _privateCommonBgProperty.SetValue(
        fmt::format("S{}{}", SeasonId(), CommonState() == 1 ? "_ListBox_Free_02" : "_ListBox_Free_01"));
    // Without the privilege the state stays 0 even on a reached level, so OnTapRare does not claim
    // for such a player.
    _privateRareStateProperty.SetValue(!reached || !hasPrivilege ? 0 : record->IsReceivedRareReward(level) ? 2 : 1);
    _privateRareBgProperty.SetValue(
        fmt::format("S{}{}", SeasonId(), RareState() == 1 ? "_ListBox_Gold_02" : "_ListBox_Gold_01"));
}

// A factor of 1.2 becomes a glow of 1.05, a quarter of the swing. A factor of 1 gives exactly 1,
// which the page passes to put the cards back to size.
void SeasonManualRewardContext::PlayWaitReceiveTween(float factor) {
    // The glow round a reward to claim breathes a little about its card's own size, keeping the
    // gutter to the next level's card.
    const float glow = 1.0F + (factor - 1.0F) * 0.25F;
    _privateCommonScaleProperty.SetValue(Uniform(CommonState() == 1 ? glow : 1.0F));
    _privateRareScaleProperty.SetValue(Uniform(RareState() == 1 ? glow : 1.0F));
}

void SeasonManualRewardContext::OnTapCommon() {
    if (CommonState() != 1) {
        ShowBubble(commonRes);
        return;
    }
    // The callback may run after the tap returns, so it holds the card by shared pointer;
    // shared_from_this needs the card to be owned by one already.
    auto self = std::static_pointer_cast<SeasonManualRewardContext>(shared_from_this());
    if (!PageHepler::NeedShowTransformRewardPage(commonRes.k2, CommonAmt(), [self] { self->DoReceiveCommon(); }))
        DoReceiveCommon();
}

void SeasonManualRewardContext::OnTapRare() {
    if (!rareRes) {
        PageMgr::ShowTipPage("PopPage_SMPrivilegeInfo");
        return;
    }
    if (RareState() != 1) {
        if (!HasPrivilege())
            TipsMgr::Inst()->Create("TapZidAradPopMessage", engine::Color::Clear());
        ShowBubble(*rareRes);
        return;
    }
    auto self = std::static_pointer_cast<SeasonManualRewardContext>(shared_from_this());
    if (!PageHepler::NeedShowTransformRewardPage(rareRes->k2, RareAmt(), [self] { self->DoReceiveRare(); }))
        DoReceiveRare();
}

void SeasonManualRewardContext::DoReceiveCommon() {
    // The card's own states stay as they are until the next RefreshState; the static callback
    // holds no pointer to the card.
    Record()->ReceiveCommonReward(Level(), &RefreshSeasonManualPage);
}

void SeasonManualRewardContext::DoReceiveRare() {
    Record()->ReceiveRareReward(Level(), &RefreshSeasonManualPage);
}

void SeasonManualRewardContext::ShowBubble(const Zarn::RewardContentItem& item) {
    if (item.k1.starts_with("chest")) {
        Zarn::ChestWorkflows::CallChestBubble(engine::NumberParse::TryParseInt32(item.k2).value_or(0), -1,
                                              BubbleDirection::Top);
        return;
    }
    Zarn::ActivityManager::ShowOARewardBubble(&item, BubbleDirection::Top);
}

void SeasonManualRewardContext::RefreshSeasonManualPage() {
    // The page is looked up when the answer comes, as it may have closed since the tap; without it
    // nothing happens.
    if (auto* page = dynamic_cast<SeasonManualPage*>(PageMgr::GetExistedPage(SeasonManualPage::kPageName)))
        page->OnReceiveRewardSuccess();
}

// ---- SeasonManualLevelNodeContext

void SeasonManualLevelNodeContext::Set(std::int32_t level, std::int32_t score, engine::Vector2 anchorPos,
                                       std::string nodeIcon) {
    _privateLevelProperty.SetValue(level);
    _privateScoreProperty.SetValue(score);
    _privateAnchorPosProperty.SetValue(anchorPos);
    _privateNodeIconProperty.SetValue(std::move(nodeIcon));
}

// ---- SeasonManualLevelLockContext

void SeasonManualLevelLockContext::Refresh(std::int32_t level, std::int32_t seasonId) {
    _privateVisibleProperty.SetValue(level > 0 && seasonId > 0);
    if (!Visible())
        return;
    const auto levels = Zarn::CfgDataCollection::GetTextCfg<Zarn::SeasonManualRewardCfgData>();
    const double zone = Zarn::TimeManager::Zoom();
    const std::int32_t openDay = levels->GetRewardLevelOpenDay(seasonId, level, zone);
    const std::int32_t nextOpenDay = levels->GetRewardLevelOpenDay(seasonId, level + 1, zone);
    const bool hasNext = levels->GetRewardItem(seasonId, level + 1) != nullptr;
    // Levels 13 and 14 that open on one day share a tip, "13,14". Only one level ahead is looked
    // at, so a third on that day goes unnamed, and hasNext keeps a level without a row out of the
    // tip.
    if (hasNext && openDay == nextOpenDay) {
        _privateTipProperty.SetValue(
            Zarn::LanguageManager::GetValue("LevelRewardUnlockIn", fmt::format("{},{}", level, level + 1)));
    } else {
        _privateTipProperty.SetValue(Zarn::LanguageManager::GetValue("LevelRewardUnlockIn", std::to_string(level)));
        if (!hasNext && levels->GetRewardItem(seasonId, level) == nullptr)
            return;
    }
    // Fills the time at once, since the timer first fires a second later.
    Tick();
    // The page may call Refresh on each profile update; the flag keeps those calls from adding
    // more timers.
    if (!_timerStarted) {
        InvokeRepeating("LevelUnlockCountdown", 1.0F, 1.0F, [this] { Tick(); });
        _timerStarted = true;
    }
}

void SeasonManualLevelLockContext::OnTapClose() {
    _privateVisibleProperty.SetValue(false);
    // The name must match the one given to InvokeRepeating. Clearing the flag lets the next
    // Refresh start the timer again.
    CancelInvoke("LevelUnlockCountdown");
    _timerStarted = false;
}

void SeasonManualLevelLockContext::Tick() {
    const Zarn::TimeManager* clock = Zarn::TimeManager::Inst();
    const int seconds = clock != nullptr ? std::max(0, clock->SecondsToTomorrow()) : 0;
    _privateLeftTimeProperty.SetValue(Zarn::TimeFormatter::FormatTime(seconds, Zarn::TimeFormatter::TimeUnitType::t1));
}

} // namespace ZarnGUI
