#include "game/ui/pages/content_reveal.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "game/core/time/real_time.h"

#include "engine/scene/scene_fixture.h"

namespace ZarnGUI {
namespace {

class ContentRevealTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Zarn::RealTime::time(); // the real-time clock starts counting with the first frame after this
        content = &engine::GameObject::Create("Content").AddComponent<engine::CanvasGroup>();
        reveal.Hide(content);
    }

    /// A visit of `seconds`, in frames of a tenth of a second.
    void Visit(int frames) {
        reveal.BringIn(*content, content);
        Frames(frames, 0.1);
        reveal.Dismiss(content);
    }

    engine::CanvasGroup* content = nullptr;
    ContentReveal reveal;
};

TEST_F(ContentRevealTest, TheContentShowsAtTheEndOfTheThirdFrame) {
    EXPECT_EQ(content->GetAlpha(), 0.0f) << "hidden when the page is made";
    reveal.BringIn(*content, content);
    Frames(2, 0.1);
    EXPECT_EQ(content->GetAlpha(), 0.0f);
    Frame(0.1);
    EXPECT_EQ(content->GetAlpha(), 1.0f);
}

// Short visits hide the content again for the next one; once two seconds have been shown in all,
// later visits show it at once.
TEST_F(ContentRevealTest, ItStaysVisibleOnceThePageHasBeenShownTwoSecondsInAll) {
    Visit(15);
    EXPECT_EQ(content->GetAlpha(), 0.0f) << "1.5 s in all";
    EXPECT_LT(reveal.TotalDisplayTime(), ContentReveal::kSettledSeconds);
    Visit(6);
    EXPECT_GE(reveal.TotalDisplayTime(), ContentReveal::kSettledSeconds);
    EXPECT_EQ(content->GetAlpha(), 1.0f) << "2.1 s in all";
    reveal.BringIn(*content, content);
    EXPECT_EQ(content->GetAlpha(), 1.0f) << "no frames to wait for";
}

} // namespace
} // namespace ZarnGUI
