#pragma once

#include "engine/math/animation_curve.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Sequence;

/// How a tween runs again after each loop: from its start, back and forth, or on from where the
/// last loop ended.
enum class LoopMode : std::uint8_t { Restart, Yoyo, Incremental };

/// A value changing over time: the timeline shared by value tweens, shakes and sequences. A tween
/// plays from the frame after it was made (unless paused), waits its delay, runs its loops, and
/// is killed when it completes unless it is kept, so that a kept one can be restarted. Killed
/// tweens ignore every call. A tween tied to a scene object (`SetTarget`) dies quietly with it;
/// the setters of transform tweens never run on a destroyed transform. Callbacks that throw are
/// logged and the tween goes on.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    static constexpr int kInfiniteLoops = -1;

    Tween() = default;
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetDelay(float seconds);
    /// `loops` runs in all; `kInfiniteLoops` for ever. Inside a sequence endless loops count as one.
    Tween& SetLoops(int loops, LoopMode mode = LoopMode::Restart);
    Tween& SetEase(Ease ease);
    /// Eases by a curve from progress 0 to 1 (its value at 1 should be 1 to end on the end value).
    Tween& SetEase(AnimationCurve curve);
    /// Runs on real time, so it moves while the game's time scale is near zero.
    Tween& SetUnscaled(bool unscaled = true);
    /// A multiplier of the time that reaches it.
    Tween& SetSpeed(float speed);
    /// A kept tween is not killed when it completes, so that it can be restarted.
    Tween& SetKept(bool kept = true);
    Tween& SetId(std::string id);
    /// Ties the tween to a scene object: it is killed (without callbacks) once that is destroyed,
    /// and the kill and pause calls by target reach it.
    Tween& SetTarget(const Object& target);

    Tween& OnStart(Callback call);
    Tween& OnUpdate(Callback call);
    /// After each loop, the last one included.
    Tween& OnStepComplete(Callback call);
    Tween& OnComplete(Callback call);
    Tween& OnKill(Callback call);

    void Play();
    void Pause();
    /// Back to the start and playing; with `includeDelay` it waits its delay again.
    void Restart(bool includeDelay = true);
    /// Back to the start, paused.
    void Rewind();
    /// Jumps to the end (of the current loop for an endless tween), calls its completion and is
    /// killed unless kept.
    void Complete();
    void Kill(bool complete = false);

    bool IsActive() const { return !_killed; }
    bool IsPlaying() const { return _playing && !_killed; }
    bool IsComplete() const { return _complete; }
    bool HasStarted() const { return _started; }
    bool IsUnscaled() const { return _unscaled; }
    /// One loop's length, or with `withLoops` all of them (infinite for endless loops).
    float Duration(bool withLoops = true) const;
    float Delay() const { return _delay; }
    int Loops() const { return _loops; }
    int CompletedLoops() const { return _completedLoops; }
    const std::string& Id() const { return _id; }
    ObjectId TargetId() const { return _target; }
    /// A target was set and is gone.
    bool IsTargetLost() const;

protected:
    /// One loop's length in seconds.
    virtual float LoopDuration() const = 0;
    /// Called once, when it first starts: where tweens read the values they start from.
    virtual void Begin() {}
    /// Shows the tween `position` seconds into loop `loop` (0 ... loop length, already turned
    /// round on the way back of a yoyo).
    virtual void Render(float position, int loop) = 0;
    /// The eased progress (0 ... 1, overshooting for some eases) at `position` of a loop.
    float Progress(float position) const;
    LoopMode GetLoopMode() const { return _loopMode; }
    static void Fire(const Callback& call, const char* what);

private:
    friend class Sequence;
    friend class TweenManager;

    /// Steps a tween that runs on its own by the frame's time; true while it stays alive.
    bool Advance(float seconds);
    /// Moves to `fullPosition` into its loops, calling the callbacks that are passed.
    void MoveTo(float fullPosition);
    void Finish();
    void KillQuietly();

    std::string _id;
    ObjectId _target;
    bool _hasTarget = false;
    AnimationCurve _curve;
    Callback _onStart, _onUpdate, _onStepComplete, _onComplete, _onKill;
    float _delay = 0.0f;
    float _delayElapsed = 0.0f;
    float _position = 0.0f;
    float _speed = 1.0f;
    int _loops = 1;
    int _completedLoops = 0;
    Ease _ease = Easing::kDefault;
    LoopMode _loopMode = LoopMode::Restart;
    bool _unscaled = false;
    bool _kept = false;
    bool _playing = true;
    bool _started = false;
    bool _complete = false;
    bool _killed = false;
    bool _inSequence = false;
};

} // namespace engine
