#pragma once

#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"
#include "game/ui/pages/rule_tips.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// The world map's help: what the territory war is, declaring and bidding, holding, giving up,
/// the weekly rewards, the battles and the war zones.
class PopPage_TerritoryMapIntro : public AbstractPage {
public:
    std::string Title() const { return _privateTitleProperty.Value; }
    bool HideBottom() const { return _privateHideBottomProperty.Value; }
    bool IsNewSeason() const { return _privateIsNewSeasonProperty.Value; }
    Zarn::Collection<RuleTips>& EmpireWarDes() { return _privateEmpireWarDes; }
    Zarn::Collection<RuleTips>& DeclareWarBidDes() { return _privateDeclareWarBidDes; }
    Zarn::Collection<RuleTips>& OccupationDes() { return _privateOccupationDes; }
    Zarn::Collection<RuleTips>& AbandonDes() { return _privateAbandonDes; }
    Zarn::Collection<RuleTips>& TerritoryRewardDes() { return _privateTerritoryRewardDes; }
    Zarn::Collection<RuleTips>& DeclareWarDes() { return _privateDeclareWarDes; }
    Zarn::Collection<RuleTips>& WarZoneDes() { return _privateWarZoneDes; }

    void OnTapClose() override { Hide(true); }

protected:
    void OnCreate() override { _privateHideBottomProperty.SetValue(true); }
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::BoolProperty _privateHideBottomProperty;
    Zarn::BoolProperty _privateIsNewSeasonProperty;
    Zarn::Collection<RuleTips> _privateEmpireWarDes;
    Zarn::Collection<RuleTips> _privateDeclareWarBidDes;
    Zarn::Collection<RuleTips> _privateOccupationDes;
    Zarn::Collection<RuleTips> _privateAbandonDes;
    Zarn::Collection<RuleTips> _privateTerritoryRewardDes;
    Zarn::Collection<RuleTips> _privateDeclareWarDes;
    Zarn::Collection<RuleTips> _privateWarZoneDes;
};

/// One line of the battle score table: a region level and what its battles score.
class TerritoryScoreRow : public Zarn::ItemContext {
public:
    std::string Level() const { return _privateLevelProperty.Value; }
    std::int32_t Occupy() const { return _privateOccupyProperty.Value; }
    std::int32_t Output() const { return _privateOutputProperty.Value; }
    std::int32_t OffensiveSuccess() const { return _privateOffensiveSuccessProperty.Value; }
    std::int32_t OffensiveFailure() const { return _privateOffensiveFailureProperty.Value; }
    std::int32_t DefenceSuccess() const { return _privateDefenceSuccessProperty.Value; }
    std::int32_t DefenceFailure() const { return _privateDefenceFailureProperty.Value; }

    void Set(std::string level, std::int32_t occupy, std::int32_t output, std::int32_t offensiveSuccess,
             std::int32_t offensiveFailure, std::int32_t defenceSuccess, std::int32_t defenceFailure);

private:
    Zarn::Property<std::string> _privateLevelProperty;
    Zarn::IntProperty _privateOccupyProperty;
    Zarn::IntProperty _privateOutputProperty;
    Zarn::IntProperty _privateOffensiveSuccessProperty;
    Zarn::IntProperty _privateOffensiveFailureProperty;
    Zarn::IntProperty _privateDefenceSuccessProperty;
    Zarn::IntProperty _privateDefenceFailureProperty;
};

/// The squadron territory page's help: how to join the battles, and the scores of a region of
/// each level, highest first.
class PopPage_TerritoryWarRule : public AbstractPage {
public:
    std::string Title() const { return _privateTitleProperty.Value; }
    bool HideBottom() const { return _privateHideBottomProperty.Value; }
    Zarn::Collection<RuleTips>& JoinWarDes() { return _privateJoinWarDes; }
    Zarn::Collection<RuleTips>& TerritoryPointDes() { return _privateTerritoryPointDes; }
    Zarn::Collection<TerritoryScoreRow>& ScoreList() { return _privateScoreList; }

    /// One row per region level from 5 down to 1, from the first region of that level; a level
    /// without regions is logged and left out.
    void FillScores();
    void OnTapClose() override { Hide(true); }

protected:
    void OnCreate() override;
    void OnBringIn() override {}

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::BoolProperty _privateHideBottomProperty;
    Zarn::Collection<RuleTips> _privateJoinWarDes;
    Zarn::Collection<RuleTips> _privateTerritoryPointDes;
    Zarn::Collection<TerritoryScoreRow> _privateScoreList;
};

/// Tells the player, one at a time, that another squadron outbid one of the squadron's
/// declarations; each close shows the next, and the last closes the page.
class PopPage_ReplaceDeclare : public AbstractPage {
public:
    std::string Title() const { return _privateTitleProperty.Value; }
    std::string Message() const { return _privateMessageProperty.Value; }
    bool ReplaceIsNull() const;

    void OnTapCenterBtn() { Next(); }
    void OnTapClose() override { Next(); }

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    void Next();

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateMessageProperty;
};

} // namespace ZarnGUI
