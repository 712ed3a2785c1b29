#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <cstdint>
#include <string>

namespace Zarn {
class TeamLeaderboard;
}

namespace ZarnGUI {

class AbstractPage;

/// One team in a list of teams: its avatar, name, type, members and medals. A tap opens the
/// team's information inside the pop-up that holds the list, so closing it comes back there.
/// The team leaderboard's rows build on it and tint its background.
class TeamItemContext : public Zarn::ItemContext {
public:
    /// Shows a team record in the row and makes the row visible.
    void SetUp(const Zarn::TeamLeaderboard& team, AbstractPage* page);
    void Click() override;
    /// How the team takes pilots, with the medals it asks for when it asks for any.
    static std::string JoinRule(std::int32_t teamType, std::int32_t medalsNeeded);

    bool Active() const { return _privateActiveProperty.Value; }
    void SetActive(bool value) { _privateActiveProperty.SetValue(value); }
    std::string TeamName() const { return _privateTeamNameProperty.Value; }
    std::int32_t TeamPoint() const { return _privateTeamPointProperty.Value; }
    std::string TeamAvatar() const { return _privateTeamAvatarProperty.Value; }
    std::string TeamMemberCount() const { return _privateTeamMemberCountProperty.Value; }
    std::string TeamType() const { return _privateTeamTypeProperty.Value; }
    /// The team's tag as the team pages show it, after "#".
    std::string TeamTag() const { return _privateTeamTagProperty.Value; }
    engine::Color BKGColor() const { return _privateBKGColorProperty.Value; }
    void SetBKGColor(engine::Color value) { _privateBKGColorProperty.SetValue(value); }
    std::string BKGSprite() const { return _privateBKGSpriteProperty.Value; }
    void SetBKGSprite(std::string value) { _privateBKGSpriteProperty.SetValue(std::move(value)); }

    std::int32_t teamId = 0;
    engine::Ref<AbstractPage> Page;

protected:
    Zarn::BoolProperty _privateActiveProperty;
    Zarn::Property<std::string> _privateTeamNameProperty;
    Zarn::IntProperty _privateTeamPointProperty;
    Zarn::Property<std::string> _privateTeamAvatarProperty;
    Zarn::Property<std::string> _privateTeamMemberCountProperty;
    Zarn::Property<std::string> _privateTeamTypeProperty;
    Zarn::Property<std::string> _privateTeamTagProperty;
    Zarn::ColorProperty _privateBKGColorProperty;
    Zarn::Property<std::string> _privateBKGSpriteProperty;
};

} // namespace ZarnGUI
