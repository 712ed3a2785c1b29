/*
 * Fills the daily row of free chests, counts down to the next one and collects the one that is
 * tapped. RefreshUIFreeChestItemGroup makes one item per chest id and then runs RefreshPerSec,
 * which ticks the waiting items until the last chest is collected, and after that empties the row
 * and shows the time to tomorrow. When the profile goes stale, CheckIfStale asks for a new row.
 * The items remember a chest's id and last shown state, and read the shared profile again when
 * refreshed or tapped.
 */
#include "game/chests/daily/view_task_free_chest.h"

#include "engine/scene/game_object.h"
#include "game/chests/chest_workflows.h"
#include "game/chests/daily/score_chest_profile.h"
#include "game/core/base/status_manager.h"
#include "game/core/time/time_formatter.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/net/client.h"
#include "game/startup/scenes/level2.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {
namespace {

/// Across a tile, where its reward's tip rises; its score's rises as far from the other side.
constexpr float kRewardTipShare = 0.3f;

std::shared_ptr<Zarn::FreeChestProfile> Profile() {
    return Zarn::ProfileMgr::Get<Zarn::FreeChestProfile>();
}

// The float divisor keeps the fraction: 140 becomes about 0.549, where integer division would give
// 0.
engine::Color FromBytes(int r, int g, int b) {
    return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
}

std::string Countdown(double seconds) {
    return Zarn::TimeFormatter::FormatTime(seconds, Zarn::TimeFormatter::TimeUnitType::t1);
}

// The flag is shared with the PvP item, whose RefreshPvpBonus does nothing while it is set;
// without a StatusManager nothing is held.
void HoldDailyTask(bool held) {
    if (Zarn::StatusManager::Exist())
        Zarn::StatusManager::Inst()->DailyTaskDelayChangeState = held;
}

/// True when the score chest waits, after telling the player to collect it first.
bool ScoreChestFirst() {
    const auto scoreChest = Zarn::ProfileMgr::Get<Zarn::ScoreChestProfile>();
    if (!scoreChest->CanReceive())
        return false;
    // CanReceive is true only with a chest present, so Chest() can be dereferenced here.
    TipsMgr::Inst()->Create("ReceiveScoreChestFirst", engine::Color::Clear(),
                            {Zarn::LocalizeUtils::GetChestName(scoreChest->Chest()->Id)});
    return true;
}

} // namespace

void ViewFreeChestItem::SetLabel(const std::string& text) {
    if (Label() != text)
        _privateLabelProperty.SetValue(text);
}

void ViewFreeChestItem::Refresh(std::int32_t chestId) {
    giftIndex = chestId;
    double timing = 0.0;
    curChestState = Profile()->GetFreeChestState(chestId, timing);
    const Zarn::FreeChest* chest = Profile()->GetFreeChest(chestId);
    _privateScoreTxtProperty.SetValue("+" + std::to_string(chest != nullptr ? chest->Score : 0));
    const bool hasReward = chest != nullptr && chest->rewardItem.has_value();
    // A missing chest, or one without a reward, shows the gold icon and an amount of 0.
    _privateRewardIconProperty.SetValue(hasReward ? Zarn::UIDataUtils::GetRewardIcon(*chest->rewardItem)
                                                  : Zarn::UIDataUtils::GetCostSprite("gold", true));
    _privateRewardAmountProperty.SetValue("×" + std::to_string(hasReward ? chest->rewardItem->amount : 0));
    switch (curChestState) {
    case Zarn::FreeChestState::WaitReceive:
        _privateBgColorProperty.SetValue(engine::Color(1, 1, 1, 1));
        tempStr = Zarn::LanguageManager::GetValue("SupplyBoxTapTip");
        SetLabel(tempStr);
        _privateStateIdxProperty.SetValue(1);
        break;
    case Zarn::FreeChestState::Received:
        _privateBgColorProperty.SetValue(FromBytes(140, 150, 90));
        SetLabel(Zarn::LanguageManager::GetValue("FreeChestCollected"));
        _privateStateIdxProperty.SetValue(2);
        break;
    // Waiting and Idle share their colour and state index 3; only the label tells them apart, the
    // time left here and an empty text for Idle.
    case Zarn::FreeChestState::Waiting:
        _privateBgColorProperty.SetValue(FromBytes(160, 145, 110));
        SetLabel(Countdown(timing));
        _privateStateIdxProperty.SetValue(3);
        break;
    case Zarn::FreeChestState::Idle:
        _privateBgColorProperty.SetValue(FromBytes(160, 145, 110));
        SetLabel("");
        _privateStateIdxProperty.SetValue(3);
        break;
    }
}

// Only a waiting item ticks. When its wait is over, the full Refresh changes colour, index and
// curChestState together, so later calls return at the first test.
void ViewFreeChestItem::RefreshPerSecondIfNeed() {
    if (curChestState != Zarn::FreeChestState::Waiting)
        return;
    double timing = 0.0;
    if (Profile()->GetFreeChestState(giftIndex, timing) == Zarn::FreeChestState::Waiting)
        SetLabel(Countdown(timing));
    else
        Refresh(giftIndex);
}

std::pair<engine::Vector3, engine::Vector3> ViewFreeChestItem::TipStarts() const {
    // Read when tapped: the row's layout and the list's scroll have placed the tile by then.
    const engine::RectTransform* row = tiles.Get();
    // Tile names count from 0 while chest ids count from 1: chest 3 looks for "FreeChestItem_2".
    const engine::Transform* tile =
        row != nullptr ? row->GetTransform().Find("FreeChestItem_" + std::to_string(giftIndex - 1)) : nullptr;
    const auto* rect = tile != nullptr ? tile->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr)
        return {Pos_L, Pos_R};
    // The reward rises from the tile's left part, the score from its right, so the two never stack.
    const auto corners = rect->GetWorldCorners();
    // `share` runs across from corner 0 towards corner 2, halfway up: on a tile 200 wide the
    // reward starts 60 along and the score 140.
    const auto at = [&corners](float share) {
        const engine::Vector3 span = corners[2] - corners[0];
        return corners[0] + engine::Vector3{span.x * share, span.y * 0.5f, span.z * 0.5f};
    };
    return {at(kRewardTipShare), at(1.0f - kRewardTipShare)};
}

void ViewFreeChestItem::OnTapReceive() {
    // The profile is asked again, as curChestState may date from an earlier refresh; a chest
    // collected meanwhile ends the tap here.
    if (Profile()->GetFreeChestStateBrief(giftIndex) != Zarn::FreeChestState::WaitReceive)
        return;
    if (ScoreChestFirst())
        return;
    const Zarn::FreeChest* chest = Profile()->GetFreeChest(giftIndex);
    if (chest == nullptr || !chest->rewardItem)
        return;
    // Copies, and no `this`, go into the reply's handler, because RefreshPerSec may clear the
    // row's items and the profile may change before the reply comes.
    const Zarn::RewardContentItem reward = *chest->rewardItem;
    const std::int32_t chestId = giftIndex;
    if (reward.k1 == "chest") {
        HoldDailyTask(true);
        Zarn::ChestWorkflows::Workflow_ReceiveDailyGift([] { HoldDailyTask(false); });
        return;
    }
    if (reward.k1 == "BP") {
        HoldDailyTask(true);
        Zarn::FreeChestProfile::ReceiveFreeChest(chestId);
        return;
    }
    const std::int32_t score = chest->Score;
    // The starting points are taken before the request, while the tile still lies where it was
    // tapped.
    const auto [left, right] = TipStarts();
    Zarn::AsyncRPCExtensions::OnRequestSuccess(
        Zarn::FreeChestProfile::ReceiveFreeChest(chestId),
        [reward, score, chestId, left, right](const Zarn::JsonRPCResult&) {
            if (!Zarn::Level2::Exist())
                return;
            engine::Delegate<void()> done;
            // From chest 2 on, the page is held until the score tip calls `done`; for chest 1
            // `done` stays empty and nothing is held.
            if (chestId >= 2) {
                HoldDailyTask(true);
                done = [] { HoldDailyTask(false); };
            }
            TipsMgr::Inst()->CreateRewardTip(Zarn::UIDataUtils::GetCostSprite(reward.k2, true),
                                             "+" + std::to_string(reward.amount), left, 0.0f, {});
            TipsMgr::Inst()->CreateRewardTip(Zarn::UIDataUtils::GetCostSprite("TaskScore", true), std::to_string(score),
                                             right, 0.0f, done);
        });
}

void ViewTask_FreeChest::RefreshUIFreeChestItemGroup(bool& hasReward) {
    if (!_inited)
        _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("DailyGift"));
    const engine::Vector3 here = GetTransform().GetPosition();
    for (std::int32_t id = 1; id <= Profile()->MaxChestId(); ++id) {
        auto item = Zarn::UIBindingHelper::GetItem(id - 1, _privateChestItems);
        item->Pos_L = here;
        item->Pos_R = here;
        item->tiles = Tiles;
        item->Refresh(id);
        if (Profile()->GetFreeChestStateBrief(id) == Zarn::FreeChestState::WaitReceive)
            hasReward = true;
    }
    // On a free chest day with the last chest already collected, this call clears the items filled
    // above and shows the countdown instead.
    RefreshPerSec();
    _inited = true;
}

void ViewTask_FreeChest::RefreshPerSec() {
    if (!Profile()->IsInFreeChestDay())
        return;
    const std::int32_t last = Profile()->MaxChestId();
    // Chests are taken in order, so the last one collected means the whole row is.
    if (Profile()->GetFreeChestStateBrief(last) != Zarn::FreeChestState::Received) {
        for (const auto& item : _privateChestItems.Items())
            item->RefreshPerSecondIfNeed();
        _privateIsCountDownProperty.SetValue(false);
        _privateTimingStrProperty.SetValue("");
        return;
    }
    _privateIsCountDownProperty.SetValue(true);
    if (_privateChestItems.Count() > 0)
        _privateChestItems.Clear();
    if (!Profile()->IsStale()) {
        _privateTimingStrProperty.SetValue(Countdown(Zarn::TimeManager::InstAC()->SecondsToTomorrow()));
        return;
    }
    _privateTimingStrProperty.SetValue("0");
    CheckIfStale();
}

void ViewTask_FreeChest::CheckIfStale() {
    if (!Profile()->IsStale() || _refreshing)
        return;
    // One request at a time: the reply brings the new day's row, or the next second asks again.
    _refreshing = true;
    engine::Ref<ViewTask_FreeChest> self(this);
    // The flag is set before this call and dropped whatever the result says, so a row that is
    // still stale is asked for again by a later tick. The Ref is tested because the view may be
    // gone by then.
    Zarn::AsyncRPCExtensions::OnRequestCompleted(Zarn::FreeChestProfile::RequestRefreshFreeChest(),
                                                 [self](const Zarn::JsonRPCResult&) {
                                                     if (self)
                                                         self->_refreshing = false;
                                                 });
}

} // namespace ZarnGUI
