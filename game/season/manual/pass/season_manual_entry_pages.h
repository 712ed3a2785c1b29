#pragma once

#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>

namespace Zarn {
struct SeasonManualCfgSeason;
struct SeasonManualRewardItem;
} // namespace Zarn

namespace ZarnGUI {

/// The season the season pass's pop-ups show: the one running now, else the player's record's.
const Zarn::SeasonManualCfgSeason* ShownSeasonManualSeason();
/// "S<id>_Title_CN" in simplified Chinese, "S<id>_Title_EN" in every other language.
std::string SeasonManualTitleIcon(std::int32_t seasonId);

/// Buys the next level of the season pass for diamonds: one level a purchase, the same price for
/// every level. Only a level the schedule has opened is sold; a later one is shown with the time
/// it opens and Buy grey, as the server refuses it.
class PopPage_BuySMLevel : public AbstractPage {
public:
    static constexpr const char* kPageName = "PopPage_BuySMLevel";

    void OnTapConfirm();
    void RefreshPrice();

    std::int32_t NextLevel() const { return _privateNextLevelProperty.Value; }
    std::int32_t CostVal() const { return _privateCostValProperty.Value; }
    bool MoneyEnough() const { return _privateMoneyEnoughProperty.Value; }
    bool LevelOpen() const { return _privateLevelOpenProperty.Value; }
    bool CanBuy() const { return _privateCanBuyProperty.Value; }
    const std::string& LockTip() const { return _privateLockTipProperty.Value; }
    std::int32_t SeasonId() const { return _privateSeasonIdProperty.Value; }
    const std::string& FreeName() const { return _privateFreeNameProperty.Value; }
    bool HasRare() const { return _privateHasRareProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    /// What the level gives on each track.
    void ShowRewards(const Zarn::SeasonManualRewardItem* row);

    const Zarn::SeasonManualCfgSeason* _season = nullptr;
    std::int32_t _maxLevel = 0;
    std::int32_t _curLevel = 0;
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::IntProperty _privateNextLevelProperty;
    Zarn::IntProperty _privateCostValProperty;
    Zarn::BoolProperty _privateMoneyEnoughProperty;
    Zarn::BoolProperty _privateLevelOpenProperty;
    Zarn::BoolProperty _privateShortOfDiamondsProperty;
    Zarn::BoolProperty _privateCanBuyProperty;
    Zarn::Property<std::string> _privateLockTipProperty;
    Zarn::Property<std::string> _privateBuyLineProperty;
    Zarn::IntProperty _privateSeasonIdProperty;
    Zarn::BoolProperty _privateHasFreeProperty;
    Zarn::Property<std::string> _privateFreeIconProperty;
    Zarn::IntProperty _privateFreeAmtProperty;
    Zarn::Property<std::string> _privateFreeNameProperty;
    Zarn::BoolProperty _privateHasRareProperty;
    Zarn::Property<std::string> _privateRareIconProperty;
    Zarn::IntProperty _privateRareAmtProperty;
    Zarn::Property<std::string> _privateRareNameProperty;
    Zarn::BoolProperty _privateHasPrivilegeProperty;
};

/// The announcement of a new season of the season pass, shown once a season by the hangar's queue
/// of automatic pop-ups; bringing it in records it as seen.
class PopPage_SeasonManualOpen : public AbstractPage {
public:
    static constexpr const char* kPageName = "PopPage_SeasonManualOpen";

    void OnTapGo();

    std::int32_t SeasonId() const { return _privateSeasonIdProperty.Value; }
    const std::string& SeasonTime() const { return _privateSeasonTimeProperty.Value; }
    const std::string& LeftPlaneName() const { return _privateLeftPlaneNameProperty.Value; }
    const std::string& RightPlaneName() const { return _privateRightPlaneNameProperty.Value; }
    const std::string& LeftPlaneIcon() const { return _privateLeftPlaneIconProperty.Value; }

protected:
    void OnCreate() override {}
    void OnBringIn() override;

private:
    Zarn::IntProperty _privateSeasonIdProperty;
    Zarn::BoolProperty _privateIsSpecialSeasonProperty;
    Zarn::Property<std::string> _privateTitleIconProperty;
    Zarn::Property<std::string> _privateSeasonTimeProperty;
    Zarn::Property<std::string> _privateLeftPlaneNameProperty;
    Zarn::Property<std::string> _privateRightPlaneNameProperty;
    Zarn::Property<std::string> _privateLeftNameProperty;
    Zarn::Property<std::string> _privateRightNameProperty;
    Zarn::Property<std::string> _privateLeftPlaneIconProperty;
    Zarn::Property<std::string> _privateRightPlaneIconProperty;
};

/// The season pass's tab in the activity centre: the season's dates, its theme planes, and Go to
/// the season pass.
class Activity_SeasonManual : public AbstractPage {
public:
    void OnTapGo();

    const std::string& Time() const { return _privateTimeProperty.Value; }
    std::int32_t SeasonId() const { return _privateSeasonIdProperty.Value; }
    const std::string& LeftPlaneName() const { return _privateLeftPlaneNameProperty.Value; }
    const std::string& LeftPlaneIcon() const { return _privateLeftPlaneIconProperty.Value; }

protected:
    void OnCreate() override {}
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateTimeProperty;
    Zarn::Property<std::string> _privateDesProperty;
    Zarn::IntProperty _privateSeasonIdProperty;
    Zarn::Property<std::string> _privateTopicIconProperty;
    Zarn::Property<std::string> _privateLeftPlaneNameProperty;
    Zarn::Property<std::string> _privateRightPlaneNameProperty;
    Zarn::Property<std::string> _privateLeftPlaneIconProperty;
    Zarn::Property<std::string> _privateRightPlaneIconProperty;
};

} // namespace ZarnGUI
