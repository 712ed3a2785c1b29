#pragma once

#include "engine/scene/ref.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class TapGesture;
} // namespace engine

namespace ZarnGUI {

/// The page over the hangar's close-up of the shown plane: its names and the player's, the switch
/// between automatic and hand rotation, and a button that hides every control for a clear view (a
/// tap brings them back). A double tap on the hangar view, or Back, leaves the close-up.
class CloseUpPage : public AbstractPage {
public:
    /// The controls that hide and show together: the template's "Top" and "Actions" unless set.
    std::vector<engine::Ref<engine::GameObject>> Controls;

    std::string Title() const { return _privateTitleProperty.Value; }
    std::string CurrentPlaneName() const { return _privateCurrentPlaneNameProperty.Value; }
    std::string CurrentPlaneShortName() const { return _privateCurrentPlaneShortNameProperty.Value; }
    std::string UserAlias() const { return _privateUserAliasProperty.Value; }
    std::string SwitchRotateModeBtnSprite() const { return _privateSwitchRotateModeBtnSpriteProperty.Value; }
    bool AutoRotating() const { return _privateAutoRotatingProperty.Value; }
    /// The rotation switch's caption, in words.
    std::string RotateModeText() const { return _privateRotateModeTextProperty.Value; }
    bool CaptureVisible() const { return _privateCaptureVisibleProperty.Value; }
    bool ControlsShown() const { return _shown; }

    void ClickHideUI();
    void OnTapSwitch();
    void ClickBack();
    /// A picture of the shown plane, handed to the share page; a plane not owned is not shared.
    void ClickCapture();
    void ToggleUI();

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnFinishBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    void RefreshRotateSprite();
    void OnTap(engine::TapGesture& gesture);
    void OnDoubleTap(engine::TapGesture& gesture);

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateCurrentPlaneNameProperty;
    Zarn::Property<std::string> _privateCurrentPlaneShortNameProperty;
    Zarn::Property<std::string> _privateUserAliasProperty;
    Zarn::Property<std::string> _privateSwitchRotateModeBtnSpriteProperty;
    Zarn::BoolProperty _privateAutoRotatingProperty;
    Zarn::Property<std::string> _privateRotateModeTextProperty;
    Zarn::BoolProperty _privateCaptureVisibleProperty;
    bool _shown = true;
    bool _tapMayShow = false;
};

} // namespace ZarnGUI
