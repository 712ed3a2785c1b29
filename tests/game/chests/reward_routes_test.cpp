/*
 * Feeds reward texts to the handler and checks which of three pages comes up, if any, and how the
 * attachments of a mail are merged into one list. Each route case loads a reward, runs a frame and
 * looks for the page that is showing.
 */
#include "game/chests/reward_response_handler.h"

#include "engine/base/json.h"
#include "tests/game/ui/pages/page_fixture.h"

#include <gtest/gtest.h>

namespace ZarnGUI::testing {
namespace {

using Zarn::RewardContentItem;
using Zarn::RewardList;
using Zarn::RewardResponseHandler;

class RewardRoutes : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        // All three candidate pages get a plain source, so a route is judged only by which page
        // shows.
        for (const char* page : {"PopPage_ChestInclude", "PopPage_ChestBalance", "PopPage_ChestOpen"})
            sources[page] = kPlain;
    }
    /// The page the reward went to, or "" when none came up.
    std::string Shown(const char* reward) {
        RewardResponseHandler::LoadEtcRwd(reward);
        Frame();
        for (const char* page : {"PopPage_ChestInclude", "PopPage_ChestBalance", "PopPage_ChestOpen"}) {
            if (On(page)) {
                // The page is hidden and a frame run before returning; otherwise it would still be
                // on for the next case in the table and be reported again.
                PageMgr::Hide(page, false);
                Frame();
                return page;
            }
        }
        return "";
    }
};

TEST_F(RewardRoutes, TheTagAndTheBlueprintsChooseTheDisplay) {
    struct Case {
        const char* what;
        const char* reward;
        const char* page;
    };
    // The tag is compared with case: "Mail" without items shows nothing, while "mail" goes the
    // general way. For "OA" the value of "@BX" decides: "61" plays the chest, 0 falls back to the
    // summary.
    const Case cases[] = {
        {"blueprints are revealed", R"({"tag":"any","BP_B01":3,"JB":10})", "PopPage_ChestInclude"},
        {"the rest is summed up", R"({"JB":10})", "PopPage_ChestBalance"},
        {"an empty reward still shows the summary", R"({"tag":"x"})", "PopPage_ChestBalance"},
        {"champions rewards are never revealed", R"({"tag":"Champions","BP_B01":3})", "PopPage_ChestBalance"},
        {"lower-case mail is the general route", R"({"tag":"mail","BP_B01":3})", "PopPage_ChestInclude"},
        {"an activity chest plays its chest", R"({"tag":"OA","@BX":"61","JB":5})", "PopPage_ChestOpen"},
        {"an activity reward without a chest is summed up", R"({"tag":"OA","@BX":0,"JB":5})", "PopPage_ChestBalance"},
        {"a mail without items shows nothing", R"({"tag":"Mail"})", ""},
        {"a daily gift without its page shows nothing", R"({"tag":"dailyGift","JB":5})", ""},
        {"text that is no object shows nothing", "[1]", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shown(c.reward), c.page) << c.what;
}

TEST_F(RewardRoutes, MailAttachmentsAddUpWithTheChestsInsideThemAndSurplusesLast) {
    // Gold adds up across the mail and its chest, 100 + 50 = 150. The first chest's content gives
    // 4 of B01, and the second holds a chest 7 that stays a chest. "BX_61" itself yields no entry,
    // and the 40 "ExBp" pieces stay apart from the 4 because their extra tag differs.
    const auto reward = engine::Json::Parse(R"({"tag":"Mail","ExBp_B01":40,"JB":100,"BX_61":1,
        "@BX":[{"content":{"JB":50,"BP_B01":4}},{"content":{"BX_7":1}}]})");
    const RewardList merged = RewardResponseHandler::MergeMailRewards(*reward.AsDict());
    const RewardList expected = {
        {"R", "gold", 150, ""}, {"LT", "B01", 4, ""}, {"chest", "7", 1, ""}, {"LT", "B01", 40, "ExBp"}};
    EXPECT_EQ(merged, expected);
}

} // namespace
} // namespace ZarnGUI::testing
