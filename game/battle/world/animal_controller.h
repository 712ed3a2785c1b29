#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/data/threshold.h"

#include <vector>

namespace engine {
class Camera;
}

namespace Zarn {

/// Launches small flocks of birds across the hangar's view at random intervals. The birds come
/// from a pool made from the bird template when the scene's first frame runs; only the hangar
/// scene shows them, and the graphics options' effects setting switches every controller on or
/// off.
class AnimalController : public engine::Component {
public:
    static constexpr const char* kBirdTemplate = "鸟";
    static constexpr const char* kBirdScene = "Level2_3D";
    static constexpr int kPreparedBirds = 8;

    Threshold BirdHView{0.1f, 0.9f};
    Threshold BirdVView{0.4f, 1.0f};
    Threshold BirdDistance{15.0f, 30.0f};
    Threshold BirdHeightRange{15.0f, 30.0f};
    Threshold BirdAngle{-20.0f, 2.0f};
    Threshold BirdInterval{20.0f, 30.0f};

    /// The camera the flocks are placed in front of: the kept one while it lives, else the
    /// battle camera manager's main camera, else the scene's main camera.
    engine::Camera* Cam();
    /// Launches one flock of 5 to 7 birds in front of the camera.
    void ShowBird();
    double NextShowBirdTime() const { return _nextShowBirdTime; }

    /// Every controller of the loaded scenes.
    static const std::vector<AnimalController*>& All();
    static void SetAllEnabled(bool enabled);

    ~AnimalController() override;

protected:
    void OnObjectCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Ref<engine::Camera> _camera;
    double _nextShowBirdTime = 0.0;
    bool _needShowBird = true;
    bool _poolReady = false;
};

} // namespace Zarn
