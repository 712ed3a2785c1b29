/*
 * Plays, fades and queues named clips and writes the resulting pose through ClipSampler. Play and
 * CrossFade only set up the states; OnFrame then moves fades and times forward, lets Advance call
 * the events passed and finish clips that ran out, blends what is still enabled in Apply, and
 * starts a queued clip once nothing plays. A state's `enabled` flag decides whether it takes part
 * at all, its `weight` how much it counts.
 */
#include "engine/animation/animation.h"

#include "engine/animation/clip_sampler.h"
#include "engine/base/log.h"
#include "engine/reflect/convert.h"
#include "engine/reflect/members.h"
#include "engine/reflect/type_info.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

#include <cmath>

namespace engine {

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
    if (clip == nullptr)
        return;
    if (name.empty())
        name = clip->name;
    AnimationState state{name, clip, clip->wrapMode};
    // Adding under a name already in use replaces that state in place: it keeps its index but is
    // reset to stopped, at time 0. A new name may make the vector reallocate, so pointers from
    // GetState or StateAt must not be kept across this call.
    if (AnimationState* existing = GetState(name))
        *existing = state;
    else
        _states.push_back(std::move(state));
}

AnimationState* Animation::GetState(std::string_view name) {
    for (AnimationState& state : _states) {
        if (state.name == name)
            return &state;
    }
    return nullptr;
}

bool Animation::Play(std::string_view name) {
    // Looked up before anything is changed, so an unknown name leaves the current playback as it
    // was. The queue is not touched either.
    AnimationState* chosen = GetState(name);
    if (chosen == nullptr)
        return false;
    for (AnimationState& state : _states) {
        state.enabled = false;
        state.weight = 0.0f;
        state.fadeRate = 0.0f;
    }
    chosen->enabled = true;
    chosen->time = 0.0f;
    chosen->weight = 1.0f;
    // The empty span from 0 to 0 with its start included calls just the events at time 0. Advance
    // leaves the start of its span out, so they are not called again on the next frame.
    FireEvents(*chosen, 0.0f, 0.0f, true);
    Apply();
    return true;
}

bool Animation::CrossFade(std::string_view name, float fadeLength) {
    AnimationState* chosen = GetState(name);
    if (chosen == nullptr)
        return false;
    if (fadeLength <= 0.0f)
        return Play(name);
    // A full fade from 0 to 1 takes `fadeLength`: 0.5 s gives a rate of 2 per second, so a frame
    // of 0.1 s moves the weight by 0.2.
    const float rate = 1.0f / fadeLength;
    for (AnimationState& state : _states) {
        state.fadeTo = &state == chosen ? 1.0f : 0.0f;
        state.fadeRate = state.enabled || &state == chosen ? rate : 0.0f;
    }
    // A clip that is already playing keeps its time and weight and merely turns towards 1. No pose
    // is written here; the next OnFrame does that.
    if (!chosen->enabled) {
        chosen->enabled = true;
        chosen->time = 0.0f;
        chosen->weight = 0.0f;
        FireEvents(*chosen, 0.0f, 0.0f, true);
    }
    return true;
}

bool Animation::PlayQueued(std::string_view name) {
    if (GetState(name) == nullptr)
        return false;
    if (!IsPlaying())
        return Play(name);
    // The name waits until no state is enabled. A looping or ClampForever clip never ends by
    // itself, so behind one the queue moves only after a stop or a fade-out.
    _queue.emplace_back(name);
    return true;
}

void Animation::Stop() {
    for (AnimationState& state : _states)
        state.enabled = false;
    _queue.clear();
}

void Animation::Stop(std::string_view name) {
    // Unlike Stop() this keeps the queue, so if nothing else plays, the next frame starts the
    // first queued clip.
    if (AnimationState* state = GetState(name))
        state->enabled = false;
}

bool Animation::IsPlaying() const {
    return std::any_of(_states.begin(), _states.end(), [](const AnimationState& s) { return s.enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    return std::any_of(_states.begin(), _states.end(),
                       [name](const AnimationState& s) { return s.enabled && s.name == name; });
}

void Animation::Sample(std::string_view name, float time) {
    if (AnimationState* state = GetState(name)) {
        ClipSampler sampler(GetGameObject());
        sampler.Add(*state->clip, AnimationClip::WrapTime(time, state->clip->Length(), state->wrapMode), 1.0f);
        sampler.Write();
    }
}

void Animation::OnEnabled() {
    if (playAutomatically && !defaultClip.empty() && !IsPlaying())
        Play(defaultClip);
}

void Animation::OnFrame() {
    const float delta = Time::DeltaTime();
    bool any = false;
    for (std::size_t i = 0; i < _states.size(); ++i) {
        if (!_states[i].enabled)
            continue;
        any = true;
        AnimationState& state = _states[i];
        if (state.fadeRate > 0.0f) {
            // Fading runs on game time, without the clip's own speed. The min and max stop the
            // weight exactly at `fadeTo`, which is why the equality test below can be relied on.
            const float step = state.fadeRate * delta;
            state.weight = state.weight < state.fadeTo ? std::min(state.fadeTo, state.weight + step)
                                                       : std::max(state.fadeTo, state.weight - step);
            if (state.weight == state.fadeTo)
                state.fadeRate = 0.0f;
            // A clip that has faded out is switched off without advancing, so it calls no more
            // events and does not report `onFinished`.
            if (state.weight <= 0.0f && state.fadeTo <= 0.0f) {
                state.enabled = false;
                continue;
            }
        }
        Advance(state, delta * state.speed);
    }
    if (any)
        Apply();
    if (!IsPlaying() && !_queue.empty()) {
        // Copied out first, because Play takes a view and the erase would destroy the string
        // behind it. If `onFinished` has just started a clip, IsPlaying holds the queue back.
        const std::string next = _queue.front();
        _queue.erase(_queue.begin());
        Play(next);
    }
}

void Animation::Advance(AnimationState& state, float seconds) {
    const float length = state.clip->Length();
    const float from = state.time;
    float to = from + seconds;
    const bool ends = state.wrapMode == WrapMode::Once && to >= length;
    if (state.wrapMode == WrapMode::Once || state.wrapMode == WrapMode::ClampForever)
        to = std::min(to, length);
    // For Loop and PingPong the time grows past the length, and WrapTime folds it when sampling.
    // Once and ClampForever stop at the end: with length 1, a step of 0.1 from 0.95 gives 1.0, and
    // events in that last stretch are still called before Finish.
    state.time = to;
    FireEvents(state, from, to, false);
    if (ends)
        Finish(state);
}

void Animation::Finish(AnimationState& state) {
    // The last frame stays shown; the clip no longer plays.
    ClipSampler sampler(GetGameObject());
    sampler.Add(*state.clip, state.clip->Length(), 1.0f);
    sampler.Write();
    // Cleared before the callback, so that `onFinished` can play this same clip again without
    // being undone here.
    state.enabled = false;
    if (onFinished) {
        try {
            onFinished(state.name);
        } catch (...) {
            Log::CurrentException("Animation finished " + state.name);
        }
    }
}

// Calls the events after `from` up to and including `to`; `includeStart` adds those exactly at
// `from`. Leaving the start out by default keeps consecutive frames from calling an event on their
// shared boundary twice. Time running backwards calls nothing.
void Animation::FireEvents(const AnimationState& state, float from, float to, bool includeStart) {
    const AnimationClip& clip = *state.clip;
    const float length = clip.Length();
    if (clip.Events().empty() || to < from)
        return;
    if (length <= 0.0f || state.wrapMode == WrapMode::Once || state.wrapMode == WrapMode::ClampForever) {
        for (const ClipEvent& event : clip.Events()) {
            if ((event.time > from || (includeStart && event.time == from)) && event.time <= to)
                CallEvent(event);
        }
        return;
    }
    // Pass by pass: a looping clip calls each event once a pass; a ping-pong one meets them in
    // reverse on its way back.
    const int first = static_cast<int>(std::floor(from / length));
    const int last = static_cast<int>(std::floor(to / length));
    for (int pass = first; pass <= last; ++pass) {
        const float start = float(pass) * length;
        const float a = std::max(from, start) - start;
        const float b = std::min(to, start + length) - start;
        const bool back = state.wrapMode == WrapMode::PingPong && pass % 2 == 1;
        // Only the first pass can start partway, at a point the previous call has already counted;
        // later passes are entered at their very start, which must be included.
        const bool openStart = !(includeStart && pass == first) && !(pass > first);
        for (const ClipEvent& event : clip.Events()) {
            const float at = back ? length - event.time : event.time;
            const bool afterStart = openStart ? at > a : at >= a;
            // The end of one pass is the start of the next: it is counted there.
            const bool beforeEnd = pass < last ? at < b : at <= b;
            if (afterStart && beforeEnd)
                CallEvent(event);
        }
    }
}

void Animation::CallEvent(const ClipEvent& event) {
    // Every component that has the method gets the call, not just the first. Each call is caught
    // separately, so one that throws is logged and the rest still run.
    for (Component* component : GetGameObject().GetComponents<Component>()) {
        const Value self(BorrowObject(component));
        const TypeInfo* type = nullptr;
        try {
            type = &Members::TypeOf(self);
        } catch (const Error&) {
            continue; // a class that is not reflected has no methods to call by name
        }
        if (type->FindMethods(event.method).empty())
            continue;
        try {
            if (event.argument.IsNone()) {
                Members::Invoke(self, event.method);
            } else {
                const Value argument[] = {event.argument};
                Members::Invoke(self, event.method, argument);
            }
        } catch (const std::exception& error) {
            Log::Exception(error, "Animation event " + event.method);
        }
    }
}

void Animation::Apply() {
    ClipSampler sampler(GetGameObject());
    for (const AnimationState& state : _states) {
        // A clip that has just begun to fade in has weight 0 and adds nothing yet.
        if (state.enabled && state.weight > 0.0f)
            sampler.Add(*state.clip, AnimationClip::WrapTime(state.time, state.clip->Length(), state.wrapMode),
                        state.weight);
    }
    sampler.Write();
}

} // namespace engine
