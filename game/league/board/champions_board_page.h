#pragma once

#include "engine/base/date_time.h"
#include "engine/base/value_list.h"
#include "engine/scene/routine.h"
#include "game/league/board/champions_league_avatar_item.h"
#include "game/league/groups/cl_group.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Zarn {
class ChampionsLeagueCfgItem;
}

namespace ZarnGUI {

/// What the group board and the finals board share: the boxes at their places, the series scores
/// (the defender's wins, a colon, the attacker's), the stage and next-battle lines, the button into
/// the next battle's prepare room, the way back there after a round, and the battle record of a
/// finished series. The group board is the first fourteen boxes; the finals add the third place.
class ChampionsBoardPage : public AbstractPage {
public:
    static constexpr int kBoxes = 15;
    static constexpr double kPrepareRoomSeconds = 600.0;
    /// What the board's places span with the seeds' names beside them, and the room kept free
    /// above it for the head: the board is scaled to fit the page's rect at every shape.
    static constexpr float kBoardWidth = 2180.0f;
    static constexpr float kBoardHeight = 860.0f;
    static constexpr float kHeadRoom = 136.0f;
    static constexpr float kBoardMaxScale = 1.0f;
    static constexpr float kNameAside = 230.0f;
    static constexpr float kNameBelow = 86.0f;
    static const std::array<engine::Vector2, kBoxes> AvatarBoxPos;

    /// "2:1", or empty while neither side has a round.
    static std::string ScoreText(std::int32_t leftWins, std::int32_t rightWins);
    /// A board date: the league-clock time moved by `shift` seconds, as the language writes a
    /// day of the season, with its time of day when `withTime`.
    static std::string BoardDate(engine::DateTime at, double shift, bool withTime);

    void OnTapBattleRoom();
    void OnTapReview(std::shared_ptr<Zarn::ItemContext> item);
    void return2Room();
    void RefershPerSecond();

    Zarn::Collection<ChampionsLeagueAvatarItem>& ArrangeAvatars() { return _privateArrangeAvatars; }
    std::string Score(int pair) const;
    bool InBattle(int pair) const;
    std::string BattleTime824() const { return _privateBattleTime824Property.Value; }
    std::string BattleTime422() const { return _privateBattleTime422Property.Value; }
    std::string SeasonTime() const { return _privateSeasonTimeProperty.Value; }
    bool HavBattleRoom() const { return _privateHavBattleRoomProperty.Value; }
    void SetSeason(std::shared_ptr<Zarn::ChampionsLeagueCfgItem> season) { cfgItem = std::move(season); }
    /// The round just over, from which `return2Room` leads on.
    void SetReturnBattleId(std::int32_t battleId);

protected:
    /// Score pairs: 0 to 3 the first round's series, 4 and 5 the second round's, 6 the final, 7 the
    /// third-place match.
    struct ScorePair {
        Zarn::Property<std::string>* score;
        Zarn::BoolProperty* inBattle;
    };
    ScorePair Pair(int index);
    void ClearScores();
    /// A series' score pair from its round records; a missing first round is neither finished nor fought.
    void ShowScore(int pair, const Zarn::CLGroup& series, const Zarn::CLGroupTable& table);
    void BuildBoard(int boxes);
    /// Scales the board to the page's rect, below the head, whenever that rect changes.
    void FitBoard();
    void OnFrame() override;
    std::shared_ptr<ChampionsLeagueAvatarItem> Box(int index) { return _privateArrangeAvatars.GetItem(index); }
    /// The shift that every date of the board gets: the player's zone less the server's.
    static double DateShift();
    /// Whether the board's dates carry their time: not during a global build's qualifying.
    static bool DatesWithTime(const Zarn::ChampionsLeagueCfgItem& season);
    /// Whether the battle belongs on this board: a group slot (0 to 3) or a finals slot.
    virtual bool OwnsBattle(const Zarn::CLGroup& battle) const = 0;
    virtual void UpdateStageLine() = 0;
    /// Draws the board again from the records, which the group manager's pushes changed.
    virtual void RedrawRecords() = 0;
    /// One board's stage as its line says it: before the stage the time until it starts, during
    /// it the time left and the player's next battle, after it that it is over; `inStage` is the
    /// board's own flag of a stage under way.
    struct StageLine {
        bool before;
        bool during;
        double startsInSeconds;
        std::int32_t leftSeconds;
        const char* startsKey;
        const char* endsKey;
        const char* tipKey;
        const char* overKey;
        Zarn::BoolProperty& inStage;
    };
    void ShowStageLine(const StageLine& line);
    /// Fills the next-battle line; false when the player has no battle on this board.
    bool UpdateNextBattle(const char* tipKey);

    void OnBringIn() override;
    void OnFinishBringIn() override;
    void OnDismiss(bool destroyed) override;

    Zarn::Collection<ChampionsLeagueAvatarItem> _privateArrangeAvatars;
    Zarn::Property<std::string> _privateBattleTime824Property;
    Zarn::Property<std::string> _privateBattleTime422Property;
    Zarn::BoolProperty _privateHavBattleRoomProperty;
    Zarn::BoolProperty _privateCanEnterBattleRoomProperty;
    Zarn::Property<std::string> _privateSeasonTitleProperty;
    Zarn::Property<std::string> _privateSeasonTimeProperty;
    Zarn::Property<std::string> _privateBattleLeftTimeProperty;
    Zarn::Property<std::string> _privateGroup82401ScoreProperty;
    Zarn::Property<std::string> _privateGroup82402ScoreProperty;
    Zarn::Property<std::string> _privateGroup82403ScoreProperty;
    Zarn::Property<std::string> _privateGroup82404ScoreProperty;
    Zarn::Property<std::string> _privateGroup42201ScoreProperty;
    Zarn::Property<std::string> _privateGroup42202ScoreProperty;
    Zarn::Property<std::string> _privateGroup22101ScoreProperty;
    Zarn::Property<std::string> _privateGroup22102ScoreProperty;
    Zarn::BoolProperty _privateGroup82401InBattleProperty;
    Zarn::BoolProperty _privateGroup82402InBattleProperty;
    Zarn::BoolProperty _privateGroup82403InBattleProperty;
    Zarn::BoolProperty _privateGroup82404InBattleProperty;
    Zarn::BoolProperty _privateGroup42201InBattleProperty;
    Zarn::BoolProperty _privateGroup42202InBattleProperty;
    Zarn::BoolProperty _privateGroup22101InBattleProperty;
    Zarn::BoolProperty _privateGroup22102InBattleProperty;

    std::shared_ptr<Zarn::ChampionsLeagueCfgItem> cfgItem;
    std::int32_t ChampionsLeagueBattleId = 0;

private:
    engine::Routine SecondTicks();
    void OnGroupUpdate();

    /// The page's size the board was last fitted to.
    engine::Vector2 _fittedFor{};
};

} // namespace ZarnGUI
