/*
 * Checks which plane the store pushes next, by the daily rotation and by the paid refresh. The
 * fixture writes a small plane table and a player who owns C01, then each case loads a push record
 * as JSON and asks the profile for its choice. The rotation goes by class and keeps its own record
 * in the lists SC to SS, while the paid refresh looks at what is in C to S. The profile is shared
 * through the profile manager, so a test that needs a fresh one unloads it first.
 */
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/store/push_plane/push_plane_profile.h"

#include "game/data/profile_fixture.h"

#include <string>
#include <vector>

namespace Zarn {
namespace {

using Codes = std::vector<std::string>;

// Push planes of three classes, all open at level 10; C01 is the trainer the player owns.
constexpr const char* kPushCatalogue = R"({
 "id": "code|open|cat|nat|ord|pushOrd|avl|ulkt|ulka|cost|advCost|scale|tps|eps|iBp|bp|reCost|date|sellGold|secBuyCost|devCharScale|scoreFix",
 "C01": "C01|1|C|Blance|101|0|unlock|level|1|gold:0|diamond:0|0|1|1|0|0.1|gold:0|1970-01-01|0|gold:0|1|0",
 "C11": "C11|1|C|Agility|102|1|push|level|1|gold:900|gold:900|1.2|1|1|5|0.1|gold:90|1970-01-01|300|gold:900|1|0",
 "C12": "C12|1|C|Defense|103|2|push|level|1|gold:900|gold:900|1.2|1|1|5|0.1|gold:90|1970-01-01|300|gold:900|1|0",
 "B11": "B11|1|B|Attack|201|1|push|level|1|gold:900|gold:900|1.2|1|1|5|0.1|gold:90|1970-01-01|300|gold:900|1|0",
 "S11": "S11|1|S|Attack|401|1|push|level|1|gold:900|gold:900|1.2|1|1|5|0.1|gold:90|1970-01-01|300|gold:900|1|0"
})";

class PushPlaneProfileTest : public testing_support::ProfileFixture {
protected:
    // Level 10 is above the open level of 1 in each row, so level does not shut out any plane. The
    // owned planes are imported as JSON text inside a value, not as a list.
    void SetUp() override {
        ProfileFixture::SetUp();
        WriteConfig("planeEtcInfo", kPushCatalogue);
        SignIn(7);
        UserProfile::Inst().SetLevel(10);
        UserProfile::Inst().ImportKey("OwnerPlanes", engine::Value(std::string(R"(["C01"])")));
    }
    // Loads the text into the shared profile and calls GetPushPlaneState before handing it out, so
    // the tests look at the profile after that step. A second call returns the same object loaded
    // again, unless it was unloaded in between.
    static std::shared_ptr<PushPlaneProfile> Push(const std::string& text) {
        auto profile = ProfileMgr::Get<PushPlaneProfile>();
        profile->LoadProfile(text);
        profile->GetPushPlaneState();
        return profile;
    }
};

TEST_F(PushPlaneProfileTest, TheDailyRotationMovesToTheNextClassAndSkipsWhatItPushedBefore) {
    struct Case {
        const char* what;
        const char* data;
        const char* plane;
        const char* category;
        bool clear;
    };
    // "code" is the plane pushed last, and its class tells where the rotation goes on. After S11
    // it wraps round to C; with C11 in SC the next one is C12. With both in SC it starts again at
    // C11, first by pushOrd although SC lists C12 first, and asks for the record to be cleared.
    const Case cases[] = {
        {"no push yet: C first", R"({"code": "", "C":[],"B":[],"A":[],"S":[],"SC":[],"SB":[],"SA":[],"SS":[]})", "C11",
         "C", false},
        {"after B the empty A is passed over for S",
         R"({"code": "B11", "C":[],"B":[],"A":[],"S":[],"SC":[],"SB":[],"SA":[],"SS":[]})", "S11", "S", false},
        {"C11 pushed before by the rotation",
         R"({"code": "S11", "C":[],"B":[],"A":[],"S":[],"SC":["C11"],"SB":[],"SA":[],"SS":[]})", "C12", "C", false},
        {"every C plane pushed before: the first again, and the record cleared",
         R"({"code": "S11", "C":[],"B":[],"A":[],"S":[],"SC":["C12","C11"],"SB":[],"SA":[],"SS":[]})", "C11", "C",
         true},
    };
    for (const Case& c : cases) {
        // Dropping the profile keeps state of one case from reaching the next.
        ProfileMgr::Unload<PushPlaneProfile>();
        auto profile = Push(c.data);
        bool clear = false;
        std::string category;
        EXPECT_EQ(profile->CalcCurCategoryPushPlane(clear, category), c.plane) << c.what;
        EXPECT_EQ(category, c.category) << c.what;
        EXPECT_EQ(clear, c.clear) << c.what;
    }
}

// Across the four classes, C11, C12 and B11 have been pushed, so S11 is the single plane left to
// draw.
TEST_F(PushPlaneProfileTest, ThePaidRefreshDrawsOnlyPlanesNotPushedYet) {
    auto profile =
        Push(R"({"code": "C11", "C":["C11","C12","Q99"],"B":["B11"],"A":[],"S":[],"SC":[],"SB":[],"SA":[],"SS":[],
                 "alreadyBuyPlanes": ["B11"]})");
    // B11 is in this list although it is marked as bought, so the list alone does not tell what
    // the player still lacks.
    EXPECT_EQ(profile->GetPushedDontBuyedPlanes(), (Codes{"C11", "C12", "B11"})) << "unknown codes are dropped";
    EXPECT_TRUE(profile->IsPushPlaneBuyed("B11"));
    // The planes that can be pushed include those pushed before; C01 is left out.
    EXPECT_EQ(profile->GetCanPushPlanes(), (Codes{"C11", "C12", "B11", "S11"}));
    // Repeating the draw makes it likely that a choice from the wrong set would show up, as one
    // lucky draw would prove little.
    for (int draw = 0; draw < 10; ++draw) {
        std::string category;
        EXPECT_EQ(profile->GetManualPushPlaneCode(category), "S11");
        EXPECT_EQ(category, "S");
    }
    EXPECT_FALSE(profile->IsFullPushPlane());

    // With S11 pushed too, nothing remains: the draw gives an empty code instead of repeating a
    // plane.
    profile =
        Push(R"({"code": "C11", "C":["C11","C12"],"B":["B11"],"A":[],"S":["S11"],"SC":[],"SB":[],"SA":[],"SS":[]})");
    std::string category;
    EXPECT_TRUE(profile->GetManualPushPlaneCode(category).empty());
    EXPECT_TRUE(profile->IsFullPushPlane());
    EXPECT_FALSE(profile->ManualFresh()) << "nothing left to draw: nothing is sent";
    EXPECT_TRUE(profile->AllPushPlanePurchased());
}

} // namespace
} // namespace Zarn
