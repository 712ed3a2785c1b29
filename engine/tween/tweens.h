#pragma once

#include "engine/math/vector.h"
#include "engine/tween/sequence.h"
#include "engine/tween/shape_tween.h"
#include "engine/tween/value_tween.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Object;
class Random;
class Transform;

/// How a rotation tween of Euler angles goes round: the shortest way, or through every degree
/// between the two sets of angles (a turn of 720 spins twice).
enum class RotateMode : std::uint8_t { Shortest, Full };

/// Making tweens, and reaching the running ones by target or id. Every tween made here runs from
/// the frame loop's tween stage (after routines, before late-frame hooks) until it completes or is
/// killed. Transform tweens are tied to their transform.
class Tweens {
public:
    /// Starts running a tween made by hand (every maker below does this itself).
    template <typename T>
    static std::shared_ptr<T> Run(std::shared_ptr<T> tween) {
        Add(tween);
        return tween;
    }

    /// A tween of any value through a getter and a setter.
    template <typename T>
    static std::shared_ptr<ValueTween<T>> To(typename ValueTween<T>::Getter getter,
                                             typename ValueTween<T>::Setter setter, T end, float duration) {
        return Run(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
    }
    /// A value of its own from `from` to `to`, handed to `onValue` at every step.
    static std::shared_ptr<ValueTween<float>> Between(float from, float to, float duration,
                                                      std::function<void(float)> onValue);
    static std::shared_ptr<ValueTween<Vector3>> Between(Vector3 from, Vector3 to, float duration,
                                                        std::function<void(Vector3)> onValue);

    static std::shared_ptr<ValueTween<Vector3>> Move(Transform& transform, Vector3 end, float duration);
    static std::shared_ptr<ValueTween<Vector3>> LocalMove(Transform& transform, Vector3 end, float duration);
    /// Euler angles, in degrees, in world or local space.
    static std::shared_ptr<ValueTween<Vector3>> Rotate(Transform& transform, Vector3 end, float duration,
                                                       RotateMode mode = RotateMode::Shortest);
    static std::shared_ptr<ValueTween<Vector3>> LocalRotate(Transform& transform, Vector3 end, float duration,
                                                            RotateMode mode = RotateMode::Shortest);
    static std::shared_ptr<ValueTween<Vector3>> Scale(Transform& transform, Vector3 end, float duration);

    /// Random offsets of the local position (or local Euler angles, or scale) of up to `strength`
    /// on each axis, `vibrato` of them a second, each turned from the opposite of the last by up to
    /// `randomness` degrees; with `fadeOut` they die away. It ends where it began.
    static std::shared_ptr<ShapeTween> ShakePosition(Transform& transform, float duration, Vector3 strength,
                                                     int vibrato = kDefaultVibrato, float randomness = 90.0f,
                                                     bool fadeOut = true);
    static std::shared_ptr<ShapeTween> ShakeRotation(Transform& transform, float duration, Vector3 strength,
                                                     int vibrato = kDefaultVibrato, float randomness = 90.0f,
                                                     bool fadeOut = true);
    static std::shared_ptr<ShapeTween> ShakeScale(Transform& transform, float duration, Vector3 strength,
                                                  int vibrato = kDefaultVibrato, float randomness = 90.0f,
                                                  bool fadeOut = true);
    /// A blow of `punch` that springs back and forth around the start, `vibrato` swings a second;
    /// `elasticity` (0 ... 1) is how far each swing goes past the start.
    static std::shared_ptr<ShapeTween> PunchPosition(Transform& transform, Vector3 punch, float duration,
                                                     int vibrato = kDefaultVibrato, float elasticity = 1.0f);
    static std::shared_ptr<ShapeTween> PunchRotation(Transform& transform, Vector3 punch, float duration,
                                                     int vibrato = kDefaultVibrato, float elasticity = 1.0f);
    static std::shared_ptr<ShapeTween> PunchScale(Transform& transform, Vector3 punch, float duration,
                                                  int vibrato = kDefaultVibrato, float elasticity = 1.0f);
    /// Moves the world position to `end` in `jumps` hops of height `power`.
    static std::shared_ptr<ShapeTween> Jump(Transform& transform, Vector3 end, float power, int jumps, float duration);
    static std::shared_ptr<ShapeTween> LocalJump(Transform& transform, Vector3 end, float power, int jumps,
                                                 float duration);

    static std::shared_ptr<Sequence> NewSequence();

    /// The running tweens whose target is `target`, or a component of it when it is an object.
    static std::vector<std::shared_ptr<Tween>> Of(const Object& target);
    /// Each returns how many tweens it reached.
    static int Kill(const Object& target, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    static int Pause(const Object& target);
    static int Play(const Object& target);
    static int Complete(const Object& target);
    static int Restart(std::string_view id, bool includeDelay = true);
    static int Pause(std::string_view id);
    static int KillAll(bool complete = false);
    /// Kills every tween without callbacks and forgets all that the library holds; it stays ready
    /// for new tweens. What logging out relies on.
    static void Clear();
    static int ActiveCount();
    static int PlayingCount();

    /// Where shakes draw from; the shared source when none is set.
    static void SetRandom(Random* random);

    static constexpr int kDefaultVibrato = 10;

private:
    static void Add(const std::shared_ptr<Tween>& tween);
};

} // namespace engine
