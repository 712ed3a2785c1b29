/*
 * Declares the page that shows a pilot's header and sub-tabs, with its state held in bound
 * properties. The public Show methods choose whose data fills the header, and OnTapBtn is the
 * checked entry for changing tabs, with the private ShowTab doing the switch. The shown record,
 * the IsMe flag and the active index belong together: a tab switch reads the first two and updates
 * the third.
 */
#pragma once

#include "engine/base/value_list.h"
#include "game/data/profiles/player_profile.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <array>
#include <memory>
#include <string>

namespace ZarnGUI {

/// One player's information: the header (name, avatar, tag, level, rank, team, VIP) and its
/// sub-tabs. Without parameters it shows the player himself, with his customer-service and
/// planes tabs and the header's taps; with "PlayerProfile" it shows that other pilot, whose
/// record each sub-tab gets as "profile".
class Profile_Person : public AbstractPage {
public:
    // A tab button passes a position in this list, so the order is fixed by the buttons and by the
    // constants below. Position 0 is an empty name that keeps the real tabs counting from 1.
    static constexpr std::array<const char*, 7> kTabs{"",
                                                      "Person_Info",
                                                      "Person_CustomService",
                                                      "Person_Plane",
                                                      "Person_Medal",
                                                      "Person_Reputation",
                                                      "Person_ChampionsLeague"};
    static constexpr int kInfoTab = 1;
    // Must stay the position of "Person_Medal" in kTabs: inserting a tab before it means raising
    // this number too.
    static constexpr int kMedalTab = 4;

    /// The experience line of a level: "Level" or "FullLevel", the bar and "within / needed".
    struct ExpDisplay {
        // A key for the language manager, not the text itself; ShowExp translates it.
        std::string levelLabelKey;
        float progress = 0.0f;
        // Empty at the top level, where there is no next level to count towards.
        std::string detail;
    };
    static ExpDisplay MakeExpDisplay(std::int32_t level, std::int32_t exp, float progress);

    bool IsMe() const { return _privateIsMeProperty.Value; }
    bool IsVip() const { return _privateIsVipProperty.Value; }
    int ActiveIndex() const { return _privateActiveIndexProperty.Value; }
    // Changes only the number and opens no tab. On the player's own page OnTapBtn will then treat
    // a tap on that index as a tap on the tab already shown.
    void SetActiveIndex(int index) { _privateActiveIndexProperty.SetValue(index); }
    const std::string& UserAlias() const { return _privateUserAliasProperty.Value; }
    const std::string& ExpDetail() const { return _privateExpDetailProperty.Value; }
    bool VipRefreshRunning() const { return _vipRefreshRunning; }

    void ShowUserProfile();
    void ShowPlayerProfile(const std::shared_ptr<Zarn::PlayerProfile>& profile);
    void OnTapBtn(engine::ValueList args);
    void ChangeAvatar();
    void ClickRank();
    void ClickTeam();
    void ClickPlayerTag();
    void OnTapVipInfo();

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    void ShowExp(std::int32_t level, std::int32_t exp, float progress);
    void ShowRank(std::int32_t rank);
    void ShowTab(int index);
    void StartVipRefresh();
    void RefreshVip();

    // The pilot on display, or null while the page shows the player himself. Shared with the pool,
    // so it stays valid for as long as the page needs it for its sub-tabs.
    std::shared_ptr<Zarn::PlayerProfile> _shown;
    // True from StartVipRefresh until RefreshVip finds the time used up; dismissing the page does
    // not reset it.
    bool _vipRefreshRunning = false;

    Zarn::Property<std::string> _privateUserAliasProperty;
    Zarn::Property<std::string> _privateUserAvatarProperty;
    Zarn::Property<std::string> _privatePlayerTagProperty;
    Zarn::Property<float> _privateExpProgressProperty;
    Zarn::Property<std::string> _privateTeamNameProperty;
    Zarn::Property<std::string> _privateTeamAvatarProperty;
    Zarn::BoolProperty _privateInTeamProperty;
    Zarn::Property<std::string> _privateExpDetailProperty;
    Zarn::IntProperty _privateLevelProperty;
    Zarn::Property<std::string> _privateRankSpriteProperty;
    Zarn::Property<std::string> _privateRankNameProperty;
    Zarn::BoolProperty _privateIsMeProperty;
    Zarn::Property<std::string> _privateLevelLabelProperty;
    Zarn::BoolProperty _privateGeneralMedalVisibleProperty;
    Zarn::BoolProperty _privateCommonPlaneVisibleProperty;
    // Starts at -1, which matches no tab, so the first tap is never taken for a repeat.
    Zarn::IntProperty _privateActiveIndexProperty{-1};
    Zarn::BoolProperty _privateIsVipProperty;
    Zarn::BoolProperty _privateDisplayVipLeftTimeProperty;
    Zarn::Property<std::string> _privateVipLeftTimeProperty;
    Zarn::IntProperty _privateAliasTypeProperty;
    Zarn::BoolProperty _privateChampionsHonourVisibleProperty;
};

} // namespace ZarnGUI
