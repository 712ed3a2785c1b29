#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/scroll_rect.h"
#include "game/season/leaderboards/leaderboard_manager.h"
#include "game/season/player_item_context.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_model.h"
#include "game/ui/pages/abstract_page_of.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ZarnGUI {

class Leaderboard_TopPlayers;

/// A ranked pilot of the top-players list.
class LeaderboardItemContext : public Zarn::PlayerItemContext {};

/// One of the last season's first three: "1.Name" and his medals, or an empty place.
class LastSeasonItemContext : public Zarn::ItemContext {
public:
    bool Active() const { return _privateActiveProperty.Value; }
    void SetActive(bool value) { _privateActiveProperty.SetValue(value); }
    const std::string& UserAlias() const { return _privateUserAliasProperty.Value; }
    void SetUserAlias(std::string value) { _privateUserAliasProperty.SetValue(std::move(value)); }
    std::int32_t VSPoint() const { return _privateVSPointProperty.Value; }
    void SetVSPoint(std::int32_t value) { _privateVSPointProperty.SetValue(value); }
    const std::string& MedalIcon() const { return _privateMedalIconProperty.Value; }

private:
    Zarn::BoolProperty _privateActiveProperty;
    Zarn::Property<std::string> _privateUserAliasProperty;
    Zarn::IntProperty _privateVSPointProperty;
    Zarn::Property<std::string> _privateMedalIconProperty;
};

/// What the top-players tab shows: the season and its time left, the last season, the ranked
/// pilots and the last season's first three.
class Leaderboard_TopPlayersModel : public AbstractModel {
public:
    using AbstractModel::AbstractModel;

    /// The board's rules.
    void ClickInfo();

    const std::string& Season() const { return _privateSeasonProperty.Value; }
    const std::string& SeasonLeftTime() const { return _privateSeasonLeftTimeProperty.Value; }
    const std::string& LastSeason() const { return _privateLastSeasonProperty.Value; }
    bool IsFullFilled() const { return _privateIsFullFilledProperty.Value; }
    /// The player's own place ("Your place: 37", or not in the top 100) and medals, pinned
    /// under the list.
    const std::string& MyPlace() const { return _privateMyPlaceProperty.Value; }
    std::int32_t MyMedals() const { return _privateMyMedalsProperty.Value; }
    Zarn::Collection<LeaderboardItemContext>& LeaderboardItemList() { return _privateLeaderboardItemList; }
    Zarn::Collection<LastSeasonItemContext>& LastSeasonList() { return _privateLastSeasonList; }

private:
    friend class Leaderboard_TopPlayers;

    Zarn::Property<std::string> _privateSeasonProperty;
    Zarn::Property<std::string> _privateSeasonLeftTimeProperty;
    Zarn::Property<std::string> _privateLastSeasonProperty;
    Zarn::BoolProperty _privateIsFullFilledProperty;
    Zarn::Property<std::string> _privateMyPlaceProperty;
    Zarn::IntProperty _privateMyMedalsProperty;
    Zarn::Collection<LeaderboardItemContext> _privateLeaderboardItemList;
    Zarn::Collection<LastSeasonItemContext> _privateLastSeasonList;
};

/// The second tab of the leaderboards: the season's top pilots, ten rows a frame, with a gap
/// after the 10th and the 50th, and the last season's first three. Rows announced again from the
/// manager's cache fill the lists when the tab has not shown them yet (it was made anew, or left
/// before the reply came); rows it shows already stay as they are.
class Leaderboard_TopPlayers : public AbstractPageOf<Leaderboard_TopPlayersModel> {
public:
    void UpdateLeaderboard(std::shared_ptr<const Zarn::LeaderboardManager::TopSlots> players, std::int32_t length,
                           std::shared_ptr<const Zarn::LeaderboardManager::LastSlots> last, std::int32_t lastLength,
                           bool needRefresh);
    void DisplayLeaderboardItem(Zarn::PlayerItemContext& row, const Zarn::Leaderboard& player, std::int32_t index);
    void OnItemSelect(std::shared_ptr<Zarn::ItemContext> item);

    /// The generation of the manager's rows that the lists were last filled from to the end.
    std::int64_t ShownGeneration() const { return _shownGeneration; }

    engine::Ref<engine::ScrollRect> scroll;
    engine::Vector2 bubblePosToMiddle{0.0f, 0.0f};

protected:
    void OnCreate() override {}
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    engine::Routine SecondTicks();
    engine::Routine FillList(std::shared_ptr<const Zarn::LeaderboardManager::TopSlots> players, std::int32_t length,
                             std::int64_t generation);
    void FillLastSeason(const Zarn::LeaderboardManager::LastSlots& last, std::int32_t lastLength);
    void ShowMyPlace(const Zarn::LeaderboardManager::TopSlots& players, std::int32_t length);
    std::shared_ptr<LeaderboardItemContext> Row(std::int32_t index);

    std::int64_t _shownGeneration = -1;
    engine::RoutineHandle _filling;
};

} // namespace ZarnGUI
