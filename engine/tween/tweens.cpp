/*
 * Makes tweens for values and transforms, and finds running ones by target or id. Plain moves,
 * turns and scales go through OnTransform; shakes and punches work out a list of offsets up front
 * and hand it to Offsets; jumps go through Hops. These three helpers tie the tween to its
 * transform and have it added to TweenManager. The calls that pause, play, complete or restart
 * share ForEach, which walks the manager's list and so reaches a sequence but not the tweens
 * inside it.
 */
#include "engine/tween/tweens.h"

#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_manager.h"

#include <cmath>

namespace engine {
namespace {

using Points = std::vector<Vector3>;

// The value along straight lines through `points`, spread evenly over progress 0 ... 1.
Vector3 AlongPoints(const Points& points, float progress) {
    // Has to come first: size() - 1 is unsigned and would wrap round for an empty list.
    if (points.empty())
        return Vector3::Zero();
    // With 5 points, progress 0.6 gives 2.4, which is 0.4 of the way from points[2] to points[3].
    // Progress 1 gives index 4, which has no next point, so the last one is returned. The clamp
    // holds an overshooting ease at the ends of the path.
    const float scaled = std::clamp(progress, 0.0f, 1.0f) * float(points.size() - 1);
    const auto index = std::min(static_cast<std::size_t>(scaled), points.size() - 1);
    if (index + 1 >= points.size())
        return points.back();
    return Vector3::LerpUnclamped(points[index], points[index + 1], scaled - float(index));
}

// Swings for the whole duration: 10 a second over 0.5 seconds give 5. Very short or zero durations
// still get 2, which also keeps the divisions by the count in the callers valid.
int SwingCount(int vibrato, float duration) {
    return std::max(2, static_cast<int>(std::round(float(vibrato) * duration)));
}

// Offsets from the start: each turned from the opposite of the last by up to `randomness`
// degrees, at most `strength` on each axis, dying away with `fadeOut`, and back to zero at the end.
Points ShakePoints(Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut) {
    // The points are drawn when the tween is made, so a source set later does not change it, and
    // its loops and restarts replay the same path. With a seeded source, the order of the draws
    // below decides the shake.
    Random& random = TweenManager::Get().random ? *TweenManager::Get().random : Random::Shared();
    const int count = SwingCount(vibrato, duration);
    Points points{Vector3::Zero()};
    Vector3 direction = random.OnUnitSphere();
    for (int i = 0; i < count; ++i) {
        // For 5 swings the factors are 1, 0.8, 0.6, 0.4 and 0.2; the closing zero point is added
        // after the loop.
        const float fade = fadeOut ? 1.0f - float(i) / float(count) : 1.0f;
        const Vector3 axis = random.OnUnitSphere();
        const Quaternion turn = Quaternion::AngleAxis(random.Range(-randomness, randomness), axis);
        direction = (turn * -direction).Normalized();
        // Each axis keeps within its own amount whatever the direction.
        const Vector3 offset = Vector3::Scale(direction, strength) * fade;
        // The bounds use the absolute value because std::clamp needs its low bound not above its
        // high one, which a negative strength would break.
        points.push_back({std::clamp(offset.x, -std::abs(strength.x), std::abs(strength.x)),
                          std::clamp(offset.y, -std::abs(strength.y), std::abs(strength.y)),
                          std::clamp(offset.z, -std::abs(strength.z), std::abs(strength.z))});
    }
    points.push_back(Vector3::Zero());
    return points;
}

// Starts at zero, jumps to the full punch, then alternates sides while shrinking. For a punch of 1
// with 4 swings and elasticity 0.5 the points are 0, 1, -0.375, 0.5, -0.125, 0. With elasticity 0
// the odd swings come back to the start without passing it.
Points PunchPoints(Vector3 punch, float duration, int vibrato, float elasticity) {
    const int count = SwingCount(vibrato, duration);
    Points points{Vector3::Zero(), punch};
    for (int i = 1; i < count; ++i) {
        const float fade = 1.0f - float(i) / float(count);
        const float sign = i % 2 == 1 ? -Mathf::Clamp01(elasticity) : 1.0f;
        points.push_back(punch * (fade * sign));
    }
    points.push_back(Vector3::Zero());
    return points;
}

// A getter and setter pair for one property of a transform, so that Offsets and Hops work alike on
// position, angles and scale. The pairs made below capture the transform by reference and must not
// be called after it is gone, which is why the tweens using them are tied to it.
struct Channel {
    ShapeTween::Getter get;
    ShapeTween::Setter set;
};

Channel LocalPosition(Transform& t) {
    return {[&t] { return t.GetLocalPosition(); }, [&t](const Vector3& v) { t.SetLocalPosition(v); }};
}

Channel LocalEuler(Transform& t) {
    return {[&t] { return t.GetLocalEulerAngles(); }, [&t](const Vector3& v) { t.SetLocalEulerAngles(v); }};
}

Channel LocalScale(Transform& t) {
    return {[&t] { return t.GetLocalScale(); }, [&t](const Vector3& v) { t.SetLocalScale(v); }};
}

std::shared_ptr<ShapeTween> Offsets(Transform& transform, Channel channel, Points points, float duration) {
    // The list is moved into the closure, which then owns it. As the shake and punch lists begin
    // and end with zero, the value leaves from start and comes back to it.
    auto shape = [points = std::move(points)](Vector3 start, float p) { return start + AlongPoints(points, p); };
    auto tween = std::make_shared<ShapeTween>(std::move(channel.get), std::move(channel.set), shape, duration);
    tween->SetTarget(transform);
    return Tweens::Run(tween);
}

template <typename T>
std::shared_ptr<ValueTween<T>> OnTransform(Transform& transform, std::function<T()> get,
                                           std::function<void(const T&)> set, T end, float duration) {
    auto tween = Tweens::To<T>(std::move(get), std::move(set), end, duration);
    // The tween is already in the manager's list by now, but it is first stepped on a later frame,
    // so settings chained after creation still count from its beginning.
    tween->SetTarget(transform);
    return tween;
}

// Rewrites the end angles once the start is known, axis by axis. From 350 to 10 the difference is
// 20, so the end becomes 370 and the turn goes 20 degrees forward instead of 340 back. Full mode
// returns an empty function and leaves the angles as given.
ValueTween<Vector3>::Prepare ShortestWay(RotateMode mode) {
    if (mode == RotateMode::Full)
        return nullptr;
    return [](Vector3& start, Vector3& end) {
        end = start + Vector3{Mathf::DeltaAngle(start.x, end.x), Mathf::DeltaAngle(start.y, end.y),
                              Mathf::DeltaAngle(start.z, end.z)};
    };
}

std::shared_ptr<ShapeTween> Hops(Transform& transform, Channel channel, Vector3 end, float power, int jumps,
                                 float duration) {
    const int hops = std::max(1, jumps);
    auto shape = [end, power, hops](Vector3 start, float p) {
        // Lands exactly on end: in floats the sine of a multiple of pi is not quite zero. It also
        // holds the value there when an ease overshoots past 1.
        if (p >= 1.0f)
            return end;
        Vector3 at = Vector3::LerpUnclamped(start, end, p);
        // Each hop is one half wave of the sine, made positive by abs. With 2 hops and power 3, p
        // = 0.25 is 3 above the straight line and p = 0.5 is back on it.
        at.y += power * std::abs(std::sin(p * float(hops) * Mathf::kPi));
        return at;
    };
    auto tween = std::make_shared<ShapeTween>(std::move(channel.get), std::move(channel.set), shape, duration);
    tween->SetTarget(transform);
    return Tweens::Run(tween);
}

} // namespace

void Tweens::Add(const std::shared_ptr<Tween>& tween) {
    TweenManager::Get().Add(tween);
}

std::shared_ptr<ValueTween<float>> Tweens::Between(float from, float to, float duration,
                                                   std::function<void(float)> onValue) {
    auto tween = To<float>(nullptr, [onValue = std::move(onValue)](const float& v) { onValue(v); }, to, duration);
    // There is no getter to read a start from, so the start has to be given here.
    tween->From(from);
    return tween;
}

std::shared_ptr<ValueTween<Vector3>> Tweens::Between(Vector3 from, Vector3 to, float duration,
                                                     std::function<void(Vector3)> onValue) {
    auto tween = To<Vector3>(nullptr, [onValue = std::move(onValue)](const Vector3& v) { onValue(v); }, to, duration);
    tween->From(from);
    return tween;
}

std::shared_ptr<ValueTween<Vector3>> Tweens::Move(Transform& t, Vector3 end, float duration) {
    return OnTransform<Vector3>(
        t, [&t] { return t.GetPosition(); }, [&t](const Vector3& v) { t.SetPosition(v); }, end, duration);
}

std::shared_ptr<ValueTween<Vector3>> Tweens::LocalMove(Transform& t, Vector3 end, float duration) {
    Channel c = LocalPosition(t);
    return OnTransform<Vector3>(t, c.get, c.set, end, duration);
}

std::shared_ptr<ValueTween<Vector3>> Tweens::Rotate(Transform& t, Vector3 end, float duration, RotateMode mode) {
    auto tween = OnTransform<Vector3>(
        t, [&t] { return t.GetEulerAngles(); }, [&t](const Vector3& v) { t.SetEulerAngles(v); }, end, duration);
    tween->SetPrepare(ShortestWay(mode));
    return tween;
}

std::shared_ptr<ValueTween<Vector3>> Tweens::LocalRotate(Transform& t, Vector3 end, float duration, RotateMode mode) {
    Channel c = LocalEuler(t);
    auto tween = OnTransform<Vector3>(t, c.get, c.set, end, duration);
    tween->SetPrepare(ShortestWay(mode));
    return tween;
}

std::shared_ptr<ValueTween<Vector3>> Tweens::Scale(Transform& t, Vector3 end, float duration) {
    Channel c = LocalScale(t);
    return OnTransform<Vector3>(t, c.get, c.set, end, duration);
}

std::shared_ptr<ShapeTween> Tweens::ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato,
                                                  float randomness, bool fadeOut) {
    // The duration is used twice: for the number of swings in the list and for the time over which
    // the list is played.
    return Offsets(t, LocalPosition(t), ShakePoints(strength, duration, vibrato, randomness, fadeOut), duration);
}

std::shared_ptr<ShapeTween> Tweens::ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato,
                                                  float randomness, bool fadeOut) {
    return Offsets(t, LocalEuler(t), ShakePoints(strength, duration, vibrato, randomness, fadeOut), duration);
}

std::shared_ptr<ShapeTween> Tweens::ShakeScale(Transform& t, float duration, Vector3 strength, int vibrato,
                                               float randomness, bool fadeOut) {
    return Offsets(t, LocalScale(t), ShakePoints(strength, duration, vibrato, randomness, fadeOut), duration);
}

std::shared_ptr<ShapeTween> Tweens::PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato,
                                                  float elasticity) {
    return Offsets(t, LocalPosition(t), PunchPoints(punch, duration, vibrato, elasticity), duration);
}

std::shared_ptr<ShapeTween> Tweens::PunchRotation(Transform& t, Vector3 punch, float duration, int vibrato,
                                                  float elasticity) {
    return Offsets(t, LocalEuler(t), PunchPoints(punch, duration, vibrato, elasticity), duration);
}

std::shared_ptr<ShapeTween> Tweens::PunchScale(Transform& t, Vector3 punch, float duration, int vibrato,
                                               float elasticity) {
    return Offsets(t, LocalScale(t), PunchPoints(punch, duration, vibrato, elasticity), duration);
}

std::shared_ptr<ShapeTween> Tweens::Jump(Transform& t, Vector3 end, float power, int jumps, float duration) {
    Channel world{[&t] { return t.GetPosition(); }, [&t](const Vector3& v) { t.SetPosition(v); }};
    return Hops(t, std::move(world), end, power, jumps, duration);
}

std::shared_ptr<ShapeTween> Tweens::LocalJump(Transform& t, Vector3 end, float power, int jumps, float duration) {
    return Hops(t, LocalPosition(t), end, power, jumps, duration);
}

// The sequence itself is run by the manager; tweens put into it are dropped from the manager's
// list and are no longer stepped there.
std::shared_ptr<Sequence> Tweens::NewSequence() {
    return Run(std::make_shared<Sequence>());
}

namespace {

// Matches a tween tied to the target itself, or to a live component of it, so a game object also
// finds the tweens of its transform. It does not work the other way: asking for a component does
// not find tweens tied to its game object.
bool Aims(const Tween& tween, const Object& target) {
    if (tween.TargetId() == target.Id())
        return true;
    const auto* component = dynamic_cast<const Component*>(ObjectTable::Resolve(tween.TargetId()));
    return component != nullptr && Object::IsLive(component) && &component->GetGameObject() == &target;
}

template <typename Match, typename Act>
int ForEach(Match match, Act act) {
    int count = 0;
    // A snapshot: acting may kill tweens or make new ones.
    const std::vector<std::shared_ptr<Tween>> tweens = TweenManager::Get().Running();
    for (const auto& tween : tweens) {
        // Checked again for each tween, as acting on an earlier one may have run callbacks that
        // killed this one. The count is of tweens matched, whether or not the action changed them.
        if (tween->IsActive() && match(*tween)) {
            act(*tween);
            ++count;
        }
    }
    return count;
}

} // namespace

std::vector<std::shared_ptr<Tween>> Tweens::Of(const Object& target) {
    std::vector<std::shared_ptr<Tween>> found;
    ForEach([&](const Tween& t) { return Aims(t, target); }, [&](Tween& t) { found.push_back(t.shared_from_this()); });
    return found;
}

int Tweens::Kill(const Object& target, bool complete) {
    return ForEach([&](const Tween& t) { return Aims(t, target); }, [&](Tween& t) { t.Kill(complete); });
}

int Tweens::Kill(std::string_view id, bool complete) {
    return ForEach([&](const Tween& t) { return t.Id() == id; }, [&](Tween& t) { t.Kill(complete); });
}

int Tweens::Pause(const Object& target) {
    return ForEach([&](const Tween& t) { return Aims(t, target); }, [](Tween& t) { t.Pause(); });
}

int Tweens::Play(const Object& target) {
    return ForEach([&](const Tween& t) { return Aims(t, target); }, [](Tween& t) { t.Play(); });
}

int Tweens::Complete(const Object& target) {
    return ForEach([&](const Tween& t) { return Aims(t, target); }, [](Tween& t) { t.Complete(); });
}

int Tweens::Restart(std::string_view id, bool includeDelay) {
    return ForEach([&](const Tween& t) { return t.Id() == id; }, [&](Tween& t) { t.Restart(includeDelay); });
}

int Tweens::Pause(std::string_view id) {
    return ForEach([&](const Tween& t) { return t.Id() == id; }, [](Tween& t) { t.Pause(); });
}

// Goes through Tween::Kill, unlike Clear, which kills quietly. Tweens made by callbacks meanwhile
// are not in the snapshot and live on.
int Tweens::KillAll(bool complete) {
    return ForEach([](const Tween&) { return true; }, [&](Tween& t) { t.Kill(complete); });
}

void Tweens::Clear() {
    TweenManager::Get().Clear();
}

// Counts paused tweens and finished ones that are kept, as these stay in the list until killed;
// PlayingCount leaves paused ones out.
int Tweens::ActiveCount() {
    return static_cast<int>(TweenManager::Get().Running().size());
}

int Tweens::PlayingCount() {
    return ForEach([](const Tween& t) { return t.IsPlaying(); }, [](Tween&) {});
}

// The pointer is stored without ownership and Clear does not reset it, so the source has to live
// until another one, or null, is set.
void Tweens::SetRandom(Random* random) {
    TweenManager::Get().random = random;
}

} // namespace engine
