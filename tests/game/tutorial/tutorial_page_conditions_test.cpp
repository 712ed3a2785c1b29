/*
 * Checks which pages must be up before a tutorial stage may show its guide. The tests put pages up
 * through PageMgr, let frames pass and then ask TutorialUtils::CheckUI about a stage. Pages stay
 * up from one step to the next within a test, so later expectations rest on what was shown
 * earlier.
 */
#include "game/tutorial/tutorial_stage.h"
#include "game/tutorial/tutorial_utils.h"
#include "tests/game/ui/pages/page_fixture.h"

#include <gtest/gtest.h>

namespace ZarnGUI::testing {
namespace {

using Zarn::TutorialStage;
using Zarn::TutorialUtils;

class TutorialPageConditionsTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        // Added after the base SetUp has run. MainPage and A are shown below without an entry
        // here.
        for (const char* name : {"MapUIPage", "PopPage_HotAreaMask", "PopPage_ChoosePvp", "Bubble_InviteTips"})
            sources[name] = kPlain;
    }
};

TEST_F(TutorialPageConditionsTest, AGuideWaitsForItsPageAndForAFreeMainPage) {
    const TutorialStage onMain[] = {TutorialStage::SwitchWeapon, TutorialStage::Laboratory, TutorialStage::SwitchPlane,
                                    TutorialStage::BpProp};
    for (TutorialStage stage : onMain)
        EXPECT_FALSE(TutorialUtils::CheckUI(stage)) << static_cast<int>(stage) << ": no main page yet";
    EXPECT_TRUE(TutorialUtils::CheckUI(TutorialStage::RefitPlane)) << "a stage without a page condition";

    PageMgr::ShowBasePage("MainPage");
    Frames(2);
    for (TutorialStage stage : onMain)
        EXPECT_TRUE(TutorialUtils::CheckUI(stage)) << static_cast<int>(stage);
    EXPECT_FALSE(TutorialUtils::CheckUI(TutorialStage::MapRefresh));
    EXPECT_TRUE(TutorialUtils::CheckUI(TutorialStage::OpenChestByKey)) << "the main page is free";

    // The guide's own mask leaves the main page free for the laboratory, any other pop page does not.
    PageMgr::ShowPopPage("PopPage_HotAreaMask");
    Frames(2);
    EXPECT_FALSE(TutorialUtils::CheckUI(TutorialStage::SwitchWeapon));
    EXPECT_TRUE(TutorialUtils::CheckUI(TutorialStage::Laboratory));
    // A joins the mask that is already up, and that alone turns the laboratory's answer from true
    // to false.
    PageMgr::ShowPopPage("A");
    Frames(2);
    EXPECT_FALSE(TutorialUtils::CheckUI(TutorialStage::Laboratory));

    PageMgr::ShowBasePage("MapUIPage");
    Frames(2);
    EXPECT_TRUE(TutorialUtils::CheckUI(TutorialStage::MapRefresh));
    // This stage passed on the free main page before; here it passes by a second route, the map as
    // base page.
    EXPECT_TRUE(TutorialUtils::CheckUI(TutorialStage::OpenChestByKey)) << "on the map";
    EXPECT_FALSE(TutorialUtils::CheckUI(TutorialStage::SwitchWeapon));
}

TEST_F(TutorialPageConditionsTest, AnInvitationBubbleHoldsTheFourASideGuideBack) {
    PageMgr::ShowBasePage("MainPage");
    PageMgr::ShowPopPage("PopPage_ChoosePvp");
    Frames(2);
    EXPECT_TRUE(TutorialUtils::CheckUI(TutorialStage::VS_4));
    PageMgr::ShowBubblePage("Bubble_InviteTips");
    Frames(2);
    // The PvP page is still up, so the bubble is the one thing that changed since the check above.
    EXPECT_FALSE(TutorialUtils::CheckUI(TutorialStage::VS_4));
}

} // namespace
} // namespace ZarnGUI::testing
