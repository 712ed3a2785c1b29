#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// One clip as an `Animation` plays it: where it is, how fast, and how much it counts while
/// fading.
struct AnimationState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    WrapMode wrapMode = WrapMode::Once;
    float time = 0.0f;
    float speed = 1.0f;
    float weight = 0.0f;
    bool enabled = false;
    float fadeTo = 1.0f;
    float fadeRate = 0.0f; // weight per second; 0 when not fading
};

/// Plays named clips on its object and the children the clips name: one at a time, or fading
/// from one into the next, with a queue of clips to play when the current one ends. Clip events
/// call methods on the object's components by name, once each time playback passes them. Time is
/// the game's scaled time.
class Animation : public Component {
public:
    /// Played when enabled, with `playAutomatically`.
    std::string defaultClip;
    bool playAutomatically = true;
    /// Called with a clip's name when it ends by itself.
    std::function<void(const std::string&)> onFinished;

    /// Adds a clip under its own name, or `name`; its wrap mode becomes the state's.
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name = {});
    AnimationState* GetState(std::string_view name);
    int ClipCount() const { return static_cast<int>(_states.size()); }
    /// The clip states in the order they were added; null past the end.
    AnimationState* StateAt(int index) {
        return index >= 0 && index < ClipCount() ? &_states[static_cast<std::size_t>(index)] : nullptr;
    }

    /// Plays a clip from its start, stopping the others; false when there is no such clip.
    bool Play(std::string_view name);
    bool Play() { return Play(defaultClip); }
    /// Fades this clip in and the others out over `fadeLength` seconds.
    bool CrossFade(std::string_view name, float fadeLength = kDefaultFade);
    /// Plays the clip once nothing else plays (at once when nothing does).
    bool PlayQueued(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    /// Shows the clip at `time` without playing it or calling its events.
    void Sample(std::string_view name, float time);

    static constexpr float kDefaultFade = 0.3f;

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    void Advance(AnimationState& state, float seconds);
    void FireEvents(const AnimationState& state, float from, float to, bool includeStart);
    void Apply();
    void Finish(AnimationState& state);
    void CallEvent(const ClipEvent& event);

    std::vector<AnimationState> _states;
    std::vector<std::string> _queue;
};

} // namespace engine
