#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/ui/text.h"
#include "game/tutorial/battle/battlefield_guide_dialog_tween_ctl.h"
#include "game/ui/pages/abstract_page.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class TapGesture;
class Text;
} // namespace engine

namespace ZarnGUI {

/// The guide of the first battle: a figure that slides in with a speech box, and maybe a button
/// on the right. A new line while the guide is up swaps only the speech box. A tap anywhere off
/// the controls continues, when the line asks for it; the dialog itself lets touches through to
/// the battle, so that the player can fly while the guide talks. The figure and the box stand in
/// the upper left, moved right as far as it takes to keep them off the battle's controls (the
/// speed buttons stand on the left when the plane is flown by tilt, and the player may place
/// any control anywhere), with the box narrowed to stay on screen.
class BattlefieldGuideDialog_View : public AbstractPage {
public:
    static constexpr const char* kPageName = "BattlefieldGuideDialog";
    /// The room kept between the guide and a control, and from the screen's right edge.
    static constexpr float kControlClearance = 16.0f;
    /// The narrowest the speech box gets beside a control; at that width its line still fits.
    static constexpr float kNarrowestBox = 640.0f;
    /// How fast the guide moves aside when a control comes in under it, in units a second.
    static constexpr float kMoveAsideSpeed = 3000.0f;

    engine::Ref<engine::Text> label_msg;
    engine::Ref<engine::GameObject> rightBtn;
    engine::Ref<engine::Text> label_rightBtnTxt;
    engine::Ref<Zarn::BattlefieldGuideDialogTweenCtl> tweenCtl;

    /// The live dialog page, or null.
    static BattlefieldGuideDialog_View* Page();
    static void ShowDialog(const std::string& text, std::function<void()> onTapBg);
    static void ShowDialog(const std::string& text, std::function<void()> onTapBg, std::function<void()> onTapRightBtn,
                           const std::string& rightBtnText);
    static void DismissDialog();

    void SetParam(const std::string& text, std::function<void()> onTapBg, std::function<void()> onTapRightBtn,
                  const std::string& rightBtnText);
    void OnTapContinue();
    void OnTapRightBtn();
    void OnTapBackground(engine::TapGesture& gesture);
    /// The text of the speech box now.
    std::string Message() const;

    /// How far right the guide's parts (picture, box) move so that none lies within
    /// kControlClearance of a control: the least such shift at which each part still has
    /// its width, or kNarrowestBox if that is less, left of the room's right edge. 0 when no
    /// shift clears them all. All in one space, with y up.
    static float ClearShift(const std::vector<engine::Rect>& parts, const std::vector<engine::Rect>& controls,
                            float roomRight);

protected:
    void OnObjectCreated() override;
    void OnObjectDestroyed() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;
    void OnCreate() override {}
    void OnBringIn() override {}

private:
    void _ResetBtnHandle(std::function<void()> onTapBg, std::function<void()> onTapRightBtn,
                         const std::string& rightBtnText);

    /// Moves the guide to where it clears the battle's controls: at once when `snap`, else at
    /// kMoveAsideSpeed.
    void KeepClearOfControls(bool snap);

    static inline engine::Ref<BattlefieldGuideDialog_View> pageObj;
    engine::Vector2 _restPosition;
    float _boxWidth = 0.0f;
    bool _snapNext = true;
    std::function<void()> onTapBgHandle;
    std::function<void()> onTapRightBtnHandle;
};

} // namespace ZarnGUI
