/*
 * Fills the rank ladder and decides where it scrolls. OnCreate builds one row per rank from the
 * tables, and OnBringIn then picks a rank to focus on, refreshes every row from the medal profile
 * and listens for profile updates until the page is dismissed. Focus tweens the scroll view, and
 * its completion may start the routine that highlights selfItem after a change of rank. The medal
 * profile is the shared source: own rank, progress and node states are all worked out from it
 * again rather than counted here.
 */
#include "game/season/ladder/leaderboard_my_rank.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/field/level3.h"
#include "game/core/base/messenger.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/season/league_medal_stage_reward_cfg_data.h"
#include "game/season/medal_profile.h"
#include "game/season/rank_etc_cfg_data.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

#include <algorithm>

namespace ZarnGUI {

namespace {

constexpr float kTrackWidth = 967.0f;
constexpr float kFocusSeconds = 0.5f;

std::shared_ptr<Zarn::MedalProfile> Medals() {
    return Zarn::ProfileMgr::Get<Zarn::MedalProfile>();
}

/// The player's rank in the running season, 0 when he has no record of it.
std::int32_t OwnRank() {
    const auto medals = Medals();
    if (!medals->IsInSeason())
        return 0;
    return Zarn::CfgDataCollection::GetTextCfg<Zarn::RankEtcCfgData>()->GetRank(medals->GetCurrentSeasonMedal());
}

} // namespace

void MyRankItem::SetUp(std::int32_t rank, engine::Vector2 position) {
    _privateAnchorPosProperty.SetValue(position);
    _privateRankProperty.SetValue(rank);
    // Odd and even ranks take different backgrounds, so neighbouring rows alternate: rank 3 gets
    // League_Bg01, rank 4 League_Bg02.
    _privateBgIconProperty.SetValue(rank % 2 == 1 ? "League_Bg01" : "League_Bg02");
    _privateLeagueRankProperty.SetValue(Zarn::LocalizeUtils::GetLeagueTitle(rank));
    _privateLeagueNameProperty.SetValue(Zarn::LocalizeUtils::GetMilitaryRank(rank));
    _privateMedalValueProperty.SetValue(
        Zarn::CfgDataCollection::GetTextCfg<Zarn::RankEtcCfgData>()->GetMinVSPoint(rank));
    // MedalValue reads the property set just above, so the threshold must be set before its text
    // is chosen.
    _privateMedalTextProperty.SetValue(MedalValue() <= 1
                                           ? Zarn::LanguageManager::GetValue("LadderFromFirstMedal")
                                           : Zarn::LanguageManager::GetValue("LadderFromMedals", MedalValue()));
    _privateRankIconProperty.SetValue(Zarn::UIDataUtils::GetRankSprite(rank));
    _privateMyselfProperty.SetValue(rank == OwnRank() && OwnRank() > 0);
    const auto nodes =
        Zarn::CfgDataCollection::GetTextCfg<Zarn::LeagueMedalStageRewardCfgData>()->GetDisplayRewardItemInStage(rank);
    _privateHasStageRewardProperty.SetValue(!nodes.empty());
    if (!nodes.empty()) {
        // The first and last nodes are taken as the ends of the track, so the table has to give
        // them in rising order of medals. Both ends are set before the loop, because each node's
        // place is worked out from them.
        _privateMinStageMedalProperty.SetValue(nodes.front().needMedal);
        _privateMaxStageMedalProperty.SetValue(nodes.back().needMedal);
        const auto count = static_cast<std::int32_t>(nodes.size());
        for (std::int32_t i = 0; i < count; ++i) {
            // Contexts left from an earlier SetUp are filled again, and new ones are added just
            // where the list is too short.
            while (_privateStageRewardList.Count() <= i)
                _privateStageRewardList.Add(std::make_shared<LeagueMedalStageRewardContext>());
            const auto& row = nodes[static_cast<std::size_t>(i)];
            _privateStageRewardList.GetItem(i)->SetUp(row, rank, row.node, i, count, MinStageMedal(), MaxStageMedal(),
                                                      kTrackWidth);
        }
    }
    _privateStageMedalProperty.SetValue(Medals()->GetCurrentSeasonMedal());
    _privateStageProgressProperty.SetValue(TrackProgress(StageMedal(), MinStageMedal(), MaxStageMedal()));
}

float MyRankItem::TrackProgress(std::int32_t medals, std::int32_t minMedal, std::int32_t maxMedal) {
    // A track with a single medal count has no length to divide by, so it is either full or empty:
    // with both ends at 200, 199 medals give 0 and 200 give 1.
    if (maxMedal <= minMedal)
        return medals >= maxMedal ? 1.0f : 0.0f;
    // On a track from 100 to 300, 150 medals give 50 / 200 = 0.25, while 350 would give 1.25 and
    // is held at 1.
    const double share = static_cast<double>(medals - minMedal) / static_cast<double>(maxMedal - minMedal);
    return static_cast<float>(std::clamp(share, 0.0, 1.0));
}

void MyRankItem::RefreshState() {
    _privateStageMedalProperty.SetValue(Medals()->GetCurrentSeasonMedal());
    _privateStageProgressProperty.SetValue(TrackProgress(StageMedal(), MinStageMedal(), MaxStageMedal()));
    for (const auto& node : _privateStageRewardList.Items())
        node->RefreshState();
}

// More than a query: it also switches the row's highlight off and rewrites Myself from the current
// season medals, so calling it changes what the row shows.
bool MyRankItem::IsMyCurrentRank() {
    _privateAnimEnableProperty.SetValue(false);
    const std::int32_t own = OwnRank();
    _privateMyselfProperty.SetValue(own > 0 && Rank() == own);
    return Myself();
}

void MyRankItem::Click() {
    const auto param = PageParam::Hash("Rank", Rank());
    PageMgr::ShowPopPage("PopPage_LeagueChestInfo", param.get());
}

float Leaderboard_MyRank::RowY(std::int32_t rank) {
    // Rank 16's row is taller by extraHeight, so the rows above it shift by as much: rank 16
    // stands at 13500 and rank 17 at 14400 + 100 = 14500. OnCreate sizes that row to match, and
    // the two must change together.
    return cellSize.y * static_cast<float>(rank - 1) + (rank >= 17 ? extraHeight : 0.0f);
}

void Leaderboard_MyRank::OnCreate() {
    if (!StandardModel)
        return;
    StandardModel->_privateResetMedalProperty.SetValue(RestMedalValue);
    auto& rows = StandardModel->_privateMyRankItemList;
    // Rows go in from the highest rank down, so the last one is rank 1; CheckAndFocus relies on
    // this for its fallback.
    for (std::int32_t rank = Zarn::CfgDataCollection::GetTextCfg<Zarn::RankEtcCfgData>()->MaxRank(); rank >= 1;
         --rank) {
        auto row = std::make_shared<MyRankItem>();
        row->SetUp(rank, {0.0f, RowY(rank)});
        row->SetBgSize(rank == 16 ? engine::Vector2{cellSize.x, cellSize.y + extraHeight} : cellSize);
        rows.Add(row);
    }
}

void Leaderboard_MyRank::OnBringIn() {
    if (StandardModel)
        StandardModel->_privateCurMedalProperty.SetValue(Medals()->GetCurrentSeasonMedal());
    CheckAndFocus();
    RefreshState();
    // The flag keeps the listener single when the page is brought in again without a dismissal
    // between.
    if (!_listening) {
        Zarn::Messenger<>::AddListener("UserProfileUpdate", {this, &Leaderboard_MyRank::OnUserProfileUpdate});
        _listening = true;
    }
}

void Leaderboard_MyRank::OnDismiss(bool destroyed) {
    if (_listening) {
        Zarn::Messenger<>::RemoveListener("UserProfileUpdate", {this, &Leaderboard_MyRank::OnUserProfileUpdate});
        _listening = false;
    }
    StopAllRoutines();
    AbstractPageOf::OnDismiss(destroyed);
}

void Leaderboard_MyRank::CheckAndFocus() {
    const std::int32_t focusRank = Param.TryPopGet<std::int32_t>("focusRank", 0);
    const bool leagueChanged = Param.TryPopGet<bool>("leagueChanged", false);
    // A rank asked for by the caller wins, and ends the matter: selfItem is not chosen again and
    // no highlight is started.
    if (focusRank >= 1) {
        Focus(focusRank, {});
        return;
    }
    if (!StandardModel || StandardModel->_privateMyRankItemList.Count() == 0)
        return;
    auto& rows = StandardModel->_privateMyRankItemList;
    // Rank 1 is the fallback for a player whose own rank matches no row, so selfItem is set
    // whatever the search below finds.
    selfItem = rows.GetItem(rows.Count() - 1);
    if (Medals()->IsInSeason() || leagueChanged) {
        for (const auto& row : rows.Items()) {
            if (row->IsMyCurrentRank()) {
                selfItem = row;
                break;
            }
        }
    }
    // A stage with a reward waiting goes before the player's own rank. The view may then rest on
    // another row than selfItem, which is still the one to be highlighted.
    std::int32_t rank = Medals()->GetMinStageHasReward();
    if (rank < 1)
        rank = selfItem->Rank();
    Focus(rank, [this, leagueChanged] {
        // The scroll takes half a second, and the page may have been hidden by the time it ends.
        if (GetGameObject().IsActiveInHierarchy())
            StartRoutine(PlayLeagueRankChangeAnim(leagueChanged));
    });
}

float Leaderboard_MyRank::FocusTarget(std::int32_t rank) const {
    float viewport = 0.0f;
    if (engine::ScrollRect* view = scrollRect.Get(); view != nullptr && view->viewport)
        viewport = view->viewport->GetRect().height;
    // With a viewport 900 high the scroll range is 19900 - 900 = 19000, so rank 1 gives 0 and rank
    // 17 gives 14500 / 19000, about 0.76. The clamp keeps high rows within the range when the
    // viewport is taller.
    return std::clamp(RowY(rank) / (totalHeight - viewport), 0.0f, 1.0f);
}

void Leaderboard_MyRank::Focus(std::int32_t rank, std::function<void()> completion) {
    engine::ScrollRect* view = scrollRect.Get();
    if (view == nullptr) {
        // With nothing to scroll the completion still runs, so what the caller planned to do next
        // is not lost.
        if (completion)
            completion();
        return;
    }
    const float target = FocusTarget(rank);
    auto tween = engine::Tweens::To<float>([view] { return view->GetVerticalNormalizedPosition(); },
                                           [view](float value) { view->SetVerticalNormalizedPosition(value); }, target,
                                           kFocusSeconds);
    tween->SetTarget(*view);
    if (completion)
        tween->OnComplete(std::move(completion));
}

void Leaderboard_MyRank::RefreshState() {
    if (!StandardModel)
        return;
    for (const auto& row : StandardModel->_privateMyRankItemList.Items())
        row->RefreshState();
}

void Leaderboard_MyRank::FocusNextRewardItem() {
    // When no stage has a reward left, the view stays where it is.
    if (const std::int32_t rank = Medals()->GetMinStageHasReward(); rank > 0)
        Focus(rank, {});
}

engine::Routine Leaderboard_MyRank::PlayLeagueRankChangeAnim(bool leagueChanged) {
    co_await engine::NextFrame{};
    if (!leagueChanged || selfItem == nullptr)
        co_return;
    co_await engine::WaitForSeconds{1.0f};
    // The highlight waits, checked once a frame, for as long as a Level3 exists; otherwise its
    // five seconds could run out in the meantime.
    while (Zarn::Level3::Exist())
        co_await engine::NextFrame{};
    selfItem->SetAnimEnable(true);
    co_await engine::WaitForSeconds{5.0f};
    selfItem->SetAnimEnable(false);
}

void FakeMyRankBgBinding::ApplyNewValue(double value) {
    // Ranks 2 to 21 need no filler. Rank 1 gets one at -900 and rank 22 or above one at 900, a
    // row's height away. A filler once made is kept, so later values add no second one.
    if ((value > 1.5 && value < 21.5) || fakeItem || !templateItem)
        return;
    engine::GameObject& filler = engine::Object::Instantiate(*templateItem, &GetTransform());
    filler.SetActive(true);
    engine::RectTransform::Of(filler).SetAnchoredPosition({0.0f, value <= 1.0 ? -900.0f : 900.0f});
    fakeItem = &filler;
}

} // namespace ZarnGUI
