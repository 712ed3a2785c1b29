#pragma once

#include "game/data/profiles/player_profile.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <memory>
#include <string>

namespace ZarnGUI {

/// The medals tab: the general medal and the best season's medals with its league. Opening the
/// player's own tab answers the "general medal opened" dot; another pilot's leaves it.
class Person_Medal : public AbstractPage {
public:
    std::int32_t GeneralMedal() const { return _privateGeneralMedalProperty.Value; }
    std::int32_t BestMedal() const { return _privateBestMedalProperty.Value; }

    /// The other pilot's record kept in `playerPro`.
    void ShowUserMedal();
    /// The player's own medals.
    void ShowPlayerMedal();
    void OnTapInfo();

protected:
    void OnCreate() override {}
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    void ShowBest(std::int32_t best);

    std::shared_ptr<Zarn::PlayerProfile> playerPro;
    Zarn::IntProperty _privateGeneralMedalProperty;
    Zarn::IntProperty _privateBestMedalProperty;
    Zarn::Property<std::string> _privateBestLeagueIconProperty;
    Zarn::Property<std::string> _privateBestLeagueNameProperty;
};

} // namespace ZarnGUI
