/*
 * Checks that components follow their game object into the physics world and the audio device. A
 * test moves or toggles the object and runs Frame, which hands the new transform on; for
 * colliders, StepContacts then turns the poses into listener calls.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/scene_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

// Sits on an object beside its collider and records the calls made to that object. Only an enter
// updates the name, so it still tells the last one entered after an exit.
class ContactCounter : public Component, public ContactListener {
public:
    int enters = 0;
    int exits = 0;
    std::string last;
    void OnTriggerEnter(SceneCollider& other) override {
        ++enters;
        last = other.GetName();
    }
    void OnTriggerExit(SceneCollider&) override { ++exits; }
};

using SceneColliderTest = SceneTest;

TEST_F(SceneColliderTest, TriggersCallTheListenersOfBothObjects) {
    GameObject& wall = GameObject::Create("Wall");
    wall.GetTransform().SetPosition({0, 0, 15});
    wall.AddComponent<BoxCollider>().SetSize({20, 20, 0.1f});
    auto& wallCounter = wall.AddComponent<ContactCounter>();

    GameObject& bullet = GameObject::Create("Bullet");
    auto& hitBox = bullet.AddComponent<BoxCollider>();
    hitBox.SetTrigger(true);
    auto& bulletCounter = bullet.AddComponent<ContactCounter>();
    // The first frame and step settle the starting poses, so that the jump below is swept from z =
    // 0.
    Frame();
    SceneCollider::StepContacts();

    bullet.GetTransform().SetPosition({0, 0, 30}); // across the wall within one frame
    Frame();
    SceneCollider::StepContacts();
    // The wall is solid and only the bullet is a trigger, yet both sides are told, each with the
    // other's name.
    EXPECT_EQ(wallCounter.enters, 1);
    EXPECT_EQ(wallCounter.last, "Bullet");
    EXPECT_EQ(bulletCounter.enters, 1);
    EXPECT_EQ(bulletCounter.last, "Wall");
    // The bullet has not moved: it rests at 30, clear of the wall, so this step ends the contact.
    Frame();
    SceneCollider::StepContacts();
    EXPECT_EQ(bulletCounter.exits, 1);

    // Queries find the component through its collider; a disabled one is gone.
    RaycastHit hit;
    ASSERT_TRUE(PhysicsWorld::Main().Raycast({0, 0, 0}, {0, 0, 1}, &hit, 100.0f));
    EXPECT_EQ(SceneCollider::Of(hit.collider), wall.GetComponent<BoxCollider>());
    wall.SetActive(false);
    // The bullet at 30 still lies on the ray. Ignoring triggers leaves it out, so a hit could only
    // come from the disabled wall.
    EXPECT_FALSE(PhysicsWorld::Main().Raycast({0, 0, 0}, {0, 0, 1}, &hit, 100.0f, Layers::kDefaultRaycastLayers,
                                              QueryTriggerInteraction::Ignore));
}

TEST_F(SceneColliderTest, AnAudioSourceSoundsFromItsObject) {
    AudioDevice::Main().Open(AudioOutput::Silent);
    GameObject& plane = GameObject::Create("Plane");
    plane.GetTransform().SetPosition({5, 0, 0});
    auto& engineSound = plane.AddComponent<AudioSource>();
    engineSound.clip = AudioClip::FromSamples("engine", std::vector<std::int16_t>(100), 1, 100);
    engineSound.loop = true;
    // The object was already active when the clip was assigned, so it is switched off and on to
    // get the start that enabling brings.
    plane.SetActive(false);
    plane.SetActive(true); // starts on enabling
    EXPECT_TRUE(engineSound.IsPlaying());
    plane.GetTransform().SetPosition({9, 0, 0});
    // The source takes over the transform's position during the frame, not when it is set.
    Frame();
    EXPECT_EQ(engineSound.position, (Vector3{9, 0, 0}));
    plane.SetActive(false);
    EXPECT_FALSE(engineSound.IsPlaying());
    AudioDevice::Main().Close();
}

} // namespace
} // namespace engine
