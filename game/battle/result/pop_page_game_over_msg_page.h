#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <string>

namespace ZarnGUI {

/// The short banner that announces a battle's outcome before the result page: the text zooms in
/// from three times its size while fading in, stays a second, fades out and the page hides
/// itself. Its timing runs in real time, since game time is paused meanwhile. A lost battle names
/// its cause on a smaller line under the outcome, so the player knows at once why it ended.
class PopPage_GameOverMsgPage : public AbstractPage {
public:
    static constexpr float SCALE_FADEIN = 3.0f;

    float fadeInTime = 0.3f;
    float fadeOutTime = 0.3f;
    float showTime = 1.0f;
    engine::Ref<engine::CanvasGroup> cg;

    std::string Hint() const { return _privateHintProperty.Value; }
    engine::Color HintColor() const { return _privateHintColorProperty.Value; }
    std::string Cause() const { return _privateCauseProperty.Value; }
    bool HasCause() const { return _privateHasCauseProperty.Value; }
    void ShowText();

protected:
    void OnCreate() override {}
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateHintProperty;
    Zarn::ColorProperty _privateHintColorProperty;
    Zarn::Property<std::string> _privateCauseProperty;
    Zarn::BoolProperty _privateHasCauseProperty;

    engine::Routine Show();
};

} // namespace ZarnGUI
