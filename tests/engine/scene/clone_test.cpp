/*
 * Clones a small plane hierarchy through Instantiate and checks what the copy shares with its
 * original and what it gets of its own. References and a delegate bound to objects inside the
 * hierarchy must point at the copies, while a reference to an outside object stays as it was. A
 * second case checks that the clone of an inactive object is inactive too and holds back its
 * creation hook until it is activated.
 */
#include "engine/base/delegate.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"

using namespace engine;

namespace {

class Wing : public Component {
public:
    int damage = 0;
    void Hit() { ++damage; }
};

class Plane : public Component {
public:
    Ref<Wing> wing;         // inside the hierarchy: follows the clone
    Ref<GameObject> target; // outside it: kept
    Ref<Transform> self;
    Delegate<void()> onHit;
    int speed = 0;
    int created = 0;

protected:
    void OnObjectCreated() override { ++created; }
};

} // namespace

class CloneTest : public SceneTest {};

TEST_F(CloneTest, CopiesTheHierarchyAndRemapsReferencesInsideIt) {
    GameObject& target = GameObject::Create("Target");
    GameObject& original = GameObject::Create("Plane");
    original.GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    GameObject& wingObject = GameObject::Create("Wing", &original.GetTransform());
    wingObject.SetLayer(4);
    auto& wing = wingObject.AddComponent<Wing>();
    auto& plane = original.AddComponent<Plane>();
    plane.wing = &wing;
    plane.target = &target;
    plane.self = &original.GetTransform();
    // Bound to the original's wing. The two damage counts checked further down show which wing the
    // copied delegate really hits.
    plane.onHit = Delegate<void()>(&wing, &Wing::Hit);
    plane.speed = 250;

    // Given a component, this clones its whole object and returns the matching component of the
    // copy, so the clone is reached from there.
    Plane& copy = Object::Instantiate(plane);
    GameObject& clone = copy.GetGameObject();
    EXPECT_NE(&clone, &original);
    EXPECT_EQ(clone.GetName(), "Plane");
    EXPECT_EQ(clone.GetTransform().GetLocalPosition(), (Vector3{1.0f, 2.0f, 3.0f}));
    ASSERT_EQ(clone.GetTransform().ChildCount(), 1u);
    GameObject& cloneWing = clone.GetTransform().GetChild(0).GetGameObject();
    EXPECT_EQ(cloneWing.GetLayer(), 4);
    EXPECT_EQ(copy.speed, 250);
    EXPECT_EQ(copy.created, 2); // copied from the original, then its own creation hook
    EXPECT_EQ(copy.wing.Get(), cloneWing.GetComponent<Wing>());
    EXPECT_EQ(copy.target.Get(), &target);
    EXPECT_EQ(copy.self.Get(), &clone.GetTransform());
    copy.onHit();
    EXPECT_EQ(cloneWing.GetComponent<Wing>()->damage, 1);
    EXPECT_EQ(wing.damage, 0);
    // A plain copy outside a clone keeps naming the same objects.
    Ref<Wing> again = plane.wing;
    EXPECT_EQ(again.Get(), &wing);
}

TEST_F(CloneTest, InactiveOriginalGivesAnInactiveClone) {
    GameObject& original = GameObject::Create("Hidden");
    original.SetActive(false);
    // The object is already inactive, so the hook does not run here and the clone copies a count
    // of 0.
    original.AddComponent<Plane>();
    GameObject& clone = Object::Instantiate(original);
    EXPECT_FALSE(clone.IsActiveSelf());
    EXPECT_EQ(clone.GetComponent<Plane>()->created, 0);
    clone.SetActive(true);
    EXPECT_EQ(clone.GetComponent<Plane>()->created, 1);
}
