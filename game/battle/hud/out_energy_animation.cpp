/*
 * Plays a short burst on two pictures: both fade out from a starting alpha, and the light also
 * grows from nothing. OnFirstFrame finds the pictures and remembers their colours, which Play
 * needs to paint them afresh. Play builds the tweens the first time and restarts the same ones
 * afterwards.
 */
#include "game/battle/hud/out_energy_animation.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "engine/tween/value_tween.h"
#include "engine/ui/graphic.h"
#include <utility>

namespace Zarn {

namespace {

/// A kept fade of a graphic's alpha from `from` to 0 that ends with the graphic switched off.
std::shared_ptr<engine::Tween> MakeFade(engine::Graphic& graphic, float seconds) {
    // The callbacks keep this bare pointer, so the tween must not run once the graphic is gone.
    engine::Graphic* target = &graphic;
    auto tween = engine::Tweens::Between(OutEnergyAnimation::kStartAlpha, 0.0f, seconds, [target](float a) {
        engine::Color colour = target->GetColor();
        colour.a = a;
        target->SetColor(colour);
    });
    tween->SetEase(engine::Ease::Linear).SetKept().SetTarget(graphic);
    tween->OnComplete([target] {
        engine::Color colour = target->GetColor();
        colour.a = 0.0f;
        target->SetColor(colour);
        target->SetEnabled(false);
    });
    return tween;
}

// Undoes what a finished fade leaves behind, alpha 0 and a disabled graphic, so it has to run
// before each restart.
void Start(engine::Graphic& graphic, engine::Color colour) {
    colour.a = OutEnergyAnimation::kStartAlpha;
    graphic.SetColor(colour);
    graphic.SetEnabled(true);
}

} // namespace

void OutEnergyAnimation::OnFirstFrame() {
    // The pictures are the children "Flash" and "Light" unless the template names others.
    for (auto& [sprite, name] : {std::pair{&BarSprite, "Flash"}, std::pair{&LightSprite, "Light"}}) {
        // The pair holds the member's address, so the found graphic is stored in the member
        // itself. If no child is found it stays empty, and Play skips that picture.
        if (!*sprite) {
            if (engine::Transform* child = GetTransform().Find(name))
                *sprite = child->GetGameObject().GetComponent<engine::Graphic>();
        }
    }
    if (BarSprite)
        _barColor = BarSprite->GetColor();
    if (LightSprite)
        _lightColor = LightSprite->GetColor();
}

// Judged by the bar's fade alone; the light's tweens are not consulted.
bool OutEnergyAnimation::IsPlaying() const {
    return _barTweener && _barTweener->IsPlaying();
}

void OutEnergyAnimation::Play() {
    if (IsPlaying())
        return;
    if (BarSprite) {
        Start(*BarSprite, _barColor);
        if (!_barTweener)
            _barTweener = MakeFade(*BarSprite, kBarSeconds);
        _barTweener->Restart();
    }
    if (LightSprite) {
        engine::Transform& light = LightSprite->GetTransform();
        // Set before the light is enabled, so it does not appear at its previous size.
        light.SetLocalScale(engine::Vector3::Zero());
        Start(*LightSprite, _lightColor);
        if (!_lightScaleTweener) {
            engine::Transform* target = &light;
            _lightScaleTweener = engine::Tweens::Between(0.0f, kLightScale, kLightSeconds,
                                                         [target](float s) { target->SetLocalScale({s, s, s}); });
            _lightScaleTweener->SetKept().SetTarget(*LightSprite);
            // The curve is read once, when the tween is built, so later changes to ScaleCurve have
            // no effect on it.
            if (!ScaleCurve.Keys().empty())
                _lightScaleTweener->SetEase(ScaleCurve);
        }
        if (!_lightAlphaTweener)
            _lightAlphaTweener = MakeFade(*LightSprite, kLightSeconds);
        _lightScaleTweener->Restart();
        _lightAlphaTweener->Restart();
    }
}

} // namespace Zarn
