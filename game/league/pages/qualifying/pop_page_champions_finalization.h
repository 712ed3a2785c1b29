#pragma once

#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Zarn {
class ChampionsLeagueCfgItem;
}

namespace ZarnGUI {

/// The qualifying tab of the champions cup: the player's season score and ladder rank, whether a
/// qualifying window is open to him, how long it and the stage last, and the challenge. After a
/// qualifying battle it reopens the challenge by itself while the player may fight on.
class PopPage_ChampionsFinalization : public AbstractPage {
public:
    static constexpr std::int32_t kQualifyingMode = 101;

    void OnTapChallenge() { _tapChallenge(true); }
    void _tapChallenge(bool showTips);
    void RefershPerSecond();

    const std::string& SeasonTitle() const { return _privateSeasonTitleProperty.Value; }
    const std::string& SeasonTime() const { return _privateSeasonTimeProperty.Value; }
    std::int32_t SeasonScore() const { return _privateSeasonScoreProperty.Value; }
    const std::string& SeasonRank() const { return _privateSeasonRankProperty.Value; }
    const std::string& BattleLeftTime() const { return _privateBattleLeftTimeProperty.Value; }
    bool CanTapChallenge() const { return _privateCanTapChallengeProperty.Value; }
    bool OutOfChampionsFinalization() const { return _privateOutOfChampionsFinalizationProperty.Value; }
    bool InChampionsFinalization() const { return _privateInChampionsFinalizationProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnFinishBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    std::shared_ptr<Zarn::ChampionsLeagueCfgItem> cfgItem;

    Zarn::Property<std::string> _privateSeasonTitleProperty;
    Zarn::Property<std::string> _privateSeasonTimeProperty;
    Zarn::IntProperty _privateSeasonScoreProperty;
    Zarn::Property<std::string> _privateSeasonRankProperty;
    Zarn::Property<std::string> _privateBattleLeftTimeProperty;
    Zarn::BoolProperty _privateCanTapChallengeProperty;
    Zarn::BoolProperty _privateOutOfChampionsFinalizationProperty;
    Zarn::BoolProperty _privateIsGlobalProperty;
    Zarn::BoolProperty _privateInChampionsFinalizationProperty;
};

/// The challenge of a qualifying window: the plane the player brings, today's wins and losses out
/// of the three losses a day allows, the time left in the window, the rules, and Fight, which
/// starts the automatic match. The day's counters are read once, when the page opens.
class PopPage_ChampionsFinalizationChallenge : public AbstractPage {
public:
    static constexpr std::int32_t kMaxLosses = 3;
    static constexpr float kChoosePlaneDelay = 0.5f;

    void OnTapChoosePlane();
    void OnTapFight();
    void OnTapInfo();
    void OnConfirmChoosePlane() { Refresh(); }
    void Refresh();
    void RefershPerSecond();
    void OnRefresh() override;

    const std::string& PlaneName() const { return _privatePlaneNameProperty.Value; }
    bool IsEnd() const { return _privateIsEndProperty.Value; }
    std::int32_t CurWin() const { return _privateCurWinProperty.Value; }
    std::int32_t CurFai() const { return _privateCurFaiProperty.Value; }
    const std::string& ChosenPlane() const { return curChoosedPlane; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    std::string CategoryName() const;

    std::shared_ptr<Zarn::ChampionsLeagueCfgItem> cfgItem;
    std::int32_t curGameMode = 0;
    std::string curChoosedPlane;

    Zarn::Property<std::string> _privateTopIconProperty;
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateLeftTimeProperty;
    Zarn::BoolProperty _privateIsEndProperty;
    Zarn::Property<std::string> _privateDesProperty;
    Zarn::Property<std::string> _privatePlaneRequireTipProperty;
    Zarn::IntProperty _privateCurWinProperty;
    Zarn::IntProperty _privateMaxFaiProperty;
    Zarn::IntProperty _privateCurFaiProperty;
    Zarn::Property<std::string> _privatePlaneNameProperty;
};

} // namespace ZarnGUI
