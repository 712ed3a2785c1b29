#pragma once

#include "engine/math/vector.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// One reward of the show: its picture, name and how large the picture is drawn.
class ChampionsRewardShowItem : public Zarn::ItemContext {
public:
    std::string Icon() const { return _privateIconProperty.Value; }
    engine::Vector3 IconScale() const { return _privateIconScaleProperty.Value; }
    std::string RewardDes() const { return _privateRewardDesProperty.Value; }
    bool IsAvatar() const { return _privateIsAvatarProperty.Value; }

private:
    friend class PopPage_ChampionsRewardShow;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Vector3Property _privateIconScaleProperty;
    Zarn::Property<std::string> _privateRewardDesProperty;
    Zarn::BoolProperty _privateIsAvatarProperty;
};

/// What one final place of the champions cup brings, shown two ways: as the notice that the season
/// reward waits to be collected ("isReceive"), with the way to the reward list, or as the honours of
/// the player's place. Either way, once shown it marks the season's notice as seen, so the notice
/// comes up by itself at most once a season.
class PopPage_ChampionsRewardShow : public AbstractPage {
public:
    /// The title key of a place in the collect notice.
    static std::string TitleKey(std::int32_t seasonRank);
    /// The place named in the hint; none for a place beyond the 32nd.
    static std::string HintPlaceKey(std::int32_t seasonRank);

    void OnTapGoToReceive();
    /// A pilot with no place yet goes on to the cup's qualifying, where places are earned.
    void OnTapToQualifying();
    void OnTapClose() override;

    std::string Title() const { return _privateTitleProperty.Value; }
    bool IsReceive() const { return _privateIsReceiveProperty.Value; }
    std::string RewardTips() const { return _privateRewardTipsProperty.Value; }
    int SeasonRank() const { return _privateSeasonRankProperty.Value; }
    bool NoPlace() const { return _privateNoPlaceProperty.Value; }
    Zarn::Collection<ChampionsRewardShowItem>& RewardList() { return _privateRewardList; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnFinishBringIn() override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::BoolProperty _privateIsReceiveProperty;
    Zarn::Property<std::string> _privateRewardTipsProperty;
    Zarn::Collection<ChampionsRewardShowItem> _privateRewardList;
    Zarn::IntProperty _privateSeasonRankProperty;
    Zarn::BoolProperty _privateNoPlaceProperty;
    std::int32_t SeasonId = 0;
};

} // namespace ZarnGUI
