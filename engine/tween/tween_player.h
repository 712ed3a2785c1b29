#pragma once

#include "engine/math/animation_curve.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

#include <memory>
#include <string>

namespace engine {

class GameObject;

/// What a `TweenPlayer` animates.
enum class TweenKind : std::uint8_t {
    LocalMove,
    Move,
    LocalRotate,
    Rotate,
    Scale,
    /// A float or three-component field of a component, named by `component` and `field`.
    Field,
    ShakePosition,
    ShakeRotation,
    ShakeScale,
    PunchPosition,
    PunchRotation,
    PunchScale,
};

/// One tween written into a template as fields: what it moves, between which values, how long
/// and how. It makes its tween when first asked (or when it comes to life), plays it when enabled
/// if `autoPlay` is set, pauses it when disabled and kills it when destroyed. A group that plays
/// several clears their `autoPlay` and puts their tweens into a sequence of its own. The tween is
/// kept, so it can be restarted as often as the object shows.
class TweenPlayer : public Component {
public:
    TweenKind kind = TweenKind::LocalMove;
    /// The object moved; its own object when empty.
    Ref<GameObject> target;
    /// For `Field`: the component's class name and the field's path on it.
    std::string component;
    std::string field;
    /// Start and end; for a float field the x parts. Shakes and punches take `to` as their
    /// strength or punch.
    Vector3 from;
    Vector3 to;
    /// Without it the tween starts from the value it finds.
    bool useFrom = false;
    /// `to` is an offset from the start.
    bool relative = false;
    float duration = 1.0f;
    float delay = 0.0f;
    Ease ease = Easing::kDefault;
    /// Used when `ease` is `Custom`.
    AnimationCurve curve;
    /// Runs in all; -1 for ever.
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    bool unscaled = false;
    bool autoPlay = true;
    /// Shakes and punches: swings a second.
    int vibrato = 10;
    std::string id;

    /// The tween, made on first use; none when its target or field cannot be found.
    std::shared_ptr<Tween> GetTween();
    void Play();
    void Restart();
    void Pause();
    void Complete();
    void Kill(bool complete = false);
    bool IsPlaying() const;

protected:
    void OnObjectCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnObjectDestroyed() override;

private:
    std::shared_ptr<Tween> Build();
    std::shared_ptr<Tween> BuildField(GameObject& object);

    std::shared_ptr<Tween> _tween;
    bool _built = false;
};

} // namespace engine
