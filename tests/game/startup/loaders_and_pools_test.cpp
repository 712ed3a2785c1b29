/*
 * Checks a texture size table, two kinds of object pool and a component that copies a template,
 * the last three against live objects in a scene. The pool tests follow the balance of active and
 * waiting instances as these are spawned, given back and destroyed. The generic pool is reached
 * through one shared instance that keeps its state between calls, so the order of the steps in its
 * test matters.
 */
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/transform.h"
#include "game/data/assets/texture_original_size_data.h"
#include "game/startup/generic_pool_manager.h"
#include "game/startup/object_pool.h"
#include "game/startup/template_loader.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

using LoadersAndPoolsTest = SceneTest;

TEST(TextureOriginalSizeDataTest, SizesComeFromTheTableAndUnknownNamesAreZero) {
    // Hangar has both numbers, while Bad has just one and therefore reads as zero, the same answer
    // as for a name that is absent.
    const auto table = TextureOriginalSizeData::FromJson(R"({"Data": {"Hangar": [2048, 1024], "Bad": [1]}})");
    EXPECT_EQ(table.GetSize("Hangar"), (engine::Vector2{2048, 1024}));
    EXPECT_EQ(table.GetSize("Bad"), engine::Vector2{});
    EXPECT_EQ(table.GetSize("Missing"), engine::Vector2{});
    EXPECT_TRUE(TextureOriginalSizeData::FromJson("not json").Data.empty());
}

TEST_F(LoadersAndPoolsTest, APoolReusesWhatWaitsAndCountsEachInstanceOnce) {
    engine::GameObject& bullet = engine::GameObject::Create("Bullet");
    // The third argument is the number of copies made in advance: 3 are counted and waiting before
    // the first spawn.
    ObjectPool pool(bullet, 4, 3, false);
    EXPECT_EQ(pool.GetCount(), 3);
    EXPECT_EQ(pool.GetActiveCount(), 0);
    EXPECT_EQ(pool.GetAvailabledCount(), 3);

    engine::GameObject* first = pool.Spawn({1, 2, 3}, engine::Quaternion::Identity());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsActiveSelf());
    EXPECT_EQ(pool.GetCount(), 3); // taken from the waiting ones
    EXPECT_TRUE(pool.Unspawn(*first));
    // The bullet is waiting again, so giving it back twice is refused; otherwise it could wait
    // twice and be handed to two users.
    EXPECT_FALSE(pool.Unspawn(*first));
    EXPECT_EQ(pool.GetActiveCount(), 0);

    // Three spawns use up the 3 waiting copies and the fourth has to make another, so the count
    // goes from 3 to 4.
    std::vector<engine::GameObject*> spawned;
    for (int i = 0; i < 4; ++i)
        spawned.push_back(pool.Spawn({}, engine::Quaternion::Identity()));
    EXPECT_EQ(pool.GetCount(), 4); // one more made when none waited
    engine::Object::DestroyImmediate(spawned[0]);
    pool.UnspawnAll(); // the destroyed one is skipped
    // Of the 4 active instances one is gone, which leaves 3 to wait for reuse.
    EXPECT_EQ(pool.GetAvailabledCount(), 3);
}

TEST_F(LoadersAndPoolsTest, AGenericPoolMustBeInitialisedOnceAndReleasesWithItsHolder) {
    engine::GameObject& bird = engine::GameObject::Create("Bird");
    engine::Transform& birdTransform = bird.GetTransform();
    // This has to run before Init, because it checks the answer of a pool that has no template
    // yet.
    EXPECT_EQ(GenericPoolManager<engine::Transform>::CreatePooled({}, engine::Quaternion::Identity()), nullptr);

    auto& manager = GenericPoolManager<engine::Transform>::Inst();
    manager.Init(birdTransform, 2);
    manager.Init(birdTransform, 5); // logged, and the first pool stays
    EXPECT_EQ(manager.AvailableCount(), 2);
    // This overload takes the rotation as a vector of angles. The instance comes from the 2
    // waiting ones, so the total stays 2 with 1 of them active.
    engine::Transform* one = GenericPoolManager<engine::Transform>::CreatePooled({}, engine::Vector3{0, 90, 0});
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(manager.ActiveCount(), 1);
    EXPECT_EQ(manager.TotalCount(), 2);
    GenericPoolManager<engine::Transform>::DestroyPooled(*one);
    EXPECT_EQ(manager.ActiveCount(), 0);
    EXPECT_EQ(manager.AvailableCount(), 2);
    // The holder is found by its object name, the type's name followed by Pool. Its instances go
    // with it, so the manager must stop counting them instead of offering destroyed objects.
    engine::Object::DestroyImmediate(engine::GameObject::Find("engine::TransformPool").Get());
    EXPECT_EQ(manager.AvailableCount(), 0);
}

TEST_F(LoadersAndPoolsTest, ATemplateLoaderMakesItsCopyOnceAndNothingWithoutATemplate) {
    engine::GameObject& panel = engine::GameObject::Create("SharedPanel");
    engine::GameObject& host = engine::GameObject::Create("Host");
    // The host stays inactive until the loader's fields are set, so that the activation below
    // makes the copy with the template and scale in place.
    host.SetActive(false);
    TemplateLoader& loader = host.AddComponent<TemplateLoader>();
    loader.Template = engine::Ref<engine::GameObject>(panel);
    loader.ResetScale = true;
    loader.Scale = {2, 2, 2};
    host.SetActive(true);
    ASSERT_TRUE(loader.Go);
    EXPECT_EQ(loader.Go.Get()->GetName(), "SharedPanel");
    EXPECT_EQ(loader.Go.Get()->GetTransform().GetLocalScale(), (engine::Vector3{2, 2, 2}));
    // Go is already filled, so a second call must not add another child.
    loader.LoadTemplate();
    EXPECT_EQ(host.GetTransform().ChildCount(), 1u);

    engine::GameObject& empty = engine::GameObject::Create("Empty");
    TemplateLoader& none = empty.AddComponent<TemplateLoader>();
    EXPECT_FALSE(none.Go);
    EXPECT_EQ(empty.GetTransform().ChildCount(), 0u);
}

} // namespace
} // namespace Zarn
