#pragma once

#include "engine/ui/scroll_rect.h"
#include "game/net/json_rpc_result.h"
#include "game/teams/leaderboard/team_leader_board_item.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include "engine/base/value.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace ZarnGUI {

/// The territory standings, a tab for the season running and one for the season before.
class PopPage_TerritoryRank : public AbstractPage {
public:
    static constexpr std::array<const char*, 2> kTabs{"TerritoryRank_Current", "TerritoryRank_History"};

    std::int32_t ActiveIndex() const { return _privateActiveIndexProperty.Value; }

    /// Shows the tab of the index given, when one is given.
    void ClickTabBtn(const std::vector<std::int32_t>& args);
    void OnTapCurrent() { ClickTabBtn({0}); }
    void OnTapHistory() { ClickTabBtn({1}); }

protected:
    void OnCreate() override {}
    void OnBringIn() override;

private:
    Zarn::IntProperty _privateActiveIndexProperty;
};

/// Fills ranking rows into a list: one item per row of the server's "TopTeams", best first.
/// A row that cannot be read is logged and leaves its item as it was; items past the rows go.
/// Returns the number of rows, and calls `own` with the place and score of the player's team.
struct TerritoryRankRows {
    static std::int32_t Fill(const engine::Value* topTeams, Zarn::Collection<TeamLeaderBoardItem>& list,
                             const std::function<void(std::int32_t rank, std::int32_t score)>& own);
};

/// The season running: the top squadrons, the player's squadron's place and territory score, the
/// time the season has left, the squadron's season reward, and last season's world champion.
class TerritoryRank_Current : public AbstractPage {
public:
    std::int32_t MyTerritoryPoint() const { return _privateMyTerritoryPointProperty.Value; }
    const std::string& MyRank() const { return _privateMyRankProperty.Value; }
    const std::string& TeamAvatar() const { return _privateTeamAvatarProperty.Value; }
    const std::string& TeamName() const { return _privateTeamNameProperty.Value; }
    const std::string& TimeTip() const { return _privateTimeTipProperty.Value; }
    bool HasRwd() const { return _privateHasRwdProperty.Value; }
    Zarn::Collection<TeamLeaderBoardItem>& ItemList() { return _privateItemList; }
    bool NoList() const { return _privateNoListProperty.Value; }
    bool IsNull() const { return _privateIsNullProperty.Value; }
    const std::string& ChampionCaption() const { return _privateChampionCaptionProperty.Value; }
    const std::string& NoChampion() const { return _privateNoChampionProperty.Value; }

    void InitPage();
    void RequestCallback(const Zarn::JsonRPCResult& reply);
    /// The player's own line, once a reply: the first call of a reply wins.
    void InitSelf(std::int32_t rank, std::int32_t score);
    void SetLimitTime();
    void OnTapSeasonRwd();

    engine::Ref<engine::ScrollRect> scrollView;

protected:
    void OnCreate() override {}
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    Zarn::IntProperty _privateMyTerritoryPointProperty;
    Zarn::Property<std::string> _privateMyRankProperty;
    Zarn::Property<std::string> _privateTeamAvatarProperty;
    Zarn::Property<std::string> _privateTeamNameProperty;
    Zarn::Property<std::string> _privateTimeTipProperty;
    Zarn::BoolProperty _privateHasRwdProperty;
    Zarn::Collection<TeamLeaderBoardItem> _privateItemList;
    Zarn::BoolProperty _privateNoListProperty;
    Zarn::BoolProperty _privateIsNullProperty;
    Zarn::Property<std::string> _privateChampionCaptionProperty;
    Zarn::Property<std::string> _privateNoChampionProperty;
    bool _ownLineSet = false;
};

/// The final standings of the season before the one running, with its dates.
class TerritoryRank_History : public AbstractPage {
public:
    const std::string& Season() const { return _privateSeasonProperty.Value; }
    const std::string& TimeTip() const { return _privateTimeTipProperty.Value; }
    bool NoList() const { return _privateNoListProperty.Value; }
    Zarn::Collection<TeamLeaderBoardItem>& ItemList() { return _privateItemList; }
    std::int32_t SeasonId() const { return _seasonId; }

    void InitPage();
    void SetTimeInfo(const engine::Value* time);
    void DisplayItems(const engine::Value* rows);

protected:
    void OnCreate() override {}
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateSeasonProperty;
    Zarn::Property<std::string> _privateTimeTipProperty;
    Zarn::BoolProperty _privateNoListProperty;
    Zarn::Collection<TeamLeaderBoardItem> _privateItemList;
    std::int32_t _seasonId = 0;
    std::shared_ptr<engine::ValueList> _rows;
    std::shared_ptr<engine::ValueDict> _time;
};

} // namespace ZarnGUI
