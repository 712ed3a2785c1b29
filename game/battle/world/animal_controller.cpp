/*
 * Launches flocks of pooled birds in front of the current camera whenever a timer runs out. A
 * controller enters a shared list on creation and leaves it on destruction, so one call can switch
 * them together. The first frame checks the scene, instantiates the template bird and fills the
 * pool; until that has succeeded the per-frame step launches nothing. A launch then sets the time
 * of the next one.
 */
#include "game/battle/world/animal_controller.h"

#include "engine/assets/template_instantiator.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/battle/camera/camera_manager.h"
#include "game/battle/effects/quality_controller.h"
#include "game/battle/world/bird_animal.h"
#include "game/data/assets/loader.h"
#include "game/startup/generic_pool_manager.h"

#include <algorithm>

namespace Zarn {

namespace {

constexpr std::string_view kMainCameraTag = "MainCamera";
constexpr std::string_view kMainCameraName = "Main Camera";

// The list is built on first use, so it does not depend on the order of static initialisation. Its
// pointers do not own the controllers.
std::vector<AnimalController*>& Controllers() {
    static std::vector<AnimalController*> controllers;
    return controllers;
}

// A camera with the tag wins; the lookup by object name is only the fallback, and the result can
// be null.
engine::Camera* SceneMainCamera() {
    for (engine::Camera* camera : engine::Camera::AllCameras())
        if (camera->GetGameObject().CompareTag(kMainCameraTag))
            return camera;
    if (engine::Ref<engine::GameObject> named = engine::GameObject::Find(kMainCameraName))
        return named->GetComponent<engine::Camera>();
    return nullptr;
}

} // namespace

const std::vector<AnimalController*>& AnimalController::All() {
    return Controllers();
}

void AnimalController::SetAllEnabled(bool enabled) {
    for (AnimalController* controller : Controllers())
        controller->SetEnabled(enabled);
}

AnimalController::~AnimalController() {
    // Without this, a later SetAllEnabled would call through a pointer to a destroyed controller.
    std::erase(Controllers(), this);
}

void AnimalController::OnObjectCreated() {
    Controllers().push_back(this);
    // SetAllEnabled reaches only controllers already in the list, so a new one has to read the
    // current setting itself.
    SetEnabled(QualityController::EffectEnable());
}

void AnimalController::OnFirstFrame() {
    _needShowBird = engine::SceneManager::GetActiveScene().IsValid() &&
                    engine::SceneManager::GetActiveScene().GetName() == kBirdScene;
    if (!_needShowBird)
        return;
    const std::shared_ptr<engine::SceneTemplate> source = Loader::AnimalLoader(kBirdTemplate);
    if (!source) {
        _needShowBird = false;
        return;
    }
    // The pool copies this one; it waits out of the scene, inactive, under this controller.
    engine::GameObject& made = engine::TemplateInstantiator::Instantiate(*source, &GetTransform());
    made.SetActive(false);
    BirdAnimal* bird = made.GetComponent<BirdAnimal>();
    if (bird == nullptr) {
        _needShowBird = false;
        return;
    }
    GenericPoolManager<BirdAnimal>::Inst().Init(*bird, kPreparedBirds);
    _poolReady = true;
    // The first wait is shorter than the later ones: a first frame at 3 seconds puts the first
    // flock between 13 and 18 seconds.
    _nextShowBirdTime = engine::Time::GameTime() + engine::Random::Shared().Range(10.0f, 15.0f);
}

engine::Camera* AnimalController::Cam() {
    if (engine::Camera* kept = _camera.Get())
        return kept;
    engine::Camera* found = nullptr;
    if (CameraManager::Exist())
        found = CameraManager::Inst()->mainCamera();
    else
        found = SceneMainCamera();
    // Only a camera that was found is kept, so a failed lookup is tried again on the next call.
    if (found != nullptr)
        _camera = found;
    return found;
}

void AnimalController::OnFrame() {
    engine::Camera* camera = Cam();
    if (camera == nullptr || !camera->IsActiveAndEnabled() || !_needShowBird || !_poolReady)
        return;
    if (engine::Time::GameTime() > _nextShowBirdTime)
        ShowBird();
}

void AnimalController::ShowBird() {
    engine::Camera* camera = Cam();
    if (camera == nullptr)
        return;
    engine::Random& random = engine::Random::Shared();
    const int count = random.Range(5, 8);
    for (int i = 0; i < count; ++i) {
        engine::Vector3 at =
            camera->ViewportToWorldPoint({BirdHView.Random(), BirdVView.Random(), BirdDistance.Random()});
        // The drawn height replaces the projected one, so the viewport's vertical pick can only
        // affect x and z: a point projected to a height of 3 still ends up between 15 and 30.
        at.y = BirdHeightRange.Random();
        const engine::Quaternion rotation =
            engine::Quaternion::Euler(BirdAngle.Random(), random.Range(0.0f, 360.0f), 0.0f);
        if (BirdAnimal* bird = GenericPoolManager<BirdAnimal>::CreatePooled(at, rotation))
            bird->Play();
    }
    _nextShowBirdTime = engine::Time::GameTime() + BirdInterval.Random();
}

} // namespace Zarn
