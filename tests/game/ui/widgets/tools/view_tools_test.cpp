/*
 * Checks a set of static view helpers for rounding and colour, names and hierarchy, activation,
 * sound volume, camera frustum sides and web requests. The gap, the volume and the default
 * transport are shared by the whole process, so the tests that change them set them again before
 * the next test runs. The request test swaps in a transport that answers at once, so it needs
 * neither a network nor a frame loop.
 */
#include "engine/device/preferences.h"
#include "engine/net/http_transport.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "game/ui/widgets/tools/view_tools.h"
#include "tests/engine/ui/ui_fixture.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

using engine::GameObject;
using engine::Vector3;

class ViewToolsTest : public engine::testing::UITest {
protected:
    // The gap is static and would shift the sides in whichever test runs next.
    void TearDown() override {
        ViewTools::SetGap({0, 0, 0});
        UITest::TearDown();
    }
    // The tolerance lets expected values be written to three decimals, such as 8.889 for 5 × 16 /
    // 9.
    static void ExpectNear(Vector3 a, Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-3);
        EXPECT_NEAR(a.y, b.y, 1e-3);
        EXPECT_NEAR(a.z, b.z, 1e-3);
    }
};

TEST_F(ViewToolsTest, NumbersRoundHalvesToEvenAndPremultiplyAlpha) {
    EXPECT_EQ(ViewTools::Round({0.5f, 1.5f, -0.5f}), (Vector3{0, 2, 0}));
    // Rounding halves away from zero would give 3, 4 and -3 here.
    EXPECT_EQ(ViewTools::Round({2.5f, 3.5f, -2.5f}), (Vector3{2, 4, -2}));
    // Red, green and blue are multiplied by alpha, 0.5 here; alpha itself stays.
    EXPECT_EQ(ViewTools::ApplyPMA({1, 0.5f, 0.2f, 0.5f}), (engine::Color{0.5f, 0.25f, 0.1f, 0.5f}));
    EXPECT_EQ(ViewTools::ApplyPMA({0.3f, 0.5f, 0.2f, 1}), (engine::Color{0.3f, 0.5f, 0.2f, 1}));
    EXPECT_EQ(ViewTools::RandomRange(3, 3), 3);
    bool seen[3] = {};
    for (int i = 0; i < 200; ++i) {
        const int r = ViewTools::RandomRange(1, 2);
        // Must be an ASSERT: r indexes seen on the next line, and a value outside 1 to 2 could
        // write past the array.
        ASSERT_TRUE(r == 1 || r == 2) << r;
        seen[r] = true;
    }
    EXPECT_TRUE(seen[1] && seen[2]) << "both ends are drawn";
}

TEST_F(ViewToolsTest, NamesOfMissingThingsAndOfTheHierarchy) {
    // The cast selects the overload for objects; another one, used below, takes a std::type_index.
    EXPECT_EQ(ViewTools::GetTypeName(static_cast<const engine::Object*>(nullptr)), "Null");
    EXPECT_EQ(ViewTools::GetFuncName(nullptr, "Go"), "<null>");
    EXPECT_EQ(ViewTools::GetHierarchy(nullptr), "");
    GameObject& root = GameObject::Create("Root");
    // Only the grandchild gets a name, so the middle part of the path below is the default
    // "GameObject".
    GameObject& leaf = ViewTools::AddChild(&ViewTools::AddChild(&root));
    leaf.SetName("Leaf");
    EXPECT_EQ(ViewTools::GetHierarchy(&leaf), "Root\\GameObject\\Leaf");
    EXPECT_EQ(&ViewTools::GetRoot(leaf), &root);
    EXPECT_TRUE(ViewTools::IsChild(&root.GetTransform(), &leaf.GetTransform()));
    EXPECT_FALSE(ViewTools::IsChild(&leaf.GetTransform(), &root.GetTransform()));
    EXPECT_EQ(ViewTools::GetTypeName(std::type_index(typeid(engine::Camera))), "Camera");
    // Compared with the helper's own output, so only the "/Go" ending is fixed here, not how the
    // object is written.
    EXPECT_EQ(ViewTools::GetFuncName(&root, "Go"), ViewTools::GetFuncName(&root, "") + "/Go");
}

TEST_F(ViewToolsTest, CompatibleActivationWakesASleepingSubtreeOnly) {
    GameObject& root = GameObject::Create("Root");
    GameObject& a = ViewTools::AddChild(&root);
    GameObject& b = ViewTools::AddChild(&root);
    GameObject& a1 = ViewTools::AddChild(&a);
    root.SetActive(false);
    a.SetActive(false);
    b.SetActive(false);
    a1.SetActive(false);
    // Neither a nor b is awake at this point, which is the condition for waking everything below
    // root, a1 included.
    ViewTools::Activate(root.GetTransform(), true);
    EXPECT_TRUE(a.IsActiveSelf() && b.IsActiveSelf() && a1.IsActiveSelf()) << "the whole subtree";

    // a stays awake from the call above; that one awake child is enough to leave b and a1 asleep.
    root.SetActive(false);
    b.SetActive(false);
    a1.SetActive(false);
    ViewTools::Activate(root.GetTransform(), true);
    EXPECT_TRUE(root.IsActiveSelf());
    EXPECT_FALSE(b.IsActiveSelf()) << "one child was awake, so the rest stay as they were";
    EXPECT_FALSE(a1.IsActiveSelf());

    ViewTools::SetActiveChildren(root, false);
    EXPECT_TRUE(root.IsActiveSelf());
    EXPECT_FALSE(a.IsActiveSelf());
}

TEST_F(ViewToolsTest, SoundVolumeIsReadOnceAndWrittenOnlyWhenItChanges) {
    engine::Preferences::SetFloat("Sound", 0.4f);
    EXPECT_FLOAT_EQ(ViewTools::GetSoundVolume(), ViewTools::GetSoundVolume());
    // Taken from the getter, not assumed to be 0.4: the store is read once, and an earlier test
    // may already have caused that read.
    const float now = ViewTools::GetSoundVolume();
    // With the key gone, any write would show by bringing it back.
    engine::Preferences::DeleteKey("Sound");
    ViewTools::SetSoundVolume(now);
    EXPECT_FALSE(engine::Preferences::HasKey("Sound")) << "an equal value does not touch the store";
    ViewTools::SetSoundVolume(0.7f);
    EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("Sound"), 0.7f);
    EXPECT_FLOAT_EQ(ViewTools::GetSoundVolume(), 0.7f);
    EXPECT_EQ(ViewTools::PlaySound(nullptr), nullptr);
    ViewTools::SetSoundVolume(1.0f);
}

TEST_F(ViewToolsTest, FrustumSidesTakeTheGapOffLeftRightAndBottom) {
    auto& camera = GameObject::Create("Camera").AddComponent<engine::Camera>();
    camera.orthographicSize = 5;
    const auto sides = ViewTools::GetSides(camera, 10);
    // The order is left, top, right, bottom. orthographicSize is half the height, so the half
    // width at 16:9 is 8.889.
    ExpectNear(sides[0], {-8.889f, 0, 10});
    ExpectNear(sides[1], {0, 5, 10});
    ExpectNear(sides[2], {8.889f, 0, 10});
    ExpectNear(sides[3], {0, -5, 10});
    EXPECT_EQ(ViewTools::SetGap({1, 2, 3}), (Vector3{1, 2, 3}));
    const auto gapped = ViewTools::GetSides(camera, 10);
    // Each gap part moves its side inwards: left -8.889 + 1, right 8.889 - 2, bottom -5 + 3.
    ExpectNear(gapped[0], {-7.889f, 0, 10});
    ExpectNear(gapped[2], {6.889f, 0, 10});
    ExpectNear(gapped[3], {0, -2, 10});
    engine::Rect rect{0, 0, 100, 50};
    ViewTools::Modify(rect);
    // Left and bottom move in by 1 and 3; the width loses 1 + 2 and the height 3, so the top edge
    // stays at 50.
    EXPECT_EQ(rect, (engine::Rect{1, 3, 97, 47}));
}

} // namespace
} // namespace Zarn

namespace Zarn {
namespace {

/// Answers every request at once and keeps what it was asked.
class RecordingTransport final : public engine::HttpTransport {
public:
    // Keeps a reference, so the vector must outlive the transport.
    explicit RecordingTransport(std::vector<engine::HttpRequest>& sent) : _sent(sent) {}
    // The task is already finished when it is returned, so the caller can read the result without
    // waiting.
    engine::Task<engine::HttpResponse> Send(engine::HttpRequest request, engine::HttpCancelFlag) override {
        _sent.push_back(std::move(request));
        engine::HttpResponse response;
        response.status = 200;
        response.body = "ok";
        return engine::Task<engine::HttpResponse>::FromResult(response);
    }

private:
    std::vector<engine::HttpRequest>& _sent;
};

TEST(ViewToolsOpenUrlTest, AnAddressIsFetchedAndAFormIsPostedEncoded) {
    std::vector<engine::HttpRequest> sent;
    engine::HttpTransport::SetDefault(std::make_unique<RecordingTransport>(sent));
    const auto fetched = ViewTools::OpenURL("https://example.test/notice");
    engine::ValueDict empty;
    ViewTools::OpenURL("https://example.test/notice", &empty);
    engine::ValueDict form{{"name", engine::Value("Ann Lee")}, {"level", engine::Value(std::int32_t{7})}};
    ViewTools::OpenURL("https://example.test/form", &form);
    // Removed before the assertions: a failing ASSERT leaves the function, and the default
    // transport would then refer to a destroyed vector.
    engine::HttpTransport::SetDefault(nullptr);

    ASSERT_TRUE(fetched.has_value());
    ASSERT_TRUE(fetched->IsDone());
    EXPECT_EQ(fetched->Result().body, "ok");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(sent[1].method, "GET") << "an empty form is a plain fetch";
    EXPECT_EQ(sent[2].method, "POST");
    // A space is written as a plus sign, and the pairs keep the order of the form.
    EXPECT_EQ(sent[2].body, "name=Ann+Lee&level=7");
    EXPECT_EQ(sent[2].contentType, "application/x-www-form-urlencoded");
}

} // namespace
} // namespace Zarn
