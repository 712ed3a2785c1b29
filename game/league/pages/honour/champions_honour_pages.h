#pragma once

#include "engine/base/value.h"
#include "engine/math/vector.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ZarnGUI {

/// One cell of the player's champions cup rewards: a season's trophy or medal, or a filler that
/// completes the grid. While the player chooses what his honour wall shows, a reward cell can be
/// chosen.
class PersonChampionsHonourItem : public Zarn::ItemContext {
public:
    std::string SeasonKey;
    std::string ConstType;

    bool Empty() const { return _privateEmptyProperty.Value; }
    bool Selected() const { return _privateSelectedProperty.Value; }
    bool CanSelect() const { return _privateCanSelectProperty.Value; }
    const std::string& SeasonTitle() const { return _privateSeasonTitleProperty.Value; }
    /// "Season 12", as the cell names its season to the player.
    const std::string& SeasonName() const { return _privateSeasonNameProperty.Value; }
    /// What the reward is ("Top four badge"), under its season.
    const std::string& RewardName() const { return _privateRewardNameProperty.Value; }
    void SetSelected(bool value) { _privateSelectedProperty.SetValue(value); }
    void SetCanSelect(bool value) { _privateCanSelectProperty.SetValue(value); }
    void SetReward(const std::string& seasonKey, const std::string& rewardType);
    void SetFiller();
    /// The reward's name and what it stands for, in a bubble under the cell.
    void OnTapIcon();

private:
    Zarn::BoolProperty _privateEmptyProperty;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<engine::Vector3> _privateIconScaleProperty;
    Zarn::Property<std::string> _privateSeasonTitleProperty;
    Zarn::Property<std::string> _privateSeasonNameProperty;
    Zarn::Property<std::string> _privateRewardNameProperty;
    Zarn::BoolProperty _privateSelectedProperty;
    Zarn::BoolProperty _privateCanSelectProperty;
};

/// The champions cup tab of the player's own profile: every season reward in a grid of at least
/// nine cells, and the choice of up to three of them for the honour wall that others see.
class Person_ChampionsLeague : public AbstractPage {
public:
    static constexpr std::size_t kMaxWall = 3;
    static constexpr int kRowCells = 3;
    static constexpr int kLeastCells = 9;

    /// The season keys of the rewards ("S1", "S12"), in the order of the seasons' numbers.
    static std::vector<std::string> SortedSeasonKeys(const engine::ValueDict& rewards);
    /// How many empty cells complete a grid of `rewards` rewards.
    static int FillerCount(int rewards);

    void OnTapChangeWall();
    void Refresh();

    Zarn::Collection<PersonChampionsHonourItem>& ChampionsHonourList() { return _privateChampionsHonourList; }
    bool InSelectedState() const { return _privateInSelectedStateProperty.Value; }
    const std::vector<std::string>& ChosenSeasons() const { return curSelectedSeasonTitles; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    void OnItemSelected(std::shared_ptr<Zarn::ItemContext> item);
    void Reset();
    void ShowFillers(bool show);

    std::vector<std::string> curSelectedSeasonTitles;
    bool _listening = false;
    int _rewardCount = 0;

    Zarn::Collection<PersonChampionsHonourItem> _privateChampionsHonourList;
    Zarn::BoolProperty _privateInSelectedStateProperty;
    Zarn::BoolProperty _privateHasRewardsProperty;
};

/// One placing of the player's champions cup honours: the stage and season, the day it was won
/// and the place.
class ChampionsHonourItem : public Zarn::ItemContext {
public:
    const std::string& SeasonTitle() const { return _privateSeasonTitleProperty.Value; }
    const std::string& SeasonTime() const { return _privateSeasonTimeProperty.Value; }
    const std::string& SeasonRank() const { return _privateSeasonRankProperty.Value; }
    void Set(std::string title, std::string time, std::string rank);

private:
    Zarn::Property<std::string> _privateSeasonTitleProperty;
    Zarn::Property<std::string> _privateSeasonTimeProperty;
    Zarn::Property<std::string> _privateSeasonRankProperty;
};

/// The player's placings in the group stages and finals of the champions cup, the latest season
/// first.
class PopPage_ChampionsHonour : public AbstractPage {
public:
    /// The text key of a placing index; empty for none or one the game does not know.
    static std::string RankName(std::int32_t index);

    Zarn::Collection<ChampionsHonourItem>& RankList() { return _privateRankList; }
    bool NoItem() const { return _privateNoItemProperty.Value; }
    /// With no honour yet, the way on to the qualifying that leads to one.
    void OnTapToQualifying();

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::BoolProperty _privateNoItemProperty;
    Zarn::Collection<ChampionsHonourItem> _privateRankList;
};

/// The squadron that held the world map at the end of the last territory season.
class PopPage_DefendingChampion : public AbstractPage {
protected:
    void OnCreate() override {}
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateTeamNameProperty;
    Zarn::Property<std::string> _privateTeamAvatarProperty;
};

} // namespace ZarnGUI
