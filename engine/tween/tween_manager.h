#pragma once

#include <memory>
#include <vector>

namespace engine {

class Engine;
class Random;
class Tween;

/// The running tweens, stepped once a frame from the engine's tween stage. It joins the frame
/// loop of whichever engine runs when a tween is first added, and forgets everything when that
/// engine quits, so no tween outlives the objects its setters reach.
class TweenManager {
public:
    static TweenManager& Get();

    void Add(std::shared_ptr<Tween> tween);
    /// Advances every tween that runs on its own: `scaled` seconds of game time, `unscaled` of
    /// real time.
    void Step(float scaled, float unscaled);
    /// The tweens that run on their own (not those inside sequences), killed ones dropped.
    const std::vector<std::shared_ptr<Tween>>& Running();
    void Clear();

    Random* random = nullptr;

private:
    void JoinFrameLoop();

    std::vector<std::shared_ptr<Tween>> _tweens;
    std::vector<std::shared_ptr<Tween>> _stepping;
    Engine* _engine = nullptr;
    int _stage = 0;
};

} // namespace engine
