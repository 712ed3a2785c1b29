/*
 * Covers the profile page, its honour wall and support form, and the pool of other players'
 * records. The page tests open the real page through PageMgr, move the server clock past the end
 * of the VIP time, run frames and count the broadcasts heard by the fixture. The wall and form
 * checks call static functions on plain text. The pool test imports several summaries one after
 * another into a shared pool, so its steps build on each other.
 */
#include "engine/base/json.h"
#include "game/core/base/messenger.h"
#include "game/data/profiles/player_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/social/profile/person_custom_service.h"
#include "game/social/profile/person_info.h"
#include "game/social/profile/player_profile_pool.h"
#include "game/social/profile/profile_person.h"
#include "game/store/vip/vip_profile.h"
#include "game/ui/pages/page_mgr.h"
#include "tests/game/store/spending_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using ZarnGUI::Person_CustomService;
using ZarnGUI::Person_Info;
using ZarnGUI::Profile_Person;

constexpr std::int64_t kNow = 1699876800; // the fixture's server clock

class ProfilePagesTest : public testing_support::SpendingFixture {
protected:
    void SetUp() override {
        SpendingFixture::SetUp();
        SignIn(5);
        // The numbers are the total experience at which a level starts: level 2 runs from 100 up
        // to 250, and 3 is the top level.
        WriteConfig("expData", R"({"1": 0, "2": 100, "3": 250})");
        WriteConfig("expSource", "{}");
        WriteConfig("rankEtcData", R"({"1": {"minMedal": 10}})");
        AddPage("Profile_Person", "Profile_Person");
        AddPage("Person_Info", "Person_Info");
        // The listener is the pair of this object and its method, and TearDown removes the same
        // pair. Without that the messenger would keep a pointer to a destroyed fixture.
        Zarn::Messenger<>::AddListener("UserProfileUpdate", {this, &ProfilePagesTest::Counted});
    }
    void TearDown() override {
        Zarn::Messenger<>::RemoveListener("UserProfileUpdate", {this, &ProfilePagesTest::Counted});
        SpendingFixture::TearDown();
    }
    void Counted() { ++updates; }
    static Profile_Person* ShowOwnPage() {
        return dynamic_cast<Profile_Person*>(ZarnGUI::PageMgr::ShowPopPage("Profile_Person"));
    }

    int updates = 0;
};

TEST_F(ProfilePagesTest, VipRunningOutRefreshesOnceAndLeavesAnotherPilotsHeader) {
    Zarn::ProfileMgr::Get<Zarn::VipProfile>()->LoadProfile(kNow + 2);
    Profile_Person* page = ShowOwnPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->IsVip());
    // Hiding and showing again returns the same page object. The refresh must be running after
    // that, but not twice, or the count below would be 2.
    ZarnGUI::PageMgr::Hide("Profile_Person", false);
    Frames(2);
    ASSERT_EQ(ShowOwnPage(), page);
    EXPECT_TRUE(page->VipRefreshRunning());

    // The page now shows another pilot when the player's VIP runs out.
    auto other = std::make_shared<Zarn::PlayerProfile>();
    other->SetId(9);
    other->SetUserAlias("Other");
    // Another pilot is put on the page before the clock moves, so the refresh fires while his
    // header is shown and must not write the player's own over it.
    page->ShowPlayerProfile(other);
    // VIP ends at kNow + 2, so this is one second past it. The frames that follow give the running
    // refresh time to notice.
    timeManager->ResetServerTime((kNow + 3) * 1000);
    Frames(3, 1.0);
    EXPECT_EQ(updates, 1) << "one refresh, one broadcast";
    EXPECT_FALSE(page->VipRefreshRunning());
    EXPECT_EQ(page->UserAlias(), "Other");
    EXPECT_FALSE(page->IsMe());
}

TEST_F(ProfilePagesTest, VipRunningOutOnTheOwnPageShowsThePlayerAsNotVip) {
    Zarn::ProfileMgr::Get<Zarn::VipProfile>()->LoadProfile(kNow + 2);
    Profile_Person* page = ShowOwnPage();
    ASSERT_NE(page, nullptr);
    timeManager->ResetServerTime((kNow + 3) * 1000);
    Frames(3, 1.0);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(page->IsVip());
    EXPECT_TRUE(page->IsMe());
}

TEST_F(ProfilePagesTest, TheTopLevelShowsAFullBarHowEverMuchExperienceIsBeyondIt) {
    // Level 3 is the last in the table and has no next threshold, so the detail is empty and the
    // given progress of 0.2 is replaced by a full bar.
    const auto top = Profile_Person::MakeExpDisplay(3, 900, 0.2f);
    EXPECT_EQ(top.levelLabelKey, "FullLevel");
    EXPECT_EQ(top.detail, "");
    EXPECT_FLOAT_EQ(top.progress, 1.0f);
    const auto first = Profile_Person::MakeExpDisplay(1, 40, 0.4f);
    EXPECT_EQ(first.levelLabelKey, "Level");
    // The 100 is the threshold of level 2.
    EXPECT_EQ(first.detail, "40/100");
    EXPECT_FLOAT_EQ(first.progress, 0.4f);
}

TEST(PersonInfo, TheHonourWallShowsTheChosenOrTheLatestThreeSeasons) {
    struct Case {
        const char* what;
        const char* text;
        std::vector<std::string> seasons;
    };
    // Seasons are ordered by number, so S10 is the latest and not next to S1. In the wall of five,
    // S9 has no entry in rwd and is passed over, which lets S3 take the third place. A wall that
    // is present but empty or no list shows nothing and does not fall back to the latest seasons.
    const Case cases[] = {
        {"no wall: the three latest, oldest first",
         R"({"rwd":{"S10":"JB-1","S2":"JB-2","S3":"AV-202","S4":"diamond"}})",
         {"S3", "S4", "S10"}},
        {"a wall of five: its first three",
         R"({"rwd":{"S1":"a","S2":"b","S3":"c","S4":"d","S5":"e"},
          "wall":["S5","S1","S9","S3","S2"]})",
         {"S5", "S1", "S3"}},
        {"an empty wall", R"({"rwd":{},"wall":[]})", {}},
        {"a wall that is no list", R"({"rwd":{"S1":"a"},"wall":"S1"})", {}},
        {"no rwd", R"({"wall":["S1"]})", {}},
        {"not JSON", "<b>", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> seasons;
        for (const auto& [season, code] : Person_Info::HonourWall(c.text))
            seasons.push_back(season);
        EXPECT_EQ(seasons, c.seasons) << c.what;
    }
}

TEST(PersonCustomService, ADescriptionLosesItsLineBreaksAndEmojiAndStopsAt2000Units) {
    // Line breaks are dropped without a space in their place, so the words run together.
    EXPECT_EQ(Person_CustomService::ProcessDetailInput("one\r\ntwo\nthree"), "onetwothree");
    EXPECT_EQ(Person_CustomService::ProcessDetailInput("jet \xF0\x9F\x9B\xA9"), "jet **");
    // The text is 2501 long and 2500 without its break. Cutting at 2000 leaves the 1250 of the
    // first letter and 750 of the second.
    const std::string pasted = std::string(1250, 'a') + "\n" + std::string(1250, 'b');
    const std::string kept = Person_CustomService::ProcessDetailInput(pasted);
    EXPECT_EQ(kept.size(), 2000u);
    EXPECT_EQ(kept.find('\n'), std::string::npos);
    EXPECT_FALSE(Person_CustomService::Editing()) << "no form is open";
}

TEST_F(ProfilePagesTest, ThePoolKeepsOneRecordAPlayerAndKeepsWhatALaterSummaryLeavesOut) {
    Zarn::PlayerProfilePool* pool = Zarn::PlayerProfilePool::Inst();
    const auto first = pool->Import(engine::Json::Parse(R"({"id": 12, "UserAlias": "A", "TeamId": 3,
                                                            "TeamName": "Hawks", "Exp": 150, "ExpProgress": 0.9})"));
    ASSERT_NE(first, nullptr);
    // Experience 150 alone would be a third of the way from 100 to 250. The server's 0.9 must win,
    // so it has to be set after the experience, which also gives level 2.
    EXPECT_FLOAT_EQ(first->ExpProgress(), 0.9f) << "the server's progress, written after the experience";
    EXPECT_EQ(first->Level(), 2);
    EXPECT_DOUBLE_EQ(first->UpdateTime, static_cast<double>(kNow));
    timeManager->ResetServerTime((kNow + 400) * 1000);
    const auto again = pool->Import(engine::Json::Parse(R"({"id": 12, "UserAlias": "B"})"));
    // The same record object comes back, so holders of the earlier pointer see the new name. The
    // squadron is not in this summary and keeps its value.
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->UserAlias(), "B");
    EXPECT_EQ(again->TeamName(), "Hawks");
    EXPECT_NE(pool->Import(engine::Json::Parse(R"({"id": 13})")), nullptr);
    EXPECT_EQ(pool->Pools().size(), 2u);
    // Indexes follow the order of first import: 12 has 0 and 13 has 1.
    EXPECT_EQ(pool->GetIndex(13), 1);

    for (const char* ignored : {"[1]", R"({"UserAlias": "no id"})", "null"})
        EXPECT_EQ(pool->Import(engine::Json::Parse(ignored)), nullptr) << ignored;
    // A value of the wrong type ends the import there, and the record is not stamped fresh.
    const auto broken = pool->Import(engine::Json::Parse(R"({"id": 12, "UserAlias": "C", "Exp": [1]})"));
    EXPECT_EQ(broken, nullptr);
    EXPECT_EQ(first->UserAlias(), "C");
    EXPECT_DOUBLE_EQ(first->UpdateTime, static_cast<double>(kNow + 400));
    EXPECT_EQ(pool->Pools().size(), 2u);
}

} // namespace
