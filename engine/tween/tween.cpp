/*
 * Runs a tween's clock, loops, callbacks and end of life; derived classes supply Begin, Render and
 * LoopDuration. Advance spends the delay first and hands the remaining time to MoveTo, which turns
 * a position over all loops into a loop index and a local position, renders it and fires
 * callbacks. Finish then stops the tween and kills it unless it is kept or in a sequence. A
 * sequence drives its tweens through MoveTo directly, so the playback controls ignore a tween that
 * is in one.
 */
#include "engine/tween/tween.h"

#include "engine/base/log.h"

#include <cmath>
#include <limits>

namespace engine {

Tween& Tween::SetDelay(float seconds) {
    _delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopMode mode) {
    // Any negative count means endless, and 0 becomes 1.
    _loops = loops < 0 ? kInfiniteLoops : std::max(1, loops);
    _loopMode = mode;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    _curve = std::move(curve);
    _ease = Ease::Custom;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    _unscaled = unscaled;
    return *this;
}

Tween& Tween::SetSpeed(float speed) {
    _speed = std::max(0.0f, speed);
    return *this;
}

Tween& Tween::SetKept(bool kept) {
    _kept = kept;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    _id = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    // Only the id is held, so the tween does not keep its target alive and can notice when it is
    // gone.
    _target = target.Id();
    _hasTarget = true;
    return *this;
}

Tween& Tween::OnStart(Callback call) {
    _onStart = std::move(call);
    return *this;
}

Tween& Tween::OnUpdate(Callback call) {
    _onUpdate = std::move(call);
    return *this;
}

Tween& Tween::OnStepComplete(Callback call) {
    _onStepComplete = std::move(call);
    return *this;
}

Tween& Tween::OnComplete(Callback call) {
    _onComplete = std::move(call);
    return *this;
}

Tween& Tween::OnKill(Callback call) {
    _onKill = std::move(call);
    return *this;
}

void Tween::Play() {
    if (!_killed && !_inSequence && !_complete)
        _playing = true;
}

void Tween::Pause() {
    if (!_inSequence)
        _playing = false;
}

void Tween::Restart(bool includeDelay) {
    if (_killed || _inSequence)
        return;
    _delayElapsed = includeDelay ? 0.0f : _delay;
    // A tween that has not started is still at 0, and moving it would call Begin before its delay
    // has passed.
    if (_started)
        MoveTo(0.0f);
    _playing = true;
}

void Tween::Rewind() {
    if (_killed || _inSequence)
        return;
    _delayElapsed = 0.0f;
    if (_started)
        MoveTo(0.0f);
    _playing = false;
}

void Tween::Complete() {
    if (_killed || _inSequence)
        return;
    _delayElapsed = _delay;
    if (_loops != kInfiniteLoops) {
        MoveTo(Duration(true));
    } else if (!IsTargetLost()) {
        // An endless tween ends where its current loop would.
        if (!_started) {
            _started = true;
            Begin();
            Fire(_onStart, "start");
        }
        // Under Yoyo the odd loops run backwards, so they end at 0 instead of at the loop's full
        // length.
        const bool back = _loopMode == LoopMode::Yoyo && _completedLoops % 2 == 1;
        Render(back ? 0.0f : LoopDuration(), _completedLoops);
        ++_completedLoops;
        _complete = true;
        Fire(_onUpdate, "update");
        Fire(_onStepComplete, "step");
        Fire(_onComplete, "completion");
    }
    Finish();
}

void Tween::Kill(bool complete) {
    if (_killed)
        return;
    if (complete && !_inSequence) {
        // Completing runs the completion callback, and kills unless kept.
        const bool kept = _kept;
        // Keeps Finish from calling Kill inside Complete, so that the kill below happens after the
        // setting is restored.
        _kept = true;
        Complete();
        _kept = kept;
    }
    // Set before the callback, so that a Kill called from within it returns at once.
    _killed = true;
    _playing = false;
    Fire(_onKill, "kill");
}

float Tween::Duration(bool withLoops) const {
    const float loop = LoopDuration();
    if (!withLoops)
        return loop;
    if (_loops == kInfiniteLoops)
        return std::numeric_limits<float>::infinity();
    return loop * float(_loops);
}

bool Tween::IsTargetLost() const {
    return _hasTarget && ObjectTable::Resolve(_target) == nullptr;
}

float Tween::Progress(float position) const {
    const float loop = LoopDuration();
    // A loop without length counts as finished, which also avoids dividing by zero.
    const float t = loop <= 0.0f ? 1.0f : std::clamp(position / loop, 0.0f, 1.0f);
    return _ease == Ease::Custom ? _curve.Evaluate(t) : Easing::Evaluate(_ease, t);
}

// An exception from a callback is logged and goes no further, so the caller's remaining state
// changes still take place.
void Tween::Fire(const Callback& call, const char* what) {
    if (!call)
        return;
    try {
        call();
    } catch (...) {
        Log::CurrentException(std::string("Tween ") + what);
    }
}

// Returns false once the tween is dead. The target is checked before the playing flag, so a paused
// tween whose target is gone ends too.
bool Tween::Advance(float seconds) {
    if (_killed)
        return false;
    if (IsTargetLost()) {
        KillQuietly();
        return false;
    }
    if (!_playing)
        return true;
    float step = seconds * _speed;
    if (_delayElapsed < _delay) {
        _delayElapsed += step;
        if (_delayElapsed < _delay)
            return true;
        // Time beyond the delay is not lost: with a delay of 1, 0.9 elapsed and a step of 0.3, the
        // tween moves by 0.2.
        step = _delayElapsed - _delay;
        _delayElapsed = _delay;
    }
    MoveTo(_position + step);
    if (_complete)
        Finish();
    return !_killed;
}

void Tween::MoveTo(float fullPosition) {
    if (_killed)
        return;
    if (IsTargetLost()) {
        KillQuietly();
        return;
    }
    // Begin waits for the first move, so start values are read after the delay rather than when
    // the tween is made.
    if (!_started) {
        _started = true;
        Begin();
        Fire(_onStart, "start");
        if (_killed)
            return;
    }
    const float loop = LoopDuration();
    const float total = Duration(true);
    const float full = std::clamp(fullPosition, 0.0f, total);
    const int before = _completedLoops;

    int index = 0;
    float local = 0.0f;
    // An endless tween has an infinite total, so a finite position never counts as its end.
    bool atEnd = full >= total;
    if (loop <= 0.0f) {
        // An instant tween does all its loops at once; an endless instant one completes once.
        index = _loops == kInfiniteLoops ? 0 : _loops - 1;
        atEnd = true;
    } else if (atEnd) {
        // The exact end belongs to the last loop. Three loops of 2 seconds at 6 give index 2 and
        // local 2, where the division below would give index 3 and local 0.
        index = _loops - 1;
        local = loop;
    } else {
        index = static_cast<int>(std::floor(full / loop));
        local = full - float(index) * loop;
    }
    _position = loop <= 0.0f ? 0.0f : full;
    _completedLoops = atEnd ? (_loops == kInfiniteLoops ? 1 : _loops) : index;
    // With 2-second loops, position 2.5 is index 1 and local 0.5, which Yoyo shows at 1.5.
    const bool back = _loopMode == LoopMode::Yoyo && index % 2 == 1;
    Render(back ? loop - local : local, index);
    Fire(_onUpdate, "update");
    // Fires once per loop crossed, even when one long step passes several; moving backwards fires
    // none.
    for (int i = before; i < _completedLoops && !_killed; ++i)
        Fire(_onStepComplete, "step");
    // Completion fires only on reaching the end, not on further moves there; moving back clears
    // the flag and lets it fire again.
    const bool wasComplete = _complete;
    _complete = atEnd;
    if (_complete && !wasComplete)
        Fire(_onComplete, "completion");
}

void Tween::Finish() {
    _playing = false;
    if (!_kept && !_inSequence)
        Kill(false);
}

// Unlike Kill, this runs no callback, not even the one for the kill.
void Tween::KillQuietly() {
    _killed = true;
    _playing = false;
    // What the callbacks captured may belong to the destroyed object.
    _onStart = _onUpdate = _onStepComplete = _onComplete = _onKill = nullptr;
}

} // namespace engine
