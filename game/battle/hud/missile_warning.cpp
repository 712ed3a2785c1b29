#include "game/battle/hud/missile_warning.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/ui/graphic.h"
#include "game/battle/hud/hud_battle_state.h"
#include "game/ui/widgets/effects/twinkle_canvas_group.h"

#include <algorithm>

namespace Zarn {

void MissileWarning::OnObjectCreated() {
    if (!twinkleCanvasGroup)
        twinkleCanvasGroup = GetGameObject().GetComponent<TwinkleCanvasGroup>();
    mainColor = text ? text->GetColor() : engine::Color::White();
    mainColor.a = 0.0f;
    if (plate)
        _plateAlpha = plate->GetColor().a;
    Apply();
}

engine::Color MissileWarning::label_color() const {
    return text ? text->GetColor() : engine::Color::White();
}

void MissileWarning::set_label_color(engine::Color colour) {
    if (text)
        text->SetColor(colour);
}

void MissileWarning::Apply() {
    set_label_color(mainColor);
    if (plate) {
        engine::Color colour = plate->GetColor();
        colour.a = _plateAlpha * mainColor.a;
        plate->SetColor(colour);
    }
}

void MissileWarning::Hide() {
    mainColor.a = 0.0f;
    Apply();
}

void MissileWarning::ShowWarning(float sustain) {
    if (twinkleCanvasGroup)
        twinkleCanvasGroup->Twinkle(sustain);
    const double end = engine::Time::RealTimeSinceStartup() + std::max(sustain, kLeastHold);
    timeToFadeout = std::max(timeToFadeout, end);
    mainState = WarningState::Fadein;
}

void MissileWarning::OnFrame() {
    // Once the battle is over, or the player's plane is down, the warning leaves with the HUD's
    // markers: no missile is coming for a wreck, and the end texts stand clear.
    if (HudBattleState::IsGameOver() || !HudBattleState::PlayerAlive()) {
        if (mainState != WarningState::Wait || mainColor.a > 0.0f ||
            (twinkleCanvasGroup && twinkleCanvasGroup->GetAlpha() > 0.0f)) {
            Hide();
            mainState = WarningState::Wait;
            timeToFadeout = 0.0;
            if (twinkleCanvasGroup)
                twinkleCanvasGroup->Hide();
        }
        return;
    }
    const float delta = engine::Time::UnscaledDeltaTime();
    switch (mainState) {
    case WarningState::Fadein:
        if (mainColor.a < 1.0f) {
            mainColor.a += delta;
            Apply();
        }
        if (mainColor.a >= 1.0f) {
            mainColor.a = 1.0f;
            Apply();
            mainState = WarningState::Sustain;
        }
        break;
    case WarningState::Sustain:
        if (timeToFadeout < engine::Time::RealTimeSinceStartup())
            mainState = WarningState::Fadeout;
        break;
    case WarningState::Fadeout:
        if (mainColor.a > 0.0f) {
            mainColor.a -= kFadeOutRate * delta;
            Apply();
        }
        if (mainColor.a <= 0.0f) {
            mainColor.a = 0.0f;
            Apply();
            mainState = WarningState::Wait;
            // The flashing frame leaves with its words: it runs on game time, which a pause
            // stops, so waiting for its cycle to end could leave an empty red plate.
            if (twinkleCanvasGroup)
                twinkleCanvasGroup->Hide();
        }
        break;
    case WarningState::Wait:
        break;
    }
}

} // namespace Zarn
