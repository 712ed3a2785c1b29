/*
 * Exercises TweenPlayer, the component that builds a tween from its fields and plays it when its
 * object is enabled. The tests add it to an inactive object, fill in the fields and then activate,
 * so that the tween is built from finished settings. They cover replay, reaching a Gauge field by
 * name, handing tweens to a sequence, and a name that does not exist.
 */
#include "engine/tween/tween_player_test.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_player.h"
#include "engine/tween/tweens.h"

using namespace engine;
using engine::testing::Gauge;

namespace {

class TweenPlayerTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Time::SetMaximumDeltaTime(10.0f);
        Frame();
    }
    void TearDown() override {
        // The tweens are cleared while the scene objects they move still exist.
        Tweens::Clear();
        SceneTest::TearDown();
    }
};

TEST_F(TweenPlayerTest, PlaysWhenEnabledAndReplaysWhenShownAgain) {
    GameObject& object = GameObject::Create("Badge");
    object.SetActive(false);
    auto& player = object.AddComponent<TweenPlayer>();
    player.kind = TweenKind::Scale;
    player.useFrom = true;
    player.from = Vector3::Zero();
    player.to = Vector3::One();
    player.duration = 0.5f;
    player.ease = Ease::Linear;
    object.SetActive(true);
    Frame(0.25);
    // Linear from 0 to 1 over 0.5 s: after 0.25 s the scale is 0.5.
    EXPECT_NEAR(object.GetTransform().GetLocalScale().x, 0.5f, 1e-5f);
    Frame(0.5);
    EXPECT_EQ(object.GetTransform().GetLocalScale(), Vector3::One());
    object.SetActive(false);
    object.SetActive(true); // a kept tween plays again from its start
    Frame(0.1);
    // 0.1 of 0.5 s gives 0.2, so the replay began from zero and not from the finished scale.
    EXPECT_NEAR(object.GetTransform().GetLocalScale().x, 0.2f, 1e-5f);
    Object::DestroyImmediate(&object);
    // Destroying the object takes its tween along, even one that is kept after completing.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenPlayerTest, FieldOfAComponentByNameAndGroupedInASequence) {
    GameObject& object = GameObject::Create("Meter");
    object.SetActive(false);
    auto& gauge = object.AddComponent<Gauge>();
    auto& first = object.AddComponent<TweenPlayer>();
    first.kind = TweenKind::Field;
    first.component = "Gauge";
    first.field = "level";
    // A float field takes the x of the target.
    first.to = {4, 0, 0};
    first.duration = 1.0f;
    first.ease = Ease::Linear;
    auto& second = object.AddComponent<TweenPlayer>();
    second.kind = TweenKind::Field;
    second.component = "Gauge";
    second.field = "offset";
    second.to = {0, 2, 0};
    second.duration = 1.0f;
    second.ease = Ease::Linear;
    object.SetActive(true);
    // A group takes them over before they play.
    first.autoPlay = second.autoPlay = false;
    auto sequence = Tweens::NewSequence();
    // Appended one after the other, level runs from 0 to 1 s and offset from 1 to 2 s. At 1.5 s
    // level has reached 4 and offset.y is halfway to 2.
    sequence->Append(first.GetTween()).Append(second.GetTween());
    Frame(1.5);
    EXPECT_FLOAT_EQ(gauge.level, 4.0f);
    EXPECT_NEAR(gauge.offset.y, 1.0f, 1e-5f);
}

TEST_F(TweenPlayerTest, MissingFieldIsAnErrorAndPlaysNothing) {
    // Capturing starts before activation, so an error logged at either that point or in GetTween
    // is seen.
    LogCapture log;
    GameObject& object = GameObject::Create("Meter");
    object.SetActive(false);
    object.AddComponent<Gauge>();
    auto& player = object.AddComponent<TweenPlayer>();
    player.kind = TweenKind::Field;
    player.component = "Gauge";
    player.field = "missing";
    object.SetActive(true);
    // A failed lookup yields a null tween, which callers must check for; the error names component
    // and field.
    EXPECT_EQ(player.GetTween(), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Gauge.missing"));
}

} // namespace
