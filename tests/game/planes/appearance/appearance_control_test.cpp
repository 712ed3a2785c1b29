/*
 * Pins down the look of planes in numbers and names: the flame for an engine point, the collider
 * size under a scaled model, and the way a stored JSON asset is laid over the built-in values. The
 * collider test needs live game objects, so the fixture runs an engine beside the config tables.
 * The other two tests only compare returned or loaded values.
 */
#include "engine/base/json.h"
#include "engine/physics/scene_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "game/planes/appearance/appearance_control.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "tests/game/data/tables/config_fixture.h"

#include <gtest/gtest.h>

namespace {

using Zarn::AppearanceControl;

class AppearanceControlTest : public testing_support::ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        // Made once the config fixture is up and destroyed before that goes down. It keeps the
        // address of the clock, which is declared first and so outlives it.
        engine = std::make_unique<engine::Engine>(&clock);
        WriteConfig("planeCode", R"({"planeDisplayScale": {"X12": "1.2"}})");
    }
    void TearDown() override {
        engine.reset();
        ConfigFixture::TearDown();
    }

    engine::ManualClock clock;
    std::unique_ptr<engine::Engine> engine;
};

TEST_F(AppearanceControlTest, EachEnginePointTakesTheFlameOfItsKindOrThePlanesSpecialOne) {
    // For C01 the point's name decides: a middle point gets the big flame, an ending S the small
    // one and an ending X the big X one. A03 and A202 get their special flame at a middle point
    // and at a small one alike. EQ is no known point and gives an empty name.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"C01", "EL", "EngineFlame"},
        {"C01", "ER", "EngineFlame"},
        {"C01", "EM2", "EngineFlameBig"},
        {"C01", "ELS", "EngineFlameSmall"},
        {"C01", "ERX", "EngineFlameBigX"},
        {"A03", "EM", "EngineFlameV5_Attack_F117"},
        {"A202", "ELS", "EngineFlameV5_Attack_F117"},
        {"C01", "EQ", ""},
    };
    for (const auto& [code, point, flame] : cases)
        EXPECT_EQ(AppearanceControl::FlameTemplateOf(code, point), flame) << code << " " << point;
}

TEST_F(AppearanceControlTest, ColliderSizesHoldInTheWorldWhateverTheModelsScale) {
    engine::GameObject& parent = engine::GameObject::Create("Holder");
    parent.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    engine::GameObject& player = engine::GameObject::Create("Player", &parent.GetTransform());
    auto& box = player.AddComponent<engine::BoxCollider>();
    AppearanceControl::SetPlayerPlaneColliderSize(player.GetTransform());
    // Sizes are local and the holder doubles them: 6, 2 and 10 here are 12, 4 and 20 in the world.
    EXPECT_FLOAT_EQ(box.Size().x, 6.0f);
    EXPECT_FLOAT_EQ(box.Size().y, 2.0f);
    EXPECT_FLOAT_EQ(box.Size().z, 10.0f);

    // A computer plane is drawn larger by the modulus, and its collider still has the set size.
    engine::GameObject& enemy = engine::GameObject::Create("Enemy");
    auto& enemyBox = enemy.AddComponent<engine::BoxCollider>();
    AppearanceControl::SetAiPlaneModelParam(enemy.GetTransform(), "X12");
    // 1.8 is the table's 1.2, given there as text, times 1.5. The local depth is then 20 / 1.8,
    // about 11.1, which the scale brings back to 20 in the world.
    EXPECT_NEAR(enemy.GetTransform().GetLocalScale().x, 1.8f, 1e-5f);
    EXPECT_NEAR(enemyBox.Size().z, 20.0f / 1.8f, 1e-4f);

    engine::GameObject& robot = engine::GameObject::Create("Robot");
    // A plane that the scale table doesn't list keeps scale 1.
    AppearanceControl::SetRobotPlaneModelParam(robot.GetTransform(), "NoSuchPlane");
    EXPECT_FLOAT_EQ(robot.GetTransform().GetLocalScale().y, 1.0f);
}

TEST_F(AppearanceControlTest, TheStoredAssetReplacesTheDefaultsAndAWrongShapeIsRefused) {
    Zarn::AppearanceData data;
    EXPECT_NEAR(data.EngineAlpha.At("Attack").y, 0.5488f, 1e-4f);
    // Colour channels are given from 0 to 255 and multiplied by 0.00392, so a full 255 becomes
    // 0.9996 and not quite 1.
    EXPECT_NEAR(data.ColorAnim.At("Blance")[0].b, 234 * 0.00392f, 1e-5f);
    EXPECT_NEAR(data.ColorAnim.At("Attack")[0].b, 180 * 0.00392f, 1e-5f);
    data.Read(*engine::Json::TryParse(R"({"EngineColor": {"Attack": [255, 0, 0, 255]},
                                          "AIPlaneColliderSizeModulus": 2, "PlayerPlaneColliderSize": [1, 2, 3]})"));
    EXPECT_NEAR(data.EngineColor.At("Attack").r, 0.9996f, 1e-4f);
    EXPECT_FLOAT_EQ(data.AIPlaneColliderSizeModulus, 2.0f);
    EXPECT_FLOAT_EQ(data.PlayerPlaneColliderSize.z, 3.0f);
    // The asset names only Attack under EngineColor, so Defense must keep its default: reading
    // merges by key and doesn't replace the whole map.
    EXPECT_NEAR(data.EngineColor.At("Defense").r, 183.8f * 0.00392f, 1e-4f);
    EXPECT_THROW(data.Read(*engine::Json::TryParse(R"({"ColorAnim": {"Attack": [[1, 2, 3, 4]]}})")), std::exception);
}

} // namespace
