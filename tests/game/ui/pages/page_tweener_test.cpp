/*
 * Checks that page tweeners carry scale and alpha between From and To in both directions. The
 * fixture puts a tweener on an inactive page, fills its fields and then activates the page. Play
 * joins the forward or reverse tweeners into one unscaled sequence and steps a single frame past
 * its end, so the tests read final values.
 */
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/pages/page_tweeners.h"

#include <gtest/gtest.h>

namespace ZarnGUI {
namespace {

using engine::Vector3;

class PageTweenerTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Play covers a whole sequence in one frame, so the cap on a frame's time has to be longer
        // than any sequence here.
        engine::Time::SetMaximumDeltaTime(10.0f);
        Frame();
    }
    void TearDown() override {
        // Tweens go first, while the scene objects they act on still exist.
        engine::Tweens::Clear();
        SceneTest::TearDown();
    }

    /// A page object whose tweener is set up as a template sets it: fields first, then alive.
    template <typename T>
    T& Tweener(engine::GameObject& page, Vector3 from, Vector3 to, float delay = 0.0f) {
        page.SetActive(false);
        T& tweener = page.AddComponent<T>();
        tweener.From = from;
        tweener.To = to;
        tweener.Delay = delay;
        page.SetActive(true);
        return tweener;
    }

    /// The page's bring-in (or dismiss) sequence of these tweeners, played to its end.
    float Play(std::initializer_list<PageTweener*> tweeners, bool forward) {
        auto sequence = engine::Tweens::NewSequence();
        // Joined tweeners run side by side, so the length is that of the longest, delay included,
        // and not the sum.
        for (PageTweener* tweener : tweeners)
            sequence->Join(forward ? tweener->ForwardTweener() : tweener->ReverseTweener());
        sequence->SetUnscaled();
        const float length = sequence->Duration();
        // The extra 0.01 s keeps rounding from leaving the sequence just short of its end.
        Frame(length + 0.01f);
        return length;
    }
};

TEST_F(PageTweenerTest, ScaleAndAlphaRunBetweenTheirEndsBothWays) {
    engine::RectTransform& rect = engine::RectTransform::Create("Page");
    engine::GameObject& page = rect.GetGameObject();
    // A scale other than 1 shows that From and To multiply the page's own scale: 1 ends at 2, and
    // 0 ends at 0.
    page.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    engine::CanvasGroup& group = page.AddComponent<engine::CanvasGroup>();
    auto& scale = Tweener<PageScaleTweener>(page, {0, 0, 0}, {1, 1, 1});
    // Only z differs between the two ends, so the alpha must come from z. Its 0.1 delay plus a 0.2
    // s run gives the 0.3 s expected below.
    auto& alpha = Tweener<PageAlphaTweener>(page, {1, 1, 0}, {1, 1, 1}, 0.1f);

    // Made paused: nothing moves until the page plays them.
    Frame(0.5);
    EXPECT_EQ(page.GetTransform().GetLocalScale(), Vector3(2.0f, 2.0f, 2.0f));

    EXPECT_FLOAT_EQ(Play({&scale, &alpha}, true), 0.3f);
    EXPECT_EQ(page.GetTransform().GetLocalScale(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_FLOAT_EQ(group.GetAlpha(), 1.0f);

    Play({&scale, &alpha}, false);
    EXPECT_EQ(page.GetTransform().GetLocalScale(), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(group.GetAlpha(), 0.0f);
}

TEST_F(PageTweenerTest, DefaultsChangeNothingButTakeTheirTimeEvenWhenTheGameIsPaused) {
    engine::GameObject& page = engine::RectTransform::Create("Page").GetGameObject();
    page.GetTransform().SetLocalScale({2.0f, 3.0f, 1.0f});
    page.SetActive(false);
    auto& scale = page.AddComponent<PageScaleTweener>();
    page.SetActive(true);

    auto sequence = engine::Tweens::NewSequence();
    sequence->Join(scale.ForwardTweener());
    sequence->SetUnscaled();
    bool done = false;
    sequence->OnComplete([&] { done = true; });
    engine::Time::SetTimeScale(0.0f);
    // The run takes 0.2 s: 0.15 falls short of it, and 0.15 + 0.06 = 0.21 passes it, though scaled
    // time stands still.
    Frame(0.15);
    EXPECT_FALSE(done);
    Frame(0.06);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_TRUE(done);
    EXPECT_EQ(page.GetTransform().GetLocalScale(), Vector3(2.0f, 3.0f, 1.0f));
}

} // namespace
} // namespace ZarnGUI
