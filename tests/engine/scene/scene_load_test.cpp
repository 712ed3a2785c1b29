/*
 * Checks loading, unloading and searching of scenes that are registered by name with a function
 * that builds their objects. Loads are tried one at a time, on top of each other and
 * asynchronously, and the tests watch which objects, scenes and events result. Destroyed objects
 * leave their names in a shared list. The last test covers searches by type, name and path, with
 * active and inactive objects.
 */
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_fixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Lives across tests, so SetUp empties it before each one.
std::vector<std::string> gEvents;

class Tracked : public Component {
protected:
    void OnObjectDestroyed() override { gEvents.push_back("destroyed " + GetName()); }
};

void RegisterScenes() {
    // The function builds the objects anew at each load. Canvas and TimeManager are roots, while
    // Panel and Button hang below Canvas, so a fresh Level1 has two roots.
    SceneManager::Register("Level1", [](Scene) {
        GameObject& canvas = GameObject::Create("Canvas");
        GameObject& panel = GameObject::Create("Panel", &canvas.GetTransform());
        GameObject::Create("Button", &panel.GetTransform()).AddComponent<Tracked>();
        GameObject::Create("TimeManager").AddComponent<Tracked>();
    });
    SceneManager::Register("Level2", [](Scene) { GameObject::Create("Hangar").AddComponent<Tracked>(); });
}

} // namespace

class SceneLoadTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        RegisterScenes();
        gEvents.clear();
    }
};

TEST_F(SceneLoadTest, SingleLoadReplacesScenesButKeepsMarkedObjects) {
    int loaded = 0, unloaded = 0;
    std::vector<std::string> unloadedNames;
    SceneManager::SceneLoaded() += [&](Scene, LoadSceneMode) { ++loaded; };
    SceneManager::SceneUnloaded() += [&](Scene scene) {
        ++unloaded;
        unloadedNames.push_back(scene.GetName());
    };
    Scene first = SceneManager::LoadScene("Level1");
    EXPECT_EQ(SceneManager::GetActiveScene(), first);
    EXPECT_EQ(first.GetName(), "Level1");
    EXPECT_EQ(first.RootCount(), 2u);
    Ref<GameObject> kept = GameObject::Find("TimeManager");
    // Takes the object out of its scene's roots at once, so the count drops from 2 to 1 before any
    // other scene is loaded.
    Object::DontDestroyOnLoad(kept.Get());
    EXPECT_EQ(first.RootCount(), 1u);
    // A load without a mode replaces what is loaded, and it has finished when the call returns, so
    // no frame is needed before the checks.
    SceneManager::LoadScene("Level2");
    EXPECT_FALSE(first.IsValid());
    EXPECT_TRUE(kept);
    EXPECT_TRUE(GameObject::Find("Hangar"));
    EXPECT_FALSE(GameObject::Find("Canvas/Panel/Button"));
    // Only Button reports its end. TimeManager carries the same component but was marked to be
    // kept.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"destroyed Button"}));
    EXPECT_EQ(loaded, 2);
    EXPECT_EQ(unloaded, 2); // the start-up scene and Level1
    EXPECT_EQ(unloadedNames.back(), "Level1") << "an unloaded scene keeps its name";
    EXPECT_EQ(first.GetName(), "Level1");
    // A name that was never registered throws.
    EXPECT_THROW(SceneManager::LoadScene("Nowhere"), ArgumentError);
}

TEST_F(SceneLoadTest, AdditiveAndAsyncLoadsAndUnloads) {
    Scene level2 = SceneManager::LoadScene("Level2");
    Scene level1 = SceneManager::LoadScene("Level1", LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::SceneCount(), 2u);
    // Adding a scene does not make it the active one; Level2 stays active.
    EXPECT_EQ(SceneManager::GetActiveScene(), level2);
    EXPECT_EQ(GameObject::Find("Button")->GetScene(), level1);
    EXPECT_TRUE(SceneManager::UnloadScene(level1));
    EXPECT_FALSE(GameObject::Find("Button"));

    auto operation = SceneManager::LoadSceneAsync("Level1");
    // Holds the operation back at its last step, so the state just before the switch can be looked
    // at.
    operation->AllowSceneActivation = false;
    int completed = 0;
    // Adds 1 only if the operation already calls itself done when the event fires. A final count
    // of 1 therefore shows both that it fired once and that it did not fire early.
    operation->Completed += [&](AsyncOperation& done) { completed += done.IsDone() ? 1 : 0; };
    EXPECT_FALSE(operation->IsDone());
    Frame();
    // While activation is held, progress stops at 0.9 and the old scene stays valid.
    EXPECT_FLOAT_EQ(operation->Progress(), 0.9f);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_TRUE(level2.IsValid());
    operation->AllowSceneActivation = true;
    // With the hold lifted, one frame finishes the load, and since no mode was given it replaces
    // Level2.
    Frame();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(level2.IsValid());
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Level1");
}

TEST_F(SceneLoadTest, FindsByTypeNameAndPath) {
    SceneManager::LoadScene("Level1");
    Ref<GameObject> button = GameObject::Find("Canvas/Panel/Button");
    ASSERT_TRUE(button);
    EXPECT_EQ(button, GameObject::Find("Button"));
    EXPECT_EQ(button, GameObject::Find("/Canvas/Panel/Button"));
    // A path may begin at any level of the tree. A leading slash ties it to a root, which is why
    // "/Panel/Button" finds nothing: Panel is a child of Canvas.
    EXPECT_EQ(button, GameObject::Find("Panel/Button"));
    EXPECT_FALSE(GameObject::Find("/Panel/Button"));
    Transform& canvas = GameObject::Find("Canvas")->GetTransform();
    // Searching from a transform starts below it, so the path leaves out "Canvas" itself.
    EXPECT_EQ(canvas.Find("Panel/Button"), &button->GetTransform());
    EXPECT_EQ(button->GetTransform().GetPath(), "Canvas/Panel/Button");
    EXPECT_EQ(Object::FindObjectOfType<Tracked>()->GetName(), "Button");
    EXPECT_EQ(Object::FindObjectsOfType<Tracked>().size(), 2u);
    // Inactive objects are found by path from a transform, but not by the global searches.
    GameObject::Find("Panel")->SetActive(false);
    // Button's own flag was not touched. It drops out of the global search because its parent is
    // inactive.
    EXPECT_FALSE(GameObject::Find("Canvas/Panel/Button"));
    EXPECT_EQ(Object::FindObjectOfType<Tracked>()->GetName(), "TimeManager");
    // Passing true takes in the inactive Button as well, which makes two again.
    EXPECT_EQ(Object::FindObjectsOfType<Tracked>(true).size(), 2u);
    EXPECT_NE(canvas.Find("Panel/Button"), nullptr);
}
