#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/scroll_rect.h"
#include "game/teams/leaderboard/team_leaderboard_manager.h"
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

/// One ranked team of the top-teams list: its place and badge, flag, name, members over places,
/// how it takes members, and its points. A tap shows the team.
class TeamLeaderboardItemContext : public Zarn::ItemContext {
public:
    std::int32_t TeamId = 0;
    engine::Ref<AbstractPage> Page;

    void Click() override;

    std::int32_t Rank() const { return _privateRankProperty.Value; }
    void SetRank(std::int32_t value) { _privateRankProperty.SetValue(value); }
    const std::string& RankSprite() const { return _privateRankSpriteProperty.Value; }
    void SetRankSprite(std::string value) { _privateRankSpriteProperty.SetValue(std::move(value)); }
    const std::string& TeamName() const { return _privateTeamNameProperty.Value; }
    void SetTeamName(std::string value) { _privateTeamNameProperty.SetValue(std::move(value)); }
    const std::string& TeamAvatar() const { return _privateTeamAvatarProperty.Value; }
    void SetTeamAvatar(std::string value) { _privateTeamAvatarProperty.SetValue(std::move(value)); }
    std::int32_t TeamPoint() const { return _privateTeamPointProperty.Value; }
    void SetTeamPoint(std::int32_t value) { _privateTeamPointProperty.SetValue(value); }
    const std::string& TeamMemberCount() const { return _privateTeamMemberCountProperty.Value; }
    void SetTeamMemberCount(std::string value) { _privateTeamMemberCountProperty.SetValue(std::move(value)); }
    const std::string& TeamType() const { return _privateTeamTypeProperty.Value; }
    void SetTeamType(std::string value) { _privateTeamTypeProperty.SetValue(std::move(value)); }
    const std::string& BKGSprite() const { return _privateBKGSpriteProperty.Value; }
    void SetBKGSprite(std::string value) { _privateBKGSpriteProperty.SetValue(std::move(value)); }
    bool Active() const { return _privateActiveProperty.Value; }
    void SetActive(bool value) { _privateActiveProperty.SetValue(value); }

private:
    Zarn::IntProperty _privateRankProperty;
    Zarn::Property<std::string> _privateRankSpriteProperty;
    Zarn::Property<std::string> _privateTeamNameProperty;
    Zarn::Property<std::string> _privateTeamAvatarProperty;
    Zarn::IntProperty _privateTeamPointProperty;
    Zarn::Property<std::string> _privateTeamMemberCountProperty;
    Zarn::Property<std::string> _privateTeamTypeProperty;
    Zarn::Property<std::string> _privateBKGSpriteProperty;
    Zarn::BoolProperty _privateActiveProperty;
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
    const std::string& SeasonLeftTime() const { return _privateSeasonLeftTimeProperty.Value; }
    const std::string& SeasonTitle() const { return _privateSeasonTitleProperty.Value; }
    const std::string& Tip() const { return _privateTipProperty.Value; }
    bool IsFullFilled() const { return _privateIsFullFilledProperty.Value; }

private:
    friend class Leaderboard_TopTeams;

    Zarn::Collection<TeamLeaderboardItemContext> _privateTeamLeaderboardItemList;
    Zarn::BoolProperty _privateHasTeamSeasonRewardProperty;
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
