/*
 * Runs a fixed set of HUD pictures as reusable slots. A hit claims the lowest free slot and starts
 * a routine that fades the picture in and then frees the slot again. Disabling the component stops
 * the routines and clears all slots together, so it starts empty the next time.
 */
#include "game/battle/effects/bullet_hole_control.h"

#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_image.h"
#include "game/audio/units_audio_helper.h"

namespace Zarn {

namespace {

constexpr float kShowSeconds = 1.0f;

} // namespace

void BulletHoleControl::OnObjectCreated() {
    // A template that lists no holes gives every picture among the children.
    if (Holes.empty()) {
        for (std::size_t i = 0; i < GetTransform().ChildCount(); ++i) {
            if (auto* image = GetTransform().GetChild(i).GetGameObject().GetComponent<engine::UIImage>())
                Holes.emplace_back(image);
        }
    }
    // Holes and _holeIsShow are parallel lists, so index i must mean the same hole in both; the
    // flags are sized only once Holes is final.
    _holeIsShow.assign(Holes.size(), false);
    SetToInvisiable();
}

void BulletHoleControl::OnDisabled() {
    SetToInvisiable();
}

void BulletHoleControl::SetSpriteEnable(engine::UIImage* sprite, bool enabled) {
    if (sprite != nullptr)
        sprite->SetEnabled(enabled);
}

void BulletHoleControl::SetSpriteAplha(engine::UIImage* image, float alpha) {
    if (image == nullptr)
        return;
    engine::Color colour = image->GetColor();
    colour.a = alpha;
    image->SetColor(colour);
}

void BulletHoleControl::SetToInvisiable() {
    // A stopped routine never reaches the lines that free its slot, so the flags and pictures are
    // reset here by hand.
    StopAllRoutines();
    _holeIsShow.assign(Holes.size(), false);
    for (const engine::Ref<engine::UIImage>& hole : Holes)
        SetSpriteEnable(hole.Get(), false);
}

void BulletHoleControl::ShowBulletHole() {
    if (!GetGameObject().IsActiveInHierarchy())
        return;
    for (std::size_t i = 0; i < _holeIsShow.size(); ++i) {
        if (!_holeIsShow[i]) {
            StartRoutine(ShowHoleReal(static_cast<int>(i)));
            return;
        }
    }
}

engine::Routine BulletHoleControl::ShowHoleReal(int index) {
    UnitsAudioHelper::PlayeUIClip("Cannon_exp");
    const auto slot = static_cast<std::size_t>(index);
    _holeIsShow[slot] = true;
    engine::UIImage* hole = Holes[slot].Get();
    SetSpriteEnable(hole, true);
    engine::Random& random = engine::Random::Shared();
    if (hole != nullptr) {
        // Turns the picture about the axis facing the viewer and sizes it between half and one and
        // a half times.
        hole->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 360.0f * random.Value()});
        const float scale = random.Range(0.5f, 1.5f);
        hole->GetTransform().SetLocalScale({scale, scale, scale});
    }
    float elapsed = 0.0f;
    SetSpriteAplha(hole, 0.0f);
    co_await engine::NextFrame{};
    while (true) {
        elapsed += engine::Time::DeltaTime();
        if (elapsed >= kShowSeconds) {
            // The picture is fetched again after each wait instead of keeping a raw pointer across
            // frames.
            SetSpriteEnable(Holes[slot].Get(), false);
            _holeIsShow[slot] = false;
            co_return;
        }
        // The elapsed time serves directly as alpha, which works because the show lasts exactly
        // one second: after 0.25 s alpha is 0.25. A different kShowSeconds would need a division
        // here.
        SetSpriteAplha(Holes[slot].Get(), elapsed);
        co_await engine::NextFrame{};
    }
}

} // namespace Zarn
