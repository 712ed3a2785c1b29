#pragma once

#include "engine/base/date_time.h"
#include "engine/base/value_list.h"
#include "game/hangar/main/economy_model.h"
#include "game/league/data/champions_league_cfg_data.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace ZarnGUI {

/// The champions cup's own page: a tab for each stage of the season with its dates, which stage
/// runs now and how long it lasts, the player's gold and diamonds, and the ways to the season's
/// calendar, the qualifying ranks, the player's honours and the rules. It closes by itself when
/// the season ends, and shortly after it opens it announces a season reward that waits.
class ChampionsLeaguePage : public AbstractPage {
public:
    static constexpr std::int32_t kQualifyingTab = 1;
    static constexpr std::int32_t kGroupTab = 2;
    static constexpr std::int32_t kFinalsTab = 3;
    /// The tab pages by index; 0 is none.
    static const std::array<const char*, 4> TapPageName;

    /// The tab a bring-in opens without an "index": the stage that runs, else the qualifying one.
    static std::int32_t DefaultTab(bool inQualifying, bool inGroup, bool inFinals);
    /// Takes the player to the cup's qualifying, where its places are earned: the cup's page turns to
    /// its tab, or opens on it.
    static void ShowQualifying();
    /// A stage's dates as the page writes them, "MM.dd~MM.dd", moved back by `shift` seconds.
    static std::string StageDates(engine::DateTime start, engine::DateTime end, double shift);

    void ClickButton(engine::ValueList args);
    void OnTapSchedule();
    void OnTapHallOfFame();
    void OnTapRank();
    void OnTapRewardPreview();
    void OnTapHonor();
    void OnTapStake();
    void OnTapHelp();
    void OnTapClose() override;

    void SetPageIndex(std::int32_t pageIndex, std::int32_t championsLeagueBattleId);
    void RefreshEconomy();
    void RefershPerSecond();

    std::int32_t Index() const { return _privateIndexProperty.Value; }
    bool IsInFinalization() const { return _privateIsInFinalizationProperty.Value; }
    bool InGroupCompetition() const { return _privateInGroupCompetitionProperty.Value; }
    /// The finals run: their days have come and the final or the third-place match is still to
    /// be decided. Their tab is marked as running only then.
    bool InFinalsCompetition() const { return _privateInFinalsCompetitionProperty.Value; }
    const std::string& StageTip() const { return _privateStageTipProperty.Value; }
    Zarn::Collection<EconomyModel>& EconomyList() { return _privateEconomyList; }
    std::shared_ptr<Zarn::ChampionsLeagueCfgItem> CfgItem() const { return cfgItem; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnFinishBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    void CheckSeasonReward();
    void RefreshStageTip();
    /// Marks the stage that runs now on its tab.
    void RefreshRunningStage();

    std::shared_ptr<Zarn::ChampionsLeagueCfgItem> cfgItem;

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::IntProperty _privateIndexProperty;
    Zarn::Property<std::string> _privateFinalizationTimeProperty;
    Zarn::Property<std::string> _privateGroupCompetitionTimeProperty;
    Zarn::Property<std::string> _privateFinalsCompetitionTimeProperty;
    Zarn::BoolProperty _privateIsInFinalizationProperty;
    Zarn::BoolProperty _privateInGroupCompetitionProperty;
    Zarn::BoolProperty _privateInFinalsCompetitionProperty;
    /// "Season 3 · Qualifying · ends in 2 d 4 h", or the wait until the next stage.
    Zarn::Property<std::string> _privateStageTipProperty;
    Zarn::Collection<EconomyModel> _privateEconomyList;
};

} // namespace ZarnGUI
