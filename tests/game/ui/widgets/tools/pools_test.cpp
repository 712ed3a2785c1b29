/*
 * Pins down when the pools make an object and which waiting one they hand out next. The plain
 * pools and the list pools work last in, first out, while the scene pool hands out the instance
 * that has waited longest. The list pools are reached through static calls, so what one test
 * returns can reach the next; the scene pool belongs to its test and keeps waiting instances under
 * a holder.
 */
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/ui/widgets/tools/list_pool.h"
#include "game/ui/widgets/tools/object_pool.h"
#include "tests/engine/scene/scene_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace Zarn {
namespace {

TEST(PoolTest, CountsWhatItMadeAndRefusesTheSameObjectTwiceInARow) {
    Pool<std::shared_ptr<int>> pool;
    auto a = pool.Get();
    EXPECT_EQ(pool.count(), 1);
    EXPECT_EQ(pool.activeCount(), 1);
    EXPECT_EQ(pool.inactiveCount(), 0);
    // Neither this object nor b came from the pool, yet both are accepted: Recycle does not ask
    // where an object was made.
    a = std::make_shared<int>(1);
    auto b = std::make_shared<int>(2);
    pool.Recycle(a);
    EXPECT_EQ(pool.activeCount(), 0);
    EXPECT_EQ(pool.inactiveCount(), 1);
    EXPECT_THROW(
        {
            try {
                // Checks the text, then rethrows so that EXPECT_THROW still sees the exception's
                // type.
                pool.Recycle(a);
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "Internal error. Trying to destroy object that is already released to pool.");
                throw;
            }
        },
        std::logic_error);
    pool.Recycle(b);
    EXPECT_NO_THROW(pool.Recycle(a)) << "A, B, A is no double return the pool can see";
    EXPECT_EQ(pool.Get(), a) << "last in, first out";
}

TEST(PoolTest, AListComesBackEmptiedWithItsRoom) {
    auto list = ListPool<int>::Get();
    list->assign(100, 7);
    const auto* kept = list.get();
    ListPool<int>::Recycle(list);
    auto again = ListPool<int>::Get();
    EXPECT_EQ(again.get(), kept);
    EXPECT_TRUE(again->empty());
    EXPECT_GE(again->capacity(), 100u);
    // Leaves kept waiting on top of the list pool. If the effects' pool shared its storage, the
    // next Get would hand out that very list.
    ListPool<int>::Recycle(again);

    auto effect = UIEffectListPool<int>::Get();
    EXPECT_NE(effect.get(), kept) << "the effects' pool is a pool of its own";
    UIEffectListPool<int>::Release(effect);
}

class ObjectPoolTest : public SceneTest {};

TEST_F(ObjectPoolTest, PreMadeInstancesWaitInactiveAndLeaveOldestFirst) {
    engine::GameObject& holder = engine::GameObject::Create("Holder");
    engine::Transform& prefab = engine::GameObject::Create("Shell").GetTransform();
    ObjectPool<engine::Transform> pool(prefab, &holder.GetTransform());
    pool.PreInstantiate(3);
    EXPECT_EQ(pool.Count(), 3);
    EXPECT_EQ(pool.ActiveCount, 0);
    // Taken before Instantiate, which moves the instance out of the holder.
    engine::Transform* first = &holder.GetTransform().GetChild(0);
    EXPECT_FALSE(first->GetGameObject().IsActiveSelf());

    engine::Transform& out = pool.Instantiate({1, 2, 3}, engine::Quaternion::Identity());
    EXPECT_EQ(&out, first);
    EXPECT_TRUE(out.GetGameObject().IsActiveSelf());
    EXPECT_EQ(out.GetParent(), nullptr);
    EXPECT_EQ(out.GetPosition(), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(pool.ActiveCount, 1);

    // All three instances must be waiting before Release for the holder to end up empty.
    pool.Recycle(out);
    EXPECT_EQ(out.GetParent(), &holder.GetTransform());
    EXPECT_EQ(pool.Count(), 3);
    pool.Release();
    EXPECT_EQ(pool.Count(), 0);
    Frame();
    EXPECT_EQ(holder.GetTransform().ChildCount(), 0u) << "waiting instances are destroyed";
}

} // namespace
} // namespace Zarn
