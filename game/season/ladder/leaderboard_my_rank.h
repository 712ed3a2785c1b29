#pragma once

#include "engine/math/vector.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/scroll_rect.h"
#include "game/season/ladder/league_medal_stage_reward_context.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/numeric_binding.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_model.h"
#include "game/ui/pages/abstract_page_of.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace ZarnGUI {

/// One military rank on the rank ladder: its name, badge and medal threshold, whether it is the
/// player's own rank, and its stage of the medal ladder with the reward nodes on its track.
class MyRankItem : public Zarn::ItemContext {
public:
    void SetUp(std::int32_t rank, engine::Vector2 position);
    void RefreshState();
    bool IsMyCurrentRank();
    /// The share of a track from its first to its last node that the medals cover.
    static float TrackProgress(std::int32_t medals, std::int32_t minMedal, std::int32_t maxMedal);
    /// Shows what the rank's season chest holds.
    void Click();

    std::int32_t Rank() const { return _privateRankProperty.Value; }
    const std::string& LeagueRank() const { return _privateLeagueRankProperty.Value; }
    const std::string& LeagueName() const { return _privateLeagueNameProperty.Value; }
    std::int32_t MedalValue() const { return _privateMedalValueProperty.Value; }
    /// The threshold in words: "From 100 medals", or from the first medal for the lowest rank.
    const std::string& MedalText() const { return _privateMedalTextProperty.Value; }
    const std::string& RankIcon() const { return _privateRankIconProperty.Value; }
    const std::string& BgIcon() const { return _privateBgIconProperty.Value; }
    bool Myself() const { return _privateMyselfProperty.Value; }
    bool AnimEnable() const { return _privateAnimEnableProperty.Value; }
    void SetAnimEnable(bool value) { _privateAnimEnableProperty.SetValue(value); }
    std::int32_t StageMedal() const { return _privateStageMedalProperty.Value; }
    std::int32_t MinStageMedal() const { return _privateMinStageMedalProperty.Value; }
    std::int32_t MaxStageMedal() const { return _privateMaxStageMedalProperty.Value; }
    /// How far along the stage's track the player's medals reach, from 0 to 1.
    float StageProgress() const { return _privateStageProgressProperty.Value; }
    engine::Vector2 AnchorPos() const { return _privateAnchorPosProperty.Value; }
    bool HasStageReward() const { return _privateHasStageRewardProperty.Value; }
    engine::Vector2 BgSize() const { return _privateBgSizeProperty.Value; }
    void SetBgSize(engine::Vector2 value) { _privateBgSizeProperty.SetValue(value); }
    Zarn::Collection<LeagueMedalStageRewardContext>& StageRewardList() { return _privateStageRewardList; }

private:
    Zarn::IntProperty _privateRankProperty;
    Zarn::Property<std::string> _privateLeagueRankProperty;
    Zarn::Property<std::string> _privateLeagueNameProperty;
    Zarn::IntProperty _privateMedalValueProperty;
    Zarn::Property<std::string> _privateMedalTextProperty;
    Zarn::Property<std::string> _privateRankIconProperty;
    Zarn::Property<std::string> _privateBgIconProperty;
    Zarn::BoolProperty _privateMyselfProperty;
    Zarn::BoolProperty _privateAnimEnableProperty;
    Zarn::IntProperty _privateStageMedalProperty;
    Zarn::IntProperty _privateMinStageMedalProperty;
    Zarn::IntProperty _privateMaxStageMedalProperty;
    Zarn::FloatProperty _privateStageProgressProperty;
    Zarn::Vector2Property _privateAnchorPosProperty;
    Zarn::BoolProperty _privateHasStageRewardProperty;
    Zarn::Vector2Property _privateBgSizeProperty;
    Zarn::Collection<LeagueMedalStageRewardContext> _privateStageRewardList;
};

/// What the rank ladder tab shows: the medals a season starts from at most, the player's
/// medals, and one row per rank from the highest down.
class Leaderboard_MyRankModel : public AbstractModel {
public:
    using AbstractModel::AbstractModel;

    std::int32_t ResetMedal() const { return _privateResetMedalProperty.Value; }
    std::int32_t CurMedal() const { return _privateCurMedalProperty.Value; }
    Zarn::Collection<MyRankItem>& MyRankItemList() { return _privateMyRankItemList; }

private:
    friend class Leaderboard_MyRank;

    Zarn::IntProperty _privateResetMedalProperty;
    Zarn::IntProperty _privateCurMedalProperty;
    Zarn::Collection<MyRankItem> _privateMyRankItemList;
};

/// The first tab of the leaderboards: every military rank as one tall row, rank 1 at the bottom,
/// each with its stage of the medal ladder. It scrolls to a rank it is asked for, else to the
/// lowest stage with a node to receive, else to the player's own rank, and after a change of rank
/// lights the player's row for a while.
class Leaderboard_MyRank : public AbstractPageOf<Leaderboard_MyRankModel> {
public:
    static constexpr std::int32_t RestMedalValue = 4800;
    static constexpr engine::Vector2 cellSize{1490.0f, 900.0f};
    static constexpr float extraHeight = 100.0f;
    static constexpr float totalHeight = 19900.0f;

    /// The Y of a rank's row in the content, rank 1 at 0.
    static float RowY(std::int32_t rank);
    void CheckAndFocus();
    void Focus(std::int32_t rank, std::function<void()> completion);
    void RefreshState();
    void FocusNextRewardItem();
    /// The normalised scroll place that a focus on the rank tweens to.
    float FocusTarget(std::int32_t rank) const;

    engine::Ref<engine::ScrollRect> scrollRect;
    std::shared_ptr<MyRankItem> selfItem;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    engine::Routine PlayLeagueRankChangeAnim(bool leagueChanged);
    void OnUserProfileUpdate() { RefreshState(); }

    bool _listening = false;
};

/// Adds one filler background beside the row whose bound rank is at the low or the high end, so
/// that the ladder does not stop short of the view when scrolled to its ends.
class FakeMyRankBgBinding : public Zarn::NumericBinding {
public:
    engine::Ref<engine::GameObject> templateItem;
    engine::Ref<engine::GameObject> fakeItem;

protected:
    void ApplyNewValue(double value) override;
};

} // namespace ZarnGUI
