#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/tween/ease.h"
#include "engine/ui/rect_transform.h"
#include "game/season/league_medal_stage_reward_cfg_data.h"
#include "game/season/progress_disperse_line_context.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/binding/view_component_context.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ZarnGUI {

/// The medal ladder on the main page: the stage the player climbs as a bar with a line at each
/// reward node, the medals on it, and a bubble that points at a node to receive (or, just back
/// from a versus battle past half the way to the next node, briefly at that node). Its receive
/// action opens the rank ladder on that stage.
class MainMedalLadderContext : public ViewComponentContext {
public:
    static constexpr const char* DontShowRewardBubble = "DontShowRewardBubble";

    void Refresh();
    void GoToReceive();
    void CloseBubble();

    bool Visible() const { return _privateVisibleProperty.Value; }
    /// Where the medals stand on the bar: the player's medals, held to the shown stage's end.
    std::int32_t CurMedal() const { return _privateCurMedalProperty.Value; }
    /// The player's medals this season, as the label says them, whichever stage the bar shows.
    std::int32_t MyMedal() const { return _privateMyMedalProperty.Value; }
    std::int32_t MinMedal() const { return _privateMinMedalProperty.Value; }
    std::int32_t MaxMedal() const { return _privateMaxMedalProperty.Value; }
    bool ShowBubble() const { return _privateShowBubbleProperty.Value; }
    bool CanReceive() const { return _privateCanReceiveProperty.Value; }
    float BubbleAlpha() const { return _privateBubbleAlphaProperty.Value; }
    engine::Vector2 BubblePos() const { return _privateBubblePosProperty.Value; }
    engine::Vector3 BubbleScale() const { return _privateBubbleScaleProperty.Value; }
    const std::string& RewardIcon() const { return _privateRewardIconProperty.Value; }
    std::int32_t Amt() const { return _privateAmtProperty.Value; }
    const std::string& RewardTitle() const { return _privateRewardTitleProperty.Value; }
    Zarn::Collection<Zarn::ProgressDisperseLineContext>& LineList() { return _privateLineList; }
    /// The bar's share filled by the medals, for the template's fill.
    float Progress() const { return _privateProgressProperty.Value; }
    std::int32_t FocusStage() const { return focusStage; }

    engine::Ref<engine::RectTransform> ProgressRect;
    engine::Vector2 lineSize{1.0f, 16.0f};
    float fadeInTime = 0.5f;
    float keepTime = 0.5f;
    float fadeOutTime = 0.5f;
    float startScale = 0.8f;
    engine::Ease scaleEase = engine::Ease::OutQuad;
    float remindTime = 0.2f;
    float remindStartScale = 0.6f;
    engine::Ease remindEase = engine::Ease::Linear;

protected:
    void OnDisabled() override;

private:
    engine::Routine CheckBubble();
    void LayOutLines();
    bool CheckHalfWay();
    void PlaceClaimBubble();
    float PosOnBar(std::int32_t medal) const;
    void ShowReward(const Zarn::LeagueMedalStageRewardItem& node);
    void Fade(float from, float to, float scaleFrom, float scaleTo, float seconds, engine::Ease ease, float delay,
              std::function<void()> done);

    std::int32_t currentStage = 0;
    std::int32_t focusStage = 0;
    std::vector<Zarn::LeagueMedalStageRewardItem> displayItemList;
    float totalWidth = 0.0f;
    bool isChecking = false;

    Zarn::BoolProperty _privateVisibleProperty;
    Zarn::IntProperty _privateCurMedalProperty;
    Zarn::IntProperty _privateMyMedalProperty;
    Zarn::IntProperty _privateMinMedalProperty;
    Zarn::IntProperty _privateMaxMedalProperty;
    Zarn::BoolProperty _privateShowBubbleProperty;
    Zarn::BoolProperty _privateCanReceiveProperty;
    Zarn::FloatProperty _privateBubbleAlphaProperty;
    Zarn::Vector2Property _privateBubblePosProperty;
    Zarn::Vector3Property _privateBubbleScaleProperty;
    Zarn::Property<std::string> _privateRewardIconProperty;
    Zarn::IntProperty _privateAmtProperty;
    Zarn::Property<std::string> _privateRewardTitleProperty;
    Zarn::FloatProperty _privateProgressProperty;
    Zarn::Collection<Zarn::ProgressDisperseLineContext> _privateLineList;
};

} // namespace ZarnGUI
