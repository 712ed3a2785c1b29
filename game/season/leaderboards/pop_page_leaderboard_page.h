/*
 * Declares the leaderboards page, which switches between three tabs, and the bindable row for a
 * ladder's rank reward. The tab buttons and the first opening go through ShowTabPage, which
 * records the active tab for the view before the base class shows the page.
 */
#pragma once

#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <array>
#include <string>

namespace ZarnGUI {

/// One reward of a ladder by rank: its place or span of places, the badge of the first three,
/// and the diamonds it pays, named under their amount.
class LadderRewardItem : public Zarn::ItemContext {
public:
    // Each accessor pair wraps one bindable property. Writes go through SetValue and not straight
    // to the value, so keep that path when adding a field.
    std::int32_t Rank() const { return _privateRankProperty.Value; }
    void SetRank(std::int32_t value) { _privateRankProperty.SetValue(value); }
    const std::string& RankSprite() const { return _privateRankSpriteProperty.Value; }
    void SetRankSprite(std::string value) { _privateRankSpriteProperty.SetValue(std::move(value)); }
    const std::string& RankText() const { return _privateRankTextProperty.Value; }
    void SetRankText(std::string value) { _privateRankTextProperty.SetValue(std::move(value)); }
    std::int32_t DiamondNum() const { return _privateDiamondNumProperty.Value; }
    void SetDiamondNum(std::int32_t value) { _privateDiamondNumProperty.SetValue(value); }
    const std::string& Name() const { return _privateNameProperty.Value; }
    void SetName(std::string value) { _privateNameProperty.SetValue(std::move(value)); }
    std::int32_t GoldNum() const { return _privateGoldNumProperty.Value; }
    void SetGoldNum(std::int32_t value) { _privateGoldNumProperty.SetValue(value); }
    std::int32_t BlueprintNum() const { return _privateBlueprintNumProperty.Value; }
    void SetBlueprintNum(std::int32_t value) { _privateBlueprintNumProperty.SetValue(value); }
    const std::string& XPIcon() const { return _privateXPIconProperty.Value; }
    void SetXPIcon(std::string value) { _privateXPIconProperty.SetValue(std::move(value)); }

private:
    Zarn::IntProperty _privateRankProperty;
    Zarn::Property<std::string> _privateRankSpriteProperty;
    Zarn::Property<std::string> _privateRankTextProperty;
    Zarn::IntProperty _privateDiamondNumProperty;
    Zarn::Property<std::string> _privateNameProperty;
    Zarn::IntProperty _privateGoldNumProperty;
    Zarn::IntProperty _privateBlueprintNumProperty;
    Zarn::Property<std::string> _privateXPIconProperty;
};

/// The leaderboards: the player's season rank, the top players and the top teams, a tab each.
class PopPage_LeaderboardPage : public AbstractPage {
public:
    // The position of a name here is the value that ActiveIndex reports, so the order must agree
    // with the three index constants below. Showing "Leaderboard_TopTeams", for example, sets the
    // index to 2.
    static constexpr std::array<const char*, 3> kTabs{"Leaderboard_MyRank", "Leaderboard_TopPlayers",
                                                      "Leaderboard_TopTeams"};
    static constexpr int kMyRankTab = 0;
    static constexpr int kTopPlayersTab = 1;
    static constexpr int kTopTeamsTab = 2;

    // Overridden so that the tab mark follows however a tab is opened. A page name outside kTabs
    // is still shown but leaves the index alone.
    AbstractPage* ShowTabPage(const std::string& pageName, const PageParam* param) override;
    void OnTapMyRank();
    void OnTapTopPlayers();
    void OnTapTopTeams();

    // The last tab shown out of kTabs, from 0 to 2; it can differ from the page on view while a
    // detail page is open.
    std::int32_t ActiveIndex() const { return _privateActiveIndexProperty.Value; }

protected:
    void OnCreate() override {}
    // Opens the player's own rank only when no tab page is shown yet, so coming back keeps the tab
    // that was open.
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    Zarn::IntProperty _privateActiveIndexProperty;
};

} // namespace ZarnGUI
