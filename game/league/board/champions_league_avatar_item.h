#pragma once

#include "engine/math/vector.h"
#include "game/league/groups/cl_group.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ZarnGUI {

/// One box of a bracket board: where it stands, who holds the place (or the place's label), and
/// whether the series that brought him there can be reviewed. A tap on another pilot opens his
/// bubble.
class ChampionsLeagueAvatarItem : public Zarn::ItemContext {
public:
    static constexpr const char* kQuestionMark = "ChampionsCup_QuestionMark";

    /// A box that stands for a finished series opens its record; any other shows its pilot.
    void OnTapAvatar();
    /// Opens the record of the series the box stands for; false when it stands for none.
    bool OpenReview() const;
    /// Name, portrait and the flags of how the pilot left the series.
    void SetModelInfo(const std::string& name, const std::string& avatarId, bool isWinner, bool losed, bool empty,
                      bool giveUp);
    /// The series the box can show: its deciding record and the battle ids of its three rounds.
    void SetReviewBattleId(const std::shared_ptr<Zarn::CLGroup>& record);
    /// Back to an open place: a question mark with the place's label.
    void Reset(const std::string& name);

    std::int32_t PlayerId() const { return _playerId; }
    void SetPlayerId(std::int32_t id);

    engine::Vector2 Position() const { return _privatePositionProperty.Value; }
    std::string Avatar() const { return _privateAvatarProperty.Value; }
    std::string Name() const { return _privateNameProperty.Value; }
    bool Empty() const { return _privateEmptyProperty.Value; }
    bool CanReview() const { return _privateCanReviewProperty.Value; }
    std::string RankAvatar() const { return _privateRankAvatarProperty.Value; }
    std::string GroupRank() const { return _privateGroupRankProperty.Value; }
    std::string SeedText() const { return _privateSeedTextProperty.Value; }
    bool GiveUp() const { return _privateGiveUpProperty.Value; }
    bool IsMine() const { return _privateIsMineProperty.Value; }
    bool IsWinner() const { return _privateIsWinnerProperty.Value; }
    bool Losed() const { return _privateLosedProperty.Value; }

    std::shared_ptr<Zarn::CLGroup> ReviewGroup;
    std::vector<std::int32_t> ReviewBattleIds;

    // The board's pages fill the boxes directly.
    Zarn::Vector2Property _privatePositionProperty;
    /// Where the name stands from the box: beside the outer columns, below the inner boxes.
    Zarn::Vector2Property _privateNamePositionProperty;
    Zarn::Property<std::string> _privateAvatarProperty;
    Zarn::Property<std::string> _privateNameProperty;
    Zarn::BoolProperty _privateEmptyProperty;
    Zarn::Property<std::string> _privateEmptyTextProperty;
    /// An open seed's place label ("A1"), written in its framed box until a pilot takes it;
    /// empty elsewhere.
    Zarn::Property<std::string> _privateSeedTextProperty;
    Zarn::IntProperty _privateLineIndexProperty;
    Zarn::BoolProperty _privateCanReviewProperty;
    Zarn::Property<std::string> _privateRankAvatarProperty;
    Zarn::Property<std::string> _privateGroupRankProperty;
    Zarn::BoolProperty _privateGiveUpProperty;
    Zarn::BoolProperty _privateIsMineProperty;
    Zarn::BoolProperty _privateName2TopProperty;
    Zarn::BoolProperty _privateIsWinnerProperty;
    Zarn::BoolProperty _privateLosedProperty;

private:
    std::int32_t _playerId = 0;
};

} // namespace ZarnGUI
