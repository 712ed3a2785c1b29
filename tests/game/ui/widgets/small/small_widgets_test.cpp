/*
 * Runs small widgets against simulated frames or model values and checks sprites, completion
 * counts, mesh data and label text. Where settings must be in place first, the object is built
 * asleep or Control is given a set-up function. The spinner test swaps a shared sprite loader and
 * clears it again, and the tween tests step time by hand so that each wait can be weighed against
 * the tween durations.
 */
#include "engine/render/mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/tween/tween_player.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/vertex_helper.h"
#include "game/ui/binding/view_image_binding.h"
#include "game/ui/widgets/small/multi_tween_manager.h"
#include "game/ui/widgets/small/ui_mesh.h"
#include "game/ui/widgets/small/view_text_arr_binding.h"
#include "game/ui/widgets/small/view_value_change_anim_binding.h"
#include "game/ui/widgets/small/waiting_anim.h"
#include "tests/game/ui/binding/controls_fixture.h"

#include <gtest/gtest.h>

namespace Zarn::testing {
namespace {

TEST_F(SceneTest, TheSpinnerShowsItsStartSpriteAtOnceThenOneAFrameTime) {
    std::vector<std::string> shown;
    // The loader is shared state and this lambda refers to a local of the test, so it has to be
    // cleared before that local goes out of scope.
    ViewImageBinding::SpriteLoader = [&](const std::string& name, const std::string&) {
        shown.push_back(name);
        return engine::Sprite::Create(engine::Vector2{8, 8}, {0, 0, 8, 8});
    };
    Frame(); // the game has run a while before a spinner shows
    engine::GameObject& object = engine::GameObject::Create("Spinner");
    object.AddComponent<engine::UIImage>();
    auto& spinner = object.AddComponent<WaitingAnim>();
    // Each step is slightly longer than 1/12 s, so rounding cannot hold a sprite back. Nine steps
    // give nine names, from 6 up to 11 and then on from 0.
    Frames(9, 1.0 / 12 + 1e-4);
    ViewImageBinding::SpriteLoader = nullptr;
    const std::vector<std::string> expected = {"tx_0006", "tx_0007", "tx_0008", "tx_0009", "tx_0010",
                                               "tx_0011", "tx_0000", "tx_0001", "tx_0002"};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(spinner.img->GetSprite() != nullptr, true);
    // 12 is one past the last index and -1 one before the first; both fall back to 0.
    for (int wrong : {12, -1}) {
        spinner.SetCurrentIndex(wrong);
        EXPECT_EQ(spinner.CurrentIndex(), 0) << wrong;
    }
}

/// Two moves of one and of two seconds under one object.
class MultiTweenTest : public SceneTest {
protected:
    MultiTweenManager& Build(bool inQueue) {
        engine::GameObject& root = engine::GameObject::Create("Burst");
        // The root sleeps until the children exist and inQueue is set. Its sequence can be read
        // straight after waking, before a frame runs.
        root.SetActive(false);
        for (float seconds : {1.0f, 2.0f}) {
            engine::GameObject& child = engine::GameObject::Create("Part", &root.GetTransform());
            auto& player = child.AddComponent<engine::TweenPlayer>();
            player.to = {10, 0, 0};
            player.duration = seconds;
        }
        auto& manager = root.AddComponent<MultiTweenManager>();
        manager.inQueue = inQueue;
        manager.OnComplete = [this] { ++completions; };
        root.SetActive(true);
        return manager;
    }
    int completions = 0;
};

TEST_F(MultiTweenTest, TogetherTheLongestDecidesInQueueTheDurationsAddUp) {
    for (const auto& [inQueue, seconds] : {std::pair{false, 2.0f}, std::pair{true, 3.0f}}) {
        completions = 0;
        MultiTweenManager& manager = Build(inQueue);
        EXPECT_FLOAT_EQ(manager.GetSequence()->Duration(), seconds) << inQueue;
        Frames(10, 0.1);
        EXPECT_EQ(completions, 0) << "nothing plays before Play";
        manager.Play();
        // Together, 1 s and 2 s end after 2 s; in a queue they end after 1 + 2 = 3 s. The 3 extra
        // frames of 0.1 s leave room for rounding in the summed steps.
        Frames(static_cast<int>(seconds * 10) + 3, 0.1);
        EXPECT_EQ(completions, 1) << inQueue;
        manager.GetSequence()->Restart();
        Frames(40, 0.1);
        EXPECT_EQ(completions, 1) << "OnComplete runs once";
    }
}

TEST_F(MultiTweenTest, AutoDestroyTakesTheObjectWhenTheSequenceEnds) {
    MultiTweenManager& manager = Build(false);
    manager.autoDestroy = true;
    // The manager goes with its object, so the outcome is read through a Ref, which turns false
    // once the object is destroyed.
    engine::Ref<engine::GameObject> object(&manager.GetGameObject());
    manager.Play();
    Frames(25, 0.1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(object);
}

TEST_F(SceneTest, AMeshInTheUiTakesTheGraphicsColour) {
    struct Open : UIMesh {
        using UIMesh::OnPopulateMesh;
    };
    engine::GameObject& object = engine::GameObject::Create("Sweep");
    auto& graphic = object.AddComponent<Open>();
    graphic.SetColor(engine::Color::Green());
    engine::VertexHelper vh;
    graphic.OnPopulateMesh(vh);
    EXPECT_EQ(vh.CurrentVertCount(), 0) << "no mesh, nothing drawn";
    auto quad = std::make_shared<engine::Mesh>();
    quad->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    quad->SetUvs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    quad->SetIndices({0, 1, 2, 2, 3, 0});
    graphic.ExternalMesh = quad;
    // The same helper is filled again and ends up with the quad's four vertices and six indices,
    // the graphic's green turned into byte channels.
    graphic.OnPopulateMesh(vh);
    ASSERT_EQ(vh.CurrentVertCount(), 4);
    EXPECT_EQ(vh.CurrentIndexCount(), 6);
    EXPECT_EQ(vh.PopulateUIVertex(2).uv0, (engine::Vector2{1, 1}));
    EXPECT_EQ(vh.PopulateUIVertex(3).color.g, 255);
    EXPECT_EQ(vh.PopulateUIVertex(3).color.r, 0);
}

TEST_F(ControlsTest, AnArrayElementShowsOnlyWhenTheIndexIsInside) {
    auto& second = Control<ViewTextArrBinding, engine::Text>("Names", [](auto& b) { b.index = 1; });
    auto& third = Control<ViewTextArrBinding, engine::Text>("Names", [](auto& b) { b.index = 2; });
    third.label->SetText("as it was");
    // With two values in the list, index 1 is the last one inside, and the number 7 shows as text.
    // Index 2 is outside and leaves its label untouched.
    model.SetNames(engine::ValueList{engine::Value("Kite"), engine::Value(7)});
    Frame();
    EXPECT_EQ(second.label->GetText(), "7");
    EXPECT_EQ(third.label->GetText(), "as it was");
}

TEST_F(ControlsTest, OnlyALaterDifferentValueReplaysTheTweens) {
    auto& binding = Control<ViewValueChangeAnimBinding, engine::TweenPlayer>("Name", [](auto& b) {
        // The type of b is deduced, so the template keyword is needed for GetComponent to be
        // parsed as a template.
        auto* player = b.GetGameObject().template GetComponent<engine::TweenPlayer>();
        player->autoPlay = false;
        player->to = {5, 0, 0};
        player->duration = 0.5f;
    });
    engine::TweenPlayer& player = *binding.GetGameObject().GetComponent<engine::TweenPlayer>();
    model.SetName("5");
    Frame();
    ASSERT_EQ(binding.anims.size(), 1u);
    EXPECT_FALSE(player.IsPlaying()) << "the first value only shows";
    model.SetName("5");
    EXPECT_FALSE(player.IsPlaying());
    model.SetName("6");
    // No frame runs between setting the value and this check, so the replay has to start within
    // SetName.
    EXPECT_TRUE(player.IsPlaying());
    Frames(40, 0.05);
    EXPECT_FALSE(player.IsPlaying());
    model.SetName("6");
    EXPECT_FALSE(player.IsPlaying()) << "an equal value does nothing";
}

} // namespace
} // namespace Zarn::testing
