#pragma once

#include "engine/ui/scroll_rect.h"
#include "game/data/profiles/player_profile.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ZarnGUI {

/// One season on the champions' honour wall: the season, and the reward it brought.
class PersonInfoChampionsHonourItem : public Zarn::ItemContext {
public:
    const std::string& SeasonTitle() const { return _privateSeasonTitleProperty.Value; }
    const std::string& ConstType() const { return _privateConstTypeProperty.Value; }
    float IconScale() const { return _privateIconScaleProperty.Value; }
    void SetUp(const std::string& season, const std::string& code);
    /// The reward's name and what it stands for, in a bubble under the cell.
    void OnTapIcon();

private:
    Zarn::Property<std::string> _privateSeasonTitleProperty;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateConstTypeProperty;
    Zarn::Property<float> _privateIconScaleProperty{1.0f};
};

/// The information tab: the player's battles by mode, flight times, planes, the challenge,
/// activity and territory records, and the champions' honour wall. With "profile" it shows that
/// other pilot's record, else the player's own.
class Person_Info : public AbstractPage {
public:
    static constexpr std::size_t kWallRows = 3;

    /// The seasons the honour wall shows, with their reward codes: the chosen "wall" (at most
    /// three, those "rwd" lacks left out), else the three latest seasons of "rwd", oldest first.
    /// Nothing for a text that is no object with an object under "rwd".
    static std::vector<std::pair<std::string, std::string>> HonourWall(const std::string& championsLeaguehRwd);

    bool HavChampionsHonour() const { return _privateHavChampionsHonourProperty.Value; }
    Zarn::Collection<PersonInfoChampionsHonourItem>& ChampionsHonourList() { return _privateChampionsHonourList; }
    std::int32_t PVP1Count() const { return _privatePVP1CountProperty.Value; }
    const std::string& PlaneOwnedValue() const { return _privatePlaneOwnedValueProperty.Value; }

    void ShowChampionsRwdWall(const std::string& championsLeaguehRwd);

    engine::Ref<engine::ScrollRect> scroll;

protected:
    void OnCreate() override {}
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    void ShowPlayerProfile(const Zarn::PlayerProfile& profile);
    void ShowUserProfile();

    std::shared_ptr<Zarn::PlayerProfile> playerPro;
    Zarn::IntProperty _privateCurrentMedalValueProperty;
    Zarn::Property<std::string> _privatePVP1TimeProperty;
    Zarn::IntProperty _privatePVP1CountProperty;
    Zarn::IntProperty _privatePVP1WinCountProperty;
    Zarn::Property<std::string> _privatePVP2TimeProperty;
    Zarn::IntProperty _privatePVP2CountProperty;
    Zarn::IntProperty _privatePVP2WinCountProperty;
    Zarn::Property<std::string> _privatePVP4TimeProperty;
    Zarn::IntProperty _privatePVP4CountProperty;
    Zarn::IntProperty _privatePVP4WinCountProperty;
    Zarn::Property<std::string> _privatePlaneOwnedValueProperty;
    Zarn::Property<std::string> _privateTotalFlyTimeValueProperty;
    Zarn::IntProperty _privateChallengeJoinCountProperty;
    Zarn::IntProperty _privateChallengeWinBpProperty;
    Zarn::IntProperty _privateChallengeWinProperty;
    Zarn::IntProperty _privateActJoinCountProperty;
    Zarn::IntProperty _privateActWinBpProperty;
    Zarn::IntProperty _privateActWinProperty;
    Zarn::IntProperty _privateEmpireJoinCountProperty;
    Zarn::IntProperty _privateEmpireWinCountProperty;
    Zarn::BoolProperty _privateHavChampionsHonourProperty;
    Zarn::Collection<PersonInfoChampionsHonourItem> _privateChampionsHonourList;
};

} // namespace ZarnGUI
