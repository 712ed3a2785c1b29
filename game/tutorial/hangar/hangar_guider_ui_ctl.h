#pragma once

#include "engine/base/delegate.h"
#include "engine/scene/ref.h"
#include "game/tutorial/tutorial_stage.h"

#include <map>
#include <string>
#include <utility>

namespace Zarn {

class Tutorial_ClickItem;

/// Where each guide step's control lives, and the finger that points at it. The paths name
/// objects of other features' templates from the UI root ("BaseParent/...", "PopParent/...") or
/// from the campaign map's canvas ("MapUI/..."); a template that renames one leaves its step with
/// no finger, so the walks tap these same paths.
class HangarGuiderUICtl {
public:
    using StepCallback = engine::Delegate<void(TutorialStep)>;
    /// The invoker group of the finger still waiting to be shown.
    static constexpr int kFingerGroup = 10101;
    static constexpr const char* kChestSlotPath = "PopParent/PopPage_Chest/Grid/BattleChestItem_";
    static constexpr const char* kMainChestPath = "BaseParent/MainPage/Right/Btns/Chest";
    /// The main page keeps its academy entry beside the column of entries, not in it.
    static constexpr const char* kAcademyPath = "BaseParent/MainPage/PilotAcademy/Bg";

    struct Target {
        std::string path;
        float angle = 0.0f;
    };

    /// Each step's control and the finger's angle in degrees; steps not listed point at nothing.
    const std::map<TutorialStep, Target>& guiderUIPath() const { return _guiderUIPath; }

    HangarGuiderUICtl();

    /// Points the finger at the step's control after `delayTm` seconds of game time; a tap on it
    /// reports to `callback`, when there is one.
    void ShowClickGuiderPage(TutorialStep step, float delayTm, StepCallback callback);
    void ShowClickGuidePageByUIPath(const std::string& targetUiPath, float angle, TutorialStep state, float delayTm,
                                    bool hideMask, bool hangHotAreaPage, StepCallback clickCallback,
                                    const std::string& otherTriggerPath = {});
    void HideFingerTween(bool closeHotArea);
    /// The finger, made when first needed and again after the building it hung under went.
    Tutorial_ClickItem* ClickGuiderPage();
    /// The finger if it exists, without making it.
    Tutorial_ClickItem* ExistingClickGuiderPage() const;

    /// The map's tutorial building as a target path (focusing the map camera on it), or the empty
    /// text when the map has none.
    static std::string WarnTapBuilding(float& angle, bool& hideMask, bool& hangHotAreaPage);
    /// The chest slot the step opens, or the empty text when no slot holds such a chest.
    static std::string ChestSlotPath(TutorialStep step);

private:
    struct Pending {
        std::string path;
        float angle = 0.0f;
        TutorialStep state = TutorialStep::None;
        bool hideMask = false;
        bool hang = true;
        StepCallback callback;
        std::string otherTriggerPath;
    };
    void Display(const Pending& pending);

    std::map<TutorialStep, Target> _guiderUIPath;
    engine::Ref<Tutorial_ClickItem> _clickItem;
};

} // namespace Zarn
