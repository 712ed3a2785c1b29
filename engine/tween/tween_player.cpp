/*
 * Turns a component's fields into one tween and drives it through the component's life. GetTween
 * builds the tween once, through Build or BuildField, and leaves it paused. Play, Restart and
 * Complete go through GetTween and so build on demand, while Pause, Kill and IsPlaying act just on
 * a tween that already exists.
 */
#include "engine/tween/tween_player.h"

#include "engine/animation/component_field.h"
#include "engine/base/log.h"
#include "engine/reflect/convert.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"

namespace engine {

std::shared_ptr<Tween> TweenPlayer::GetTween() {
    if (!_built) {
        // Set before building, so a failed build is not tried again: a missing field logs its
        // error once and later calls get null.
        _built = true;
        _tween = Build();
        if (_tween != nullptr) {
            _tween->SetDelay(delay).SetLoops(loops, loopMode).SetUnscaled(unscaled).SetKept();
            // The comparison relies on the enum's order: shakes and punches come after Field and
            // keep their own easing unless a custom curve is chosen.
            if (ease == Ease::Custom)
                _tween->SetEase(curve);
            else if (kind < TweenKind::ShakePosition)
                _tween->SetEase(ease);
            if (!id.empty())
                _tween->SetId(id);
            // The Tweens makers have already set it running, so it is held here until Play.
            _tween->Pause();
        }
    }
    // A killed tween is reported as none, and as _built stays true no new one takes its place.
    return _tween != nullptr && _tween->IsActive() ? _tween : nullptr;
}

std::shared_ptr<Tween> TweenPlayer::Build() {
    GameObject& object = target ? *target : GetGameObject();
    Transform& t = object.GetTransform();
    // Shared by the five transform kinds. Shakes and punches bypass it, since they swing around
    // the value they find and have no use for from or relative.
    const auto vector = [this](std::shared_ptr<ValueTween<Vector3>> tween) {
        if (useFrom)
            tween->From(from);
        tween->SetRelative(relative);
        return tween;
    };
    switch (kind) {
    case TweenKind::LocalMove:
        return vector(Tweens::LocalMove(t, to, duration));
    case TweenKind::Move:
        return vector(Tweens::Move(t, to, duration));
    case TweenKind::LocalRotate:
        return vector(Tweens::LocalRotate(t, to, duration));
    case TweenKind::Rotate:
        return vector(Tweens::Rotate(t, to, duration));
    case TweenKind::Scale:
        return vector(Tweens::Scale(t, to, duration));
    case TweenKind::Field:
        return BuildField(object);
    case TweenKind::ShakePosition:
        return Tweens::ShakePosition(t, duration, to, vibrato);
    case TweenKind::ShakeRotation:
        return Tweens::ShakeRotation(t, duration, to, vibrato);
    case TweenKind::ShakeScale:
        return Tweens::ShakeScale(t, duration, to, vibrato);
    case TweenKind::PunchPosition:
        return Tweens::PunchPosition(t, to, duration, vibrato);
    case TweenKind::PunchRotation:
        return Tweens::PunchRotation(t, to, duration, vibrato);
    case TweenKind::PunchScale:
        return Tweens::PunchScale(t, to, duration, vibrato);
    }
    return nullptr;
}

std::shared_ptr<Tween> TweenPlayer::BuildField(GameObject& object) {
    Component* owner = ComponentField::FindComponent(object, component);
    const std::optional<FieldRef> found =
        owner ? Members::Resolve(ComponentField::AsValue(*owner), field) : std::nullopt;
    if (!found) {
        Log::Error("TweenPlayer on " + GetName() + ": no field " + component + "." + field);
        return nullptr;
    }
    // The field is reached through its component, which the tween is tied to.
    const FieldRef ref = *found;
    // The closures hold this Ref, which tests false once the component is destroyed; the getter
    // then gives zero instead of reading through ref.
    const Ref<Component> alive(owner);
    const Value current = ref.Get();
    std::shared_ptr<Tween> tween;
    // The type the field holds now picks the tween. Anything but a Vector3 runs as a float on the
    // x parts: with useFrom, from (2, 0, 0) and to (5, 0, 0) run it from 2 to 5.
    if (current.Is<Vector3>()) {
        auto v = Tweens::To<Vector3>([ref, alive] { return alive ? FromValue<Vector3>(ref.Get()) : Vector3{}; },
                                     [ref, alive](const Vector3& x) {
                                         if (alive)
                                             ref.Set(Value(x));
                                     },
                                     to, duration);
        if (useFrom)
            v->From(from);
        v->SetRelative(relative);
        tween = v;
    } else {
        auto f = Tweens::To<float>([ref, alive] { return alive ? FromValue<float>(ref.Get()) : 0.0f; },
                                   [ref, alive](const float& x) {
                                       if (alive)
                                           ref.Set(ToValue(x));
                                   },
                                   to.x, duration);
        if (useFrom)
            f->From(from.x);
        f->SetRelative(relative);
        tween = f;
    }
    // The field's owner may die before this player does; the setter checks it, and the tween
    // goes with the player.
    tween->SetTarget(*this);
    return tween;
}

void TweenPlayer::Play() {
    if (auto tween = GetTween()) {
        // A finished tween has to go back to its start, and waits its delay again; a paused one
        // goes on from where it stood.
        if (tween->IsComplete())
            tween->Restart();
        else
            tween->Play();
    }
}

void TweenPlayer::Restart() {
    if (auto tween = GetTween())
        tween->Restart();
}

void TweenPlayer::Pause() {
    if (_tween != nullptr)
        _tween->Pause();
}

void TweenPlayer::Complete() {
    if (auto tween = GetTween())
        tween->Complete();
}

void TweenPlayer::Kill(bool complete) {
    if (_tween != nullptr)
        _tween->Kill(complete);
}

bool TweenPlayer::IsPlaying() const {
    return _tween != nullptr && _tween->IsPlaying();
}

void TweenPlayer::OnObjectCreated() {
    GetTween();
}

void TweenPlayer::OnEnabled() {
    if (autoPlay)
        Play();
}

void TweenPlayer::OnDisabled() {
    Pause();
}

// A transform tween is tied to the moved transform, which may belong to another object and outlive
// this player, so that tie alone would not end it here.
void TweenPlayer::OnObjectDestroyed() {
    Kill();
}

} // namespace engine
