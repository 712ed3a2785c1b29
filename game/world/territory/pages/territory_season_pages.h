/*
 * Declares the two season popups, whose bound properties are written on bring-in and read by the
 * view through the getters. The opening page draws on profiles alone, while the review page needs
 * a result dictionary, which its bring-in passes on to Fill. Neither does any work on creation,
 * since their content depends on the season at the time they are shown.
 */
#pragma once

#include "game/ui/binding/collection.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"
#include "game/world/territory/pages/territory_info_page.h"
#include "game/world/territory/team/territory_season_reward.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// Announces a new territory season with its dates, and leads into the world map.
class TipPage_EmpireOpen : public AbstractPage {
public:
    const std::string& TitleIcon() const { return _privateTitleIconProperty.Value; }
    const std::string& SeasonTime() const { return _privateSeasonTimeProperty.Value; }
    const std::string& Title() const { return _privateTitleProperty.Value; }

    // Hides the page before entering the map, whereas OnTapClose only hides it.
    void OnTapGo();
    void OnTapClose() override { Hide(true); }

protected:
    void OnCreate() override {}
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateTitleIconProperty;
    Zarn::Property<std::string> _privateSeasonTimeProperty;
    Zarn::Property<std::string> _privateTitleProperty;
};

/// Sums up the last territory season of the player's squadron: place, score, battles won and
/// lost, and the place's reward. Shown once a season with the server's review.
class TipPage_EmpireReview : public AbstractPage {
public:
    // The starting value of hexColor, kept as text because the highlight formatter takes the
    // colour in that form.
    static constexpr const char* kHighlight = "#F6D065FF";

    const std::string& TitleIcon() const { return _privateTitleIconProperty.Value; }
    const std::string& Title() const { return _privateTitleProperty.Value; }
    const std::string& SeasonTime() const { return _privateSeasonTimeProperty.Value; }
    // True for rank 1 only; an unlisted squadron has rank 0 and is no champion.
    bool IsChampion() const { return _privateIsChampionProperty.Value; }
    const std::string& TeamAvatar() const { return _privateTeamAvatarProperty.Value; }
    const std::string& TeamName() const { return _privateTeamNameProperty.Value; }
    const std::string& RankStr() const { return _privateRankStrProperty.Value; }
    const std::string& ScoreStr() const { return _privateScoreStrProperty.Value; }
    // Includes draws, so it can be larger than the victories and defeats together.
    const std::string& TotalStr() const { return _privateTotalStrProperty.Value; }
    const std::string& VictoryStr() const { return _privateVictoryStrProperty.Value; }
    const std::string& FailStr() const { return _privateFailStrProperty.Value; }
    // False when the place has no reward text, in which case RewardList is empty as well.
    bool HasReward() const { return _privateHasRewardProperty.Value; }
    Zarn::Collection<OutputItem>& RewardList() { return _privateRewardList; }

    /// Fills the page from the server's review of the season.
    void Fill(const engine::ValueDict& review);
    void OnTapClose() override { Hide(true); }

    // Read while Fill builds the texts, so a new colour must be set before that call; texts
    // already built keep the old one.
    std::string hexColor = kHighlight;

protected:
    void OnCreate() override {}
    // Hides the page again when the parameter "reviewData" is absent or is not a dictionary.
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateTitleIconProperty;
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateSeasonTimeProperty;
    Zarn::BoolProperty _privateIsChampionProperty;
    Zarn::Property<std::string> _privateTeamAvatarProperty;
    Zarn::Property<std::string> _privateTeamNameProperty;
    Zarn::Property<std::string> _privateRankStrProperty;
    Zarn::Property<std::string> _privateScoreStrProperty;
    Zarn::Property<std::string> _privateTotalStrProperty;
    Zarn::Property<std::string> _privateVictoryStrProperty;
    Zarn::Property<std::string> _privateFailStrProperty;
    Zarn::BoolProperty _privateHasRewardProperty;
    // Rows are reused from one fill to the next and cut to the number of rewards.
    Zarn::Collection<OutputItem> _privateRewardList;
};

} // namespace ZarnGUI
