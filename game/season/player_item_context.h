#pragma once

#include "engine/math/vector.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <cstdint>
#include <string>

namespace Zarn {

/// The row of a player in a ranked list (the leaderboards, a team's members): his place and its
/// sprite, level, name with its VIP and privilege style, medals with the league sprite they reach,
/// the row's plate, and his online state. The lists fill the rows; the row shows what it is given.
class PlayerItemContext : public ItemContext {
public:
    std::int32_t PlayerId = 0;
    std::int32_t teamId = 0;

    std::int32_t Rank() const { return _privateRankProperty.Value; }
    void SetRank(std::int32_t value) { _privateRankProperty.SetValue(value); }
    std::string RankSprite() const { return _privateRankSpriteProperty.Value; }
    void SetRankSprite(const std::string& value) { _privateRankSpriteProperty.SetValue(value); }
    bool Active() const { return _privateActiveProperty.Value; }
    void SetActive(bool value) { _privateActiveProperty.SetValue(value); }
    std::int32_t Level() const { return _privateLevelProperty.Value; }
    void SetLevel(std::int32_t value) { _privateLevelProperty.SetValue(value); }
    std::string UserAlias() const { return _privateUserAliasProperty.Value; }
    void SetUserAlias(const std::string& value) { _privateUserAliasProperty.SetValue(value); }
    engine::Color BKGColor() const { return _privateBKGColorProperty.Value; }
    void SetBKGColor(engine::Color value) { _privateBKGColorProperty.SetValue(value); }
    std::int32_t VSPoint() const { return _privateVSPointProperty.Value; }
    void SetVSPoint(std::int32_t value) { _privateVSPointProperty.SetValue(value); }
    std::string SeasonIcon() const { return _privateSeasonIconProperty.Value; }
    void SetSeasonIcon(const std::string& value) { _privateSeasonIconProperty.SetValue(value); }
    std::string BKGSprite() const { return _privateBKGSpriteProperty.Value; }
    void SetBKGSprite(const std::string& value) { _privateBKGSpriteProperty.SetValue(value); }
    /// The realtime channel's state of the player (0 offline).
    std::int32_t IsOnline() const { return _privateIsOnlineProperty.Value; }
    void SetIsOnline(std::int32_t value) { _privateIsOnlineProperty.SetValue(value); }
    std::int32_t AliasType() const { return _privateAliasTypeProperty.Value; }
    void SetAliasType(std::int32_t value) { _privateAliasTypeProperty.SetValue(value); }
    bool IsVip() const { return _privateIsVipProperty.Value; }
    void SetIsVip(bool value) { _privateIsVipProperty.SetValue(value); }

protected:
    IntProperty _privateRankProperty;
    Property<std::string> _privateRankSpriteProperty;
    BoolProperty _privateActiveProperty;
    IntProperty _privateLevelProperty;
    Property<std::string> _privateUserAliasProperty;
    ColorProperty _privateBKGColorProperty;
    IntProperty _privateVSPointProperty;
    Property<std::string> _privateSeasonIconProperty;
    Property<std::string> _privateBKGSpriteProperty;
    IntProperty _privateIsOnlineProperty;
    IntProperty _privateAliasTypeProperty;
    BoolProperty _privateIsVipProperty;
};

} // namespace Zarn
