#pragma once

#include "game/battle/hud/score_item.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/property.h"
#include "game/ui/pages/abstract_page.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Zarn {
class PlayerAgent;
enum class GameMode : std::int32_t;
} // namespace Zarn

namespace ZarnGUI {

/// The scoreboard a player opens from the HUD's fight status in a versus battle. It pairs the
/// players of the own camp (left) with those of the other (right), one row per pair, and shows
/// the running score of the battle's mode controller. Rows are made once, when the page is first
/// shown, and refreshed every frame while it is up; the battle manager hides it at game over.
class PopPage_ScorePage : public AbstractPage {
public:
    static constexpr const char* kPageName = "PopPage_ScorePage";

    std::string TotalScore() const { return _privateTotalScoreProperty.Value; }
    std::string Score() const { return _privateScoreProperty.Value; }
    std::string Stage() const { return _privateStageProperty.Value; }
    Zarn::Collection<Zarn::ScoreItem>& Scores() { return _privateScores; }

    void OnTapClose() override;

    /// The battlefield's players in list order: those of the local camp first, the rest second.
    static std::pair<std::vector<Zarn::PlayerAgent*>, std::vector<Zarn::PlayerAgent*>> SplitPlayers();
    /// The mode controller's score text, or nothing in a mode without one.
    static std::optional<std::string> ModeScoreText(Zarn::GameMode mode);

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnFrame() override;

private:
    /// Initialises the existing rows from the players, adding rows when `addRows` is set.
    void FillRows(bool addRows);
    /// The frame's height for that many rows: the score and the heads, then the rows, so that a
    /// duel's one row does not stand in a panel made for four.
    void FitPanel(std::size_t rows);

    Zarn::Property<std::string> _privateTotalScoreProperty{std::string()};
    Zarn::Property<std::string> _privateScoreProperty{std::string()};
    Zarn::Property<std::string> _privateStageProperty{std::string()};
    Zarn::Collection<Zarn::ScoreItem> _privateScores;
};

} // namespace ZarnGUI
