#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/ui/text.h"
#include "game/tutorial/battle/battlefield_guide_dialog_tween_ctl.h"
#include "game/ui/pages/abstract_page.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class TapGesture;
class Text;
} // namespace engine

namespace ZarnGUI {

/// The guide of the first battle: a figure that slides in with a speech box, and maybe a button
/// on the right. A new line while the guide is up swaps only the speech box. A tap anywhere off
/// the controls continues, when the line asks for it; the dialog itself lets touches through to
/// the battle, so that the player can fly while the guide talks.
class BattlefieldGuideDialog_View : public AbstractPage {
public:
    static constexpr const char* kPageName = "BattlefieldGuideDialog";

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

protected:
    void OnObjectCreated() override;
    void OnObjectDestroyed() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnCreate() override {}
    void OnBringIn() override {}

private:
    void _ResetBtnHandle(std::function<void()> onTapBg, std::function<void()> onTapRightBtn,
                         const std::string& rightBtnText);

    static inline engine::Ref<BattlefieldGuideDialog_View> pageObj;
    std::function<void()> onTapBgHandle;
    std::function<void()> onTapRightBtnHandle;
};

} // namespace ZarnGUI
