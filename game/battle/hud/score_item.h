#pragma once

#include "engine/scene/ref.h"
#include "game/battle/hud/buff_item.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zarn {

class PlayerAgent;
enum class GameMode : std::int32_t;

/// One row of the battle's score page: a player of the local camp on the left beside one of the
/// other camp on the right, with names, tags, teams, levels, the score (or kills) and deaths, and
/// each side's premium and equipment badges. In champions-league battles it also shows each
/// player's hit points as a percentage. A side without a player is marked empty.
class ScoreItem : public ItemContext {
public:
    std::string LeftName() const { return _privateLeftNameProperty.Value; }
    std::string LeftTeamName() const { return _privateLeftTeamNameProperty.Value; }
    std::int32_t LeftScore() const { return _privateLeftScoreProperty.Value; }
    std::int32_t LeftDeath() const { return _privateLeftDeathProperty.Value; }
    std::string LeftTeamAvatar() const { return _privateLeftTeamAvatarProperty.Value; }
    std::int32_t LeftLevel() const { return _privateLeftLevelProperty.Value; }
    std::string RightName() const { return _privateRightNameProperty.Value; }
    std::string RightTeamName() const { return _privateRightTeamNameProperty.Value; }
    std::int32_t RightScore() const { return _privateRightScoreProperty.Value; }
    std::int32_t RightDeath() const { return _privateRightDeathProperty.Value; }
    std::string RightTeamAvatar() const { return _privateRightTeamAvatarProperty.Value; }
    std::int32_t RightLevel() const { return _privateRightLevelProperty.Value; }
    std::string PlayerTag_L() const { return _privatePlayerTag_LProperty.Value; }
    std::string PlayerTag_R() const { return _privatePlayerTag_RProperty.Value; }
    bool PlayerTagVisible_L() const { return _privatePlayerTagVisible_LProperty.Value; }
    bool PlayerTagVisible_R() const { return _privatePlayerTagVisible_RProperty.Value; }
    std::string ScoreSprite() const { return _privateScoreSpriteProperty.Value; }
    Collection<BuffItem>& RightPrototypes() { return _privateRightPrototypes; }
    Collection<BuffItem>& RightMysteries() { return _privateRightMysteries; }
    Collection<BuffItem>& LeftPrototypes() { return _privateLeftPrototypes; }
    Collection<BuffItem>& LeftMysteries() { return _privateLeftMysteries; }
    bool HasRightPrototypes() const { return _privateHasRightPrototypesProperty.Value; }
    bool HasRightMysteries() const { return _privateHasRightMysteriesProperty.Value; }
    bool HasLeftPrototypes() const { return _privateHasLeftPrototypesProperty.Value; }
    bool HasLeftMysteries() const { return _privateHasLeftMysteriesProperty.Value; }
    bool NoLeft() const { return _privateNoLeftProperty.Value; }
    bool NoRight() const { return _privateNoRightProperty.Value; }
    bool IsChampionsMode() const { return _privateIsChampionsModeProperty.Value; }
    std::string RightHp() const { return _privateRightHpProperty.Value; }
    std::string LeftHp() const { return _privateLeftHpProperty.Value; }

    /// Fills the row; either player may be missing.
    void Init(GameMode gameMode, PlayerAgent* left, PlayerAgent* right);
    /// The scores (kills in the versus and territory modes) and deaths, from the players' records.
    void RefreshScores();
    void OnTapName_L();
    void OnTapName_R();
    /// What the score page does to every row when it closes.
    void ResetOnClose();

    void GenerateBuffIcons(PlayerAgent* player, bool isLeft);
    static std::int32_t SetPremiumIcons(const std::vector<std::int32_t>* premiums, Collection<BuffItem>& items,
                                        bool isLeft);
    static std::int32_t SetEquipIcons(const std::vector<std::string>* equipments, Collection<BuffItem>& items,
                                      bool isLeft);
    /// A player's hit points as "87.5 %": the record's over the plane's original; 0 without any.
    static std::string HpPercent(const PlayerAgent& player);
    /// The percentage text of a fraction; a divisor of 0 gives 0.
    static std::string FormatHpPercent(float hp, float originalHp);

private:
    GameMode _gameMode{};
    bool _useKillCount = false;
    engine::Ref<PlayerAgent> _leftPlayer;
    engine::Ref<PlayerAgent> _rightPlayer;

    Property<std::string> _privateLeftNameProperty{std::string()};
    Property<std::string> _privateLeftTeamNameProperty{std::string()};
    IntProperty _privateLeftScoreProperty;
    IntProperty _privateLeftDeathProperty;
    Property<std::string> _privateLeftTeamAvatarProperty{std::string()};
    IntProperty _privateLeftLevelProperty;
    Property<std::string> _privateRightNameProperty{std::string()};
    Property<std::string> _privateRightTeamNameProperty{std::string()};
    IntProperty _privateRightScoreProperty;
    IntProperty _privateRightDeathProperty;
    Property<std::string> _privateRightTeamAvatarProperty{std::string()};
    IntProperty _privateRightLevelProperty;
    Property<std::string> _privatePlayerTag_LProperty{std::string()};
    Property<std::string> _privatePlayerTag_RProperty{std::string()};
    BoolProperty _privatePlayerTagVisible_LProperty;
    BoolProperty _privatePlayerTagVisible_RProperty;
    Property<std::string> _privateScoreSpriteProperty{std::string()};
    Collection<BuffItem> _privateRightPrototypes;
    Collection<BuffItem> _privateRightMysteries;
    Collection<BuffItem> _privateLeftPrototypes;
    Collection<BuffItem> _privateLeftMysteries;
    BoolProperty _privateHasRightPrototypesProperty;
    BoolProperty _privateHasRightMysteriesProperty;
    BoolProperty _privateHasLeftPrototypesProperty;
    BoolProperty _privateHasLeftMysteriesProperty;
    BoolProperty _privateNoLeftProperty;
    BoolProperty _privateNoRightProperty;
    BoolProperty _privateIsChampionsModeProperty;
    Property<std::string> _privateRightHpProperty{std::string()};
    Property<std::string> _privateLeftHpProperty{std::string()};
};

} // namespace Zarn
