/*
 * Replays one ring object's growth and fade on demand. The object starts inactive, Play switches
 * it on, and the end of the fade switches it off again. Play first kills the tweens of the
 * previous run, so quick repeats restart the effect instead of piling up.
 */
#include "game/hangar/refit/upgrade_burst.h"

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"

namespace Zarn {

namespace {

constexpr float kPunch = 0.25f;
constexpr int kPunchVibrato = 4;

} // namespace

void UpgradeBurst::OnObjectCreated() {
    GetGameObject().SetActive(false);
}

void UpgradeBurst::Play(engine::Transform* picture) {
    engine::GameObject& object = GetGameObject();
    engine::Transform& ring = GetTransform();
    engine::Tweens::Kill(ring);
    // The fade is targeted at the object, not the ring; one left running would hide the object
    // partway through the new run.
    engine::Tweens::Kill(object);
    if (picture != nullptr) {
        ring.SetPosition(picture->GetPosition());
        // Passing true finishes the old bounce first, since a punch cut off halfway would leave
        // the picture at the wrong scale.
        engine::Tweens::Kill(*picture, true);
        engine::Tweens::PunchScale(*picture, {kPunch, kPunch, 0.0f}, Duration, kPunchVibrato)->SetUnscaled();
    }
    object.SetActive(true);
    ring.SetLocalScale({StartScale, StartScale, 1.0f});
    engine::Tweens::Scale(ring, {EndScale, EndScale, 1.0f}, Duration)->SetUnscaled();
    engine::CanvasGroup* group = object.GetComponent<engine::CanvasGroup>();
    if (group == nullptr)
        group = &object.AddComponent<engine::CanvasGroup>();
    group->SetAlpha(1.0f);
    engine::Ref<engine::CanvasGroup> fading(group);
    engine::Ref<engine::GameObject> shown(&object);
    engine::Tweens::Between(1.0f, 0.0f, Duration,
                            [fading](float alpha) {
                                if (engine::CanvasGroup* faded = fading.Get())
                                    faded->SetAlpha(alpha);
                            })
        ->SetUnscaled()
        .SetTarget(object)
        .OnComplete([shown] {
            if (engine::GameObject* done = shown.Get())
                done->SetActive(false);
        });
}

} // namespace Zarn
