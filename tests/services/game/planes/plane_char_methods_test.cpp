/*
 * Checks the character slots of a plane: how they open, how a new character is drawn for one, and
 * how that result is taken, given up or restricted by a lock. Tests write the technology tree and
 * the slots into the profile and then send the player's requests. A draw does not change the slot
 * at once; it waits under a temporary entry until one call takes it or another drops it, and until
 * then no further draw is accepted. Refused requests must leave the resources and the slots as
 * they were.
 */
#include "services/support/game_pilot.h"
#include "services/support/refusals.h"

#include "engine/base/json.h"
#include "engine/base/value_list.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using testing_support::ExpectRefusedChangingNothing;
using testing_support::GamePilot;
using testing_support::Refusal;
using testing_support::TestServer;

// C01's tree: positions 1 to 10 reach level 5, 11 to 15 level 4, the rest level 3 (100 levels).
// Slot 0 opens at 20 of them, slot 1 can be bought at 40.
constexpr const char* kTwentyLevels = R"({"C01":{"1":5,"2":5,"3":5,"4":5}})";
// Eight positions at level 5 make 40 levels, exactly the number at which slot 1 can be bought.
constexpr const char* kFortyLevels = R"({"C01":{"1":5,"2":5,"3":5,"4":5,"5":5,"6":5,"7":5,"8":5}})";

// The slots, the waiting results and the draw counts all live in this one record, which replies
// carry as JSON text.
engine::ValueDict Chars(const engine::ValueDict& reply) {
    return *engine::Json::Parse(reply.At("OwnerPlaneCharacter").ToString()).AsDict();
}

// The slot must already exist in the list, since nothing is checked on the way to its id.
std::string SlotId(const engine::ValueDict& chars, std::size_t slot) {
    return chars.At("C01").AsList()->operator[](slot).AsDict()->At("id").ToString();
}

class PlaneCharMethods : public testing::Test {
protected:
    // Enough gold and material for every draw in these tests, so a refusal has to come from the
    // rule under test unless a test lowers them itself.
    PlaneCharMethods() : pilot(server) {
        pilot.Seed("Gold", 200000);
        pilot.Seed("RawMat", std::string(R"({"T1":500})"));
    }

    std::int32_t Code(const char* method, const char* args) { return pilot.Call(method, args).At("code").ToInt32(); }

    TestServer server;
    GamePilot pilot;
};

TEST_F(PlaneCharMethods, TheExclusiveSlotOpensWhenTheTreeReachesItsShareAndHoldsThePlanesOwnCharacter) {
    // 5 + 5 + 5 + 3 makes 18 levels, so the first upgrade reaches 19 and the second reaches the 20
    // that open the slot.
    pilot.Seed("OwnerTechnology", std::string(R"({"C01":{"1":5,"2":5,"3":5,"4":3}})"));
    const auto below = pilot.Call("PlaneLogic:UpgradeTech", R"("C01",4)"); // 19 of 100
    ASSERT_EQ(below.At("code").ToInt32(), 0) << below.At("errorMsg").ToString();
    // The reply carries the slots only when the upgrade changed them, so a missing field means
    // that nothing opened.
    EXPECT_FALSE(below.Contains("OwnerPlaneCharacter"));

    const auto reached = pilot.Call("PlaneLogic:UpgradeTech", R"("C01",4)"); // 20 of 100
    ASSERT_EQ(reached.At("code").ToInt32(), 0) << reached.At("errorMsg").ToString();
    EXPECT_EQ(reached.At("OwnerPlaneCharacter").ToString(), R"({"C01":[{"id":"EXCBlanC1","lv":1,"lk":0}]})");
    // Further steps leave the slot as it is.
    const auto further = pilot.Call("PlaneLogic:UpgradeTech", R"("C01",5)");
    ASSERT_EQ(further.At("code").ToInt32(), 0);
    EXPECT_FALSE(further.Contains("OwnerPlaneCharacter"));
}

TEST_F(PlaneCharMethods, ASlotIsDevelopedOnceThenItsResultIsTakenOrGivenUpAndNothingIsPaidTwice) {
    pilot.Seed("OwnerTechnology", std::string(kFortyLevels));
    // The tree is written directly and not upgraded step by step, so the exclusive slot it would
    // have opened is written as well.
    pilot.Seed("OwnerPlaneCharacter", std::string(R"({"C01":[{"id":"EXCBlanC1","lv":1,"lk":0}]})"));

    const auto activated = pilot.Call("PlaneCharLogic:ActivateSubSlot", R"("C01",1)");
    ASSERT_EQ(activated.At("code").ToInt32(), 0) << activated.At("errorMsg").ToString();
    // Activation costs 8000 of the 200000 gold.
    EXPECT_EQ(activated.At("Gold").ToInt32(), 192000);
    // An active slot that holds no character yet has the id "0".
    EXPECT_EQ(SlotId(Chars(activated), 1), "0");

    const auto developed = pilot.Call("PlaneCharLogic:Development", R"("C01",1,false)");
    ASSERT_EQ(developed.At("code").ToInt32(), 0) << developed.At("errorMsg").ToString();
    // A draw costs 2000 gold and 5 "T1": 192000 falls to 190000 and 500 to 495.
    EXPECT_EQ(developed.At("Gold").ToInt32(), 190000);
    EXPECT_EQ(engine::Json::Parse(developed.At("RawMat").ToString()).AsDict()->At("T1").ToInt32(), 495);
    // The waiting result is filed by plane and then by "t" with the slot number; the draw count
    // uses "c" with the same number.
    const auto pending = Chars(developed).At("tmpValue").AsDict()->At("C01").AsDict()->At("t1").AsDict();
    const std::string drawn = pending->At("id").ToString();
    // C01 is of class C: quality C, levels 1 to 10, never the plane's own type.
    EXPECT_EQ(drawn.substr(0, 3), "SUB");
    // In an id such as "SUBBURNC1" the character at index 7 is the quality, after the prefix and a
    // four-letter type.
    EXPECT_EQ(drawn[7], 'C');
    EXPECT_GE(pending->At("lv").ToInt32(), 1);
    EXPECT_LE(pending->At("lv").ToInt32(), 10);
    EXPECT_EQ(engine::Json::Write(Chars(developed).At("devCnt")), R"({"C01":{"c1":1}})");

    // A second tap while the result waits is refused and pays nothing.
    EXPECT_EQ(Code("PlaneCharLogic:Development", R"("C01",1,false)"), -99992);
    EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), 190000);

    const auto taken = pilot.Call("PlaneCharLogic:Replace", R"("C01",1)");
    ASSERT_EQ(taken.At("code").ToInt32(), 0);
    EXPECT_EQ(SlotId(Chars(taken), 1), drawn);
    // Taking the only waiting result removes the plane's entry, so a second take or a give-up
    // finds nothing to act on.
    EXPECT_FALSE(Chars(taken).At("tmpValue").AsDict()->Contains("C01"));
    EXPECT_EQ(Code("PlaneCharLogic:Replace", R"("C01",1)"), -99992);
    EXPECT_EQ(Code("PlaneCharLogic:Giveup", R"("C01",1)"), -99992);

    ASSERT_EQ(Code("PlaneCharLogic:Development", R"("C01",1,false)"), 0);
    const auto givenUp = pilot.Call("PlaneCharLogic:Giveup", R"("C01",1)");
    ASSERT_EQ(givenUp.At("code").ToInt32(), 0);
    // Giving up drops the new result and keeps the character taken before. The draw still counts,
    // so the counter stands at 2.
    EXPECT_EQ(SlotId(Chars(givenUp), 1), drawn);
    EXPECT_EQ(engine::Json::Write(Chars(givenUp).At("devCnt")), R"({"C01":{"c1":2}})");
}

TEST_F(PlaneCharMethods, ALockedSlotKeepsItsTypeAndCostsTheLockExtraInDiamonds) {
    pilot.Seed("OwnerPlaneCharacter",
               std::string(R"({"C01":[{"id":"EXCBlanC1","lv":1,"lk":0},{"id":"SUBBURNC1","lv":3,"lk":0}]})"));
    EXPECT_EQ(Code("PlaneCharLogic:SetLocked", R"("C01",1,false)"), -99992); // not locked: nothing to undo
    const auto locked = pilot.Call("PlaneCharLogic:SetLocked", R"("C01",1,true)");
    ASSERT_EQ(locked.At("code").ToInt32(), 0) << locked.At("errorMsg").ToString();
    // The lock is a mark on the slot itself, and setting it to the state it already has is refused
    // in both directions.
    EXPECT_EQ(Chars(locked).At("C01").AsList()->operator[](1).AsDict()->At("lk").ToInt32(), 1);
    EXPECT_EQ(Code("PlaneCharLogic:SetLocked", R"("C01",1,true)"), -99992);

    // The request must say the slot is locked, so that the player sees the price that is taken.
    EXPECT_EQ(Code("PlaneCharLogic:Development", R"("C01",1,false)"), -99992);
    std::set<std::string> drawn;
    // Six draws make it unlikely that the type stays the same by chance; the set collects the ids,
    // so any other type would show up as a second element.
    for (int i = 0; i < 6; ++i) {
        const auto again = pilot.Call("PlaneCharLogic:Development", R"("C01",1,true)");
        ASSERT_EQ(again.At("code").ToInt32(), 0) << again.At("errorMsg").ToString();
        // Each locked draw takes 10 diamonds, so the balance runs from 90 after the first to 40
        // after the sixth.
        EXPECT_EQ(again.At("Diamond").ToInt32(), 100 - 10 * (i + 1));
        drawn.insert(Chars(again).At("tmpValue").AsDict()->At("C01").AsDict()->At("t1").AsDict()->At("id").ToString());
        // The result has to be taken before the next round, because a waiting one blocks another
        // draw.
        ASSERT_EQ(Code("PlaneCharLogic:Replace", R"("C01",1)"), 0);
    }
    EXPECT_EQ(drawn, std::set<std::string>{"SUBBURNC1"});
    const auto stored = *engine::Json::Parse(pilot.Stored().At("OwnerPlaneCharacter").ToString()).AsDict();
    // Read from the stored profile after six replacements: a new character must not clear the
    // lock.
    EXPECT_EQ(stored.At("C01").AsList()->operator[](1).AsDict()->At("lk").ToInt32(), 1);
}

TEST_F(PlaneCharMethods, RequestsForSlotsOrPlanesThatAreNotThePlayersChangeNothing) {
    // Twenty levels allow the exclusive slot but stay below the 40 that slot 1 needs.
    pilot.Seed("OwnerTechnology", std::string(kTwentyLevels));
    pilot.Seed("OwnerPlaneCharacter", std::string(R"({"C01":[{"id":"EXCBlanC1","lv":1,"lk":0}]})"));
    pilot.Seed("Diamond", 0);
    const Refusal refusals[] = {
        {"a plane not owned", "PlaneCharLogic:Development", R"("C02",0,false)", -80102},
        {"a slot past the four", "PlaneCharLogic:Development", R"("C01",4,false)", -99992},
        {"a slot not active", "PlaneCharLogic:Development", R"("C01",2,false)", -99992},
        {"taking a result never drawn", "PlaneCharLogic:Replace", R"("C01",0)", -99992},
        {"slot 1 below its technology", "PlaneCharLogic:ActivateSubSlot", R"("C01",1)", -50100},
        {"slot 2 before slot 1", "PlaneCharLogic:ActivateSubSlot", R"("C01",2)", -50100},
        {"the exclusive slot, which the tree opens", "PlaneCharLogic:ActivateSubSlot", R"("C01",0)", -99992},
        {"locking the exclusive slot", "PlaneCharLogic:SetLocked", R"("C01",0,true)", -99992},
        {"a slot argument that is no number", "PlaneCharLogic:Giveup", R"("C01","one")", -99992},
    };
    // The named fields are the resources a request could have charged and the record it could have
    // altered.
    ExpectRefusedChangingNothing(pilot, refusals, {"Gold", "Diamond", "RawMat", "OwnerPlaneCharacter"});

    // Short of gold and without diamonds to cover it: refused with the wallet's code.
    pilot.Seed("OwnerTechnology", std::string(kFortyLevels));
    // 100 gold is far below the 8000 that activation takes, and the diamonds were set to 0 above,
    // so nothing can make up the difference.
    pilot.Seed("Gold", 100);
    EXPECT_EQ(Code("PlaneCharLogic:ActivateSubSlot", R"("C01",1)"), -50000);
    EXPECT_EQ(Code("PlaneCharLogic:Development", R"("C01",0,false)"), -50000);
    // Neither refused call may leave a new slot or a waiting result behind, so the text must equal
    // what was seeded.
    EXPECT_EQ(pilot.Stored().At("OwnerPlaneCharacter").ToString(), R"({"C01":[{"id":"EXCBlanC1","lv":1,"lk":0}]})");
}

} // namespace
