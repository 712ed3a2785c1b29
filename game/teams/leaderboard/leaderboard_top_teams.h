#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/scroll_rect.h"
#include "game/teams/leaderboard/team_leaderboard_manager.h"
#include "game/teams/search/team_item_context.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_model.h"
#include "game/ui/pages/abstract_page_of.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ZarnGUI {

class Leaderboard_TopTeams;

/// One ranked team of the top-teams list: a team row with its place and the badge of the first
/// three. A tap shows the team, as any team row does.
class TeamLeaderboardItemContext : public TeamItemContext {
public:
    std::int32_t Rank() const { return _privateRankProperty.Value; }
    void SetRank(std::int32_t value) { _privateRankProperty.SetValue(value); }
    const std::string& RankSprite() const { return _privateRankSpriteProperty.Value; }
    void SetRankSprite(std::string value) { _privateRankSpriteProperty.SetValue(std::move(value)); }

private:
    Zarn::IntProperty _privateRankProperty;
    Zarn::Property<std::string> _privateRankSpriteProperty;
};

/// What the top-teams tab shows: the rows, the season and the time it has left, and whether
/// the player's team season reward waits.
class Leaderboard_TopTeamsModel : public AbstractModel {
public:
    using AbstractModel::AbstractModel;

    /// "TeamLogic:ReceiveTeamSeasonReward", and the diamonds it brought as a tip.
    void ReceiveTeamSeasonreward();
    /// The season rewards by rank.
    void ClickInfo();

    Zarn::Collection<TeamLeaderboardItemContext>& TeamLeaderboardItemList() { return _privateTeamLeaderboardItemList; }
    bool HasTeamSeasonReward() const { return _privateHasTeamSeasonRewardProperty.Value; }
    /// The diamonds of the reward that waits, 0 for none.
    std::int32_t TeamSeasonRewardAmount() const { return _privateTeamSeasonRewardAmountProperty.Value; }
    const std::string& SeasonLeftTime() const { return _privateSeasonLeftTimeProperty.Value; }
    const std::string& SeasonTitle() const { return _privateSeasonTitleProperty.Value; }
    const std::string& Tip() const { return _privateTipProperty.Value; }
    bool IsFullFilled() const { return _privateIsFullFilledProperty.Value; }

private:
    friend class Leaderboard_TopTeams;

    Zarn::Collection<TeamLeaderboardItemContext> _privateTeamLeaderboardItemList;
    Zarn::BoolProperty _privateHasTeamSeasonRewardProperty;
    Zarn::IntProperty _privateTeamSeasonRewardAmountProperty;
    Zarn::Property<std::string> _privateSeasonLeftTimeProperty;
    Zarn::Property<std::string> _privateSeasonTitleProperty;
    Zarn::Property<std::string> _privateTipProperty;
    Zarn::BoolProperty _privateIsFullFilledProperty;
};

/// The third tab of the leaderboards: the season's top teams, ten rows a frame, with a gap after
/// the 10th and the 50th, the season's time left once a second, and the player's team season
/// reward when it waits. A list replayed from the manager's cache fills the rows again unless
/// they were filled from it to the end already.
class Leaderboard_TopTeams : public AbstractPageOf<Leaderboard_TopTeamsModel> {
public:
    void UpdateLeaderboard(std::shared_ptr<const Zarn::TeamLeaderboardManager::Slots> teams, std::int32_t length,
                           bool needRefresh);
    engine::Routine UpdateTeamLeaderboard(std::shared_ptr<const Zarn::TeamLeaderboardManager::Slots> teams,
                                          std::int32_t length);
    void UpdatePage();
    void DisplayLeaderboardItem(TeamLeaderboardItemContext& row, const Zarn::TeamLeaderboard& team, std::int32_t index);
    std::shared_ptr<TeamLeaderboardItemContext> GetTeamItem(std::int32_t index);

    /// The list generation of the manager that the rows were last filled from to the end.
    std::int64_t FilledGeneration() const { return _filledGeneration; }

    engine::Ref<engine::ScrollRect> ScrollView;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    engine::Routine SecondTicks();

    std::int64_t _filledGeneration = -1;
    engine::RoutineHandle _filling;
};

} // namespace ZarnGUI
