#pragma once

#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// One team of the territory rankings: its place and badge, flag, name, members over places,
/// territory score and regions held. A tap on another team's row shows that team; the player's
/// own row takes no tap.
class TeamLeaderBoardItem : public Zarn::ItemContext {
public:
    std::int32_t TeamId = 0;

    void Click() override;

    void SetBKGSprite(std::string value) { _privateBKGSpriteProperty.SetValue(std::move(value)); }
    void SetRank(std::int32_t value) { _privateRankProperty.SetValue(value); }
    void SetRankSprite(std::string value) { _privateRankSpriteProperty.SetValue(std::move(value)); }
    void SetTeamAvatar(std::string value) { _privateTeamAvatarProperty.SetValue(std::move(value)); }
    void SetTeamName(std::string value) { _privateTeamNameProperty.SetValue(std::move(value)); }
    void SetTeamMemberCount(std::string value) { _privateTeamMemberCountProperty.SetValue(std::move(value)); }
    void SetTerritoryScore(std::int32_t value) { _privateTerritoryScoreProperty.SetValue(value); }
    void SetTerritoryCount(std::string value) { _privateTerritoryCountProperty.SetValue(std::move(value)); }
    /// Regions held, "/", the most the team can hold.
    const std::string& TerritoryCount() const { return _privateTerritoryCountProperty.Value; }
    std::int32_t TerritoryScore() const { return _privateTerritoryScoreProperty.Value; }

private:
    Zarn::Property<std::string> _privateBKGSpriteProperty;
    Zarn::IntProperty _privateRankProperty;
    Zarn::Property<std::string> _privateRankSpriteProperty;
    Zarn::Property<std::string> _privateTeamAvatarProperty;
    Zarn::Property<std::string> _privateTeamNameProperty;
    Zarn::Property<std::string> _privateTeamMemberCountProperty;
    Zarn::IntProperty _privateTerritoryScoreProperty;
    Zarn::Property<std::string> _privateTerritoryCountProperty;
};

} // namespace ZarnGUI
