/*
 * Follows equipment from creation through installing, strengthening, removal and recycling, and
 * checks what each step takes from the player's stored resources. The fixture seeds round amounts,
 * so the expected balances can be worked out from the prices noted above it. Pieces are known by
 * the id that creation returns, and later calls pass that id back to move the piece between the
 * storage and a plane. Refused requests are compared field by field with the profile as it was
 * before them, and the timer is read against the server's clock.
 */
#include "services/support/game_pilot.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"

#include <gtest/gtest.h>

namespace {

using testing_support::GamePilot;
using testing_support::TestServer;

// Reads a profile field that holds JSON text. A missing field, text that does not parse and a
// value that is no object all give an empty dictionary, so a record not yet written reads as one
// without entries.
engine::ValueDict Object(const engine::ValueDict& stored, const char* key) {
    const engine::Value* text = stored.Find(key);
    const auto parsed = text != nullptr ? engine::Json::TryParse(text->ToString()) : std::nullopt;
    return parsed && parsed->AsDict() ? *parsed->AsDict() : engine::ValueDict();
}

// The same for a field that holds a list: anything unreadable counts as no pieces.
engine::ValueList List(const engine::ValueDict& stored, const char* key) {
    const engine::Value* text = stored.Find(key);
    const auto parsed = text != nullptr ? engine::Json::TryParse(text->ToString()) : std::nullopt;
    return parsed && parsed->AsList() ? *parsed->AsList() : engine::ValueList();
}

// A material used up and one never held both read as 0, so a test need not care whether the entry
// is dropped at zero.
std::int32_t RawMat(const engine::ValueDict& stored, const char* id) {
    const engine::ValueDict mats = Object(stored, "RawMat");
    return mats.Contains(id) ? mats.At(id).ToInt32() : 0;
}

int Code(const engine::ValueDict& reply) {
    return reply.At("code").ToInt32();
}

// Armor of the first grade costs 12 "A1", returns 4, installs on the trainer for 800 gold and
// comes off for 400; strengthening it takes 3 "AX" for an hour (the shipped tables).
class EquipmentMethods : public testing::Test {
protected:
    // 40 "A1" pays for three pieces at 12 each and leaves 4; 4 "AX" pays for a single
    // strengthening at 3 and leaves 1. The tests rely on these remainders.
    EquipmentMethods() : pilot(server) {
        pilot.Seed("RawMat", std::string(R"({"A1":40,"AX":4})"));
        pilot.Seed("Gold", 5000);
        pilot.Seed("Diamond", 100);
    }

    // Declared before the pilot, which is constructed from it and must be destroyed first.
    TestServer server;
    GamePilot pilot;
};

TEST_F(EquipmentMethods, CreatedPiecesAreRolledIntoTheStorageAndPaidInMaterialsOnce) {
    const auto one = pilot.Call("PlaneLogic:CreateEquipment", R"("A",1)");
    ASSERT_EQ(Code(one), 0) << one.At("errorMsg").ToString();
    const std::string id = one.At("NewCreatedEquipment").ToString();
    // Searching backwards from position 0 can only match at the start, so this is a prefix test:
    // kind "A", then rarity 1.
    EXPECT_EQ(id.rfind("A_1_", 0), 0u) << id;
    // Four underscores make five parts, the same shape as the "A_3_1_0_0" used further down.
    EXPECT_EQ(std::count(id.begin(), id.end(), '_'), 4) << id;

    const auto batch = pilot.Call("PlaneLogic:BatchCreateEquipment", R"("A",1,2)");
    ASSERT_EQ(Code(batch), 0) << batch.At("errorMsg").ToString();
    const auto made = batch.At("BatchCreatedEquipment").AsList();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Count(), 2u);

    const engine::ValueDict stored = pilot.Stored();
    // Three pieces at 12 take 36 of the 40, leaving 4.
    EXPECT_EQ(RawMat(stored, "A1"), 40 - 3 * 12);
    const engine::ValueList spare = List(stored, "SpareEquipment");
    ASSERT_EQ(spare.Count(), 3u);
    // New pieces go to the end of the storage, so the single piece comes before those of the
    // batch.
    EXPECT_EQ(spare[0].ToString(), id);
    EXPECT_EQ(spare[1].ToString(), (*made)[0].ToString());
    // The materials covered the whole price, so no diamonds may be taken.
    EXPECT_EQ(stored.At("Diamond").ToInt32(), 100);
}

TEST_F(EquipmentMethods, AShortfallOfMaterialsIsBoughtWithDiamondsOrRefused) {
    // Six are held and twelve are needed, so the other six have to be paid for in diamonds. The
    // test asks only that some were spent and does not fix the rate.
    pilot.Seed("RawMat", std::string(R"({"A1":6})"));
    const auto covered = pilot.Call("PlaneLogic:CreateEquipment", R"("A",1)");
    ASSERT_EQ(Code(covered), 0) << covered.At("errorMsg").ToString();
    const engine::ValueDict stored = pilot.Stored();
    EXPECT_EQ(RawMat(stored, "A1"), 0);
    EXPECT_LT(stored.At("Diamond").ToInt32(), 100);

    // Now neither materials nor diamonds are left, so the call fails and the storage still holds
    // just the first piece.
    pilot.Seed("Diamond", 0);
    EXPECT_EQ(Code(pilot.Call("PlaneLogic:CreateEquipment", R"("A",1)")), -50000);
    EXPECT_EQ(List(pilot.Stored(), "SpareEquipment").Count(), 1u);
}

TEST_F(EquipmentMethods, RequestsThatCannotBeMetChangeNothing) {
    const std::string id = pilot.Call("PlaneLogic:CreateEquipment", R"("A",1)").At("NewCreatedEquipment").ToString();
    // The storage is cut to a single place after the piece is made, so that piece fills it and the
    // first case below finds no room.
    pilot.Seed("GameEtc", std::string(R"({"EquipRep":1})"));
    struct Refusal {
        const char* what;
        const char* method;
        // Owned text rather than a pointer, because several cases build their arguments around the
        // id created at run time.
        std::string args;
        int code;
    };
    // The codes follow the kind of refusal: -99992 for arguments that make no sense, -88887 for a
    // piece that is not where the request says, -88888 for the limits of the storage and -80102
    // for a plane not owned. The mixed batch names one held piece and one that is not, and the
    // held one must stay too. Its list is JSON inside a string argument, hence the escaped quotes.
    const Refusal refusals[] = {
        {"creating into a full storage", "PlaneLogic:CreateEquipment", R"("A",1)", -88888},
        {"an unknown kind", "PlaneLogic:CreateEquipment", R"("X",1)", -99992},
        {"an unknown rarity", "PlaneLogic:CreateEquipment", R"("A",7)", -99992},
        {"a batch beyond ten", "PlaneLogic:BatchCreateEquipment", R"("A",1,11)", -99992},
        {"installing on a plane not owned", "PlaneLogic:InstallEquipment", R"("C02",")" + id + R"(")", -80102},
        {"installing a piece not in the storage", "PlaneLogic:InstallEquipment", R"("C01","A_3_1_0_0")", -88887},
        {"installing what is no id", "PlaneLogic:InstallEquipment", R"("C01","A_1")", -99992},
        {"removing a piece the plane lacks", "PlaneLogic:UninstallEquipment", R"("C01",")" + id + R"(")", -88887},
        {"strengthening a piece not installed", "PlaneLogic:StrengthenEquipment", R"("C01",")" + id + R"(",0.0)",
         -88887},
        {"recycling a piece not held", "PlaneLogic:ReclaimEquipment", R"("E_1_1_0_0")", -88887},
        {"recycling a batch with one piece not held", "PlaneLogic:BatchReclaimEquipment",
         R"("[\")" + id + R"(\",\"E_1_1_0_0\"]")", -88887},
        {"recycling a batch that is no list", "PlaneLogic:BatchReclaimEquipment", R"("nope")", -99992},
        {"buying places beyond the largest storage", "PlaneLogic:AddRepoVolume", "150", -88888},
        {"buying no places", "PlaneLogic:AddRepoVolume", "0", -88888},
    };
    for (const Refusal& refusal : refusals) {
        // Taken anew for every case, so a change is blamed on the request that made it and not on
        // a later one.
        const engine::ValueDict before = pilot.Stored();
        const auto reply = pilot.Call(refusal.method, refusal.args);
        EXPECT_EQ(Code(reply), refusal.code) << refusal.what;
        EXPECT_FALSE(reply.At("errorMsg").ToString().empty()) << refusal.what;
        const engine::ValueDict after = pilot.Stored();
        for (const char* key : {"Gold", "Diamond", "RawMat", "SpareEquipment", "Equipment", "GameEtc", "Timing"}) {
            const engine::Value* was = before.Find(key);
            const engine::Value* is = after.Find(key);
            // A missing field is compared as empty text, so one that first appears with content,
            // such as a timer, counts as a change.
            EXPECT_EQ(is ? is->ToString() : "", was ? was->ToString() : "") << refusal.what << ": " << key;
        }
    }
}

TEST_F(EquipmentMethods, InstallingStrengtheningAndRemovingMoveThePieceAndRunTheTimerOnTheServerClock) {
    const std::string id = pilot.Call("PlaneLogic:CreateEquipment", R"("A",1)").At("NewCreatedEquipment").ToString();
    const std::string planeAndId = R"("C01",")" + id + R"(")";
    const auto installed = pilot.Call("PlaneLogic:InstallEquipment", planeAndId);
    ASSERT_EQ(Code(installed), 0) << installed.At("errorMsg").ToString();
    // Compared as exact text: the piece has to be on the plane and out of the storage in the same
    // reply.
    EXPECT_EQ(installed.At("Equipment").ToString(), R"({"C01":[")" + id + R"("]})");
    EXPECT_EQ(installed.At("SpareEquipment").ToString(), "[]");
    EXPECT_EQ(installed.At("Gold").ToInt32(), 5000 - 800);

    // A second armor for the same plane must wait until the first is off.
    const std::string other = pilot.Call("PlaneLogic:CreateEquipment", R"("A",1)").At("NewCreatedEquipment").ToString();
    EXPECT_EQ(Code(pilot.Call("PlaneLogic:InstallEquipment", R"("C01",")" + other + R"(")")), -99992);

    const auto strengthened = pilot.Call("PlaneLogic:StrengthenEquipment", R"("C01",")" + id + R"(",1.0)");
    ASSERT_EQ(Code(strengthened), 0) << strengthened.At("errorMsg").ToString();
    const engine::ValueDict timers = Object(pilot.Stored(), "Timing");
    // Timers are filed under the plane and the piece together, so the key can be rebuilt from the
    // two arguments of the call.
    const engine::Value* timer = timers.Find("Equip_C01_" + id);
    ASSERT_NE(timer, nullptr);
    // "s" is the start in seconds on the server's clock and "t" the length, here one hour.
    EXPECT_EQ(timer->AsDict()->At("s").ToInt64(), server.Clock().NowSeconds());
    EXPECT_EQ(timer->AsDict()->At("t").ToInt32(), 3600);
    EXPECT_EQ(RawMat(pilot.Stored(), "AX"), 1);

    // Running, it cannot be started again; once the clock has passed its end it can (with
    // material enough: one "AX" is held and three are asked, and no diamonds cover it).
    EXPECT_EQ(Code(pilot.Call("PlaneLogic:StrengthenEquipment", R"("C01",")" + id + R"(",1.0)")), -99992);
    // One second beyond the 3600. The refusal changes from -99992 to -50000, which shows that the
    // timer no longer blocks and only the price does.
    server.Clock().Advance(3601LL * 1000);
    EXPECT_EQ(Code(pilot.Call("PlaneLogic:StrengthenEquipment", R"("C01",")" + id + R"(",1.0)")), -50000);
    EXPECT_EQ(pilot.Stored().At("Diamond").ToInt32(), 100);

    const auto removed = pilot.Call("PlaneLogic:UninstallEquipment", planeAndId);
    ASSERT_EQ(Code(removed), 0) << removed.At("errorMsg").ToString();
    EXPECT_EQ(removed.At("Equipment").ToString(), R"({"C01":[]})");
    // Both pieces are in the storage now: the second armor, which was never installed, and the one
    // just taken off.
    EXPECT_EQ(List(pilot.Stored(), "SpareEquipment").Count(), 2u);
    // Removal has its own fee and gives nothing back: 5000 - 800 - 400 leaves 3800.
    EXPECT_EQ(removed.At("Gold").ToInt32(), 5000 - 800 - 400);
}

TEST_F(EquipmentMethods, RecyclingReturnsEachPieceOnceAndPlacesAreBoughtWithDiamonds) {
    const auto batch = pilot.Call("PlaneLogic:BatchCreateEquipment", R"("A",1,3)");
    const auto made = batch.At("BatchCreatedEquipment").AsList();
    ASSERT_TRUE(made);
    const std::string first = (*made)[0].ToString();
    const auto one = pilot.Call("PlaneLogic:ReclaimEquipment", R"(")" + first + R"(")");
    ASSERT_EQ(Code(one), 0) << one.At("errorMsg").ToString();
    // The same piece again is gone unless the storage held it twice.
    const std::string second = (*made)[1].ToString();
    const std::string third = (*made)[2].ToString();
    // The batch form takes one string argument that itself holds a JSON list of ids.
    const auto both =
        pilot.Call("PlaneLogic:BatchReclaimEquipment", R"("[\")" + second + R"(\",\")" + third + R"(\"]")");
    ASSERT_EQ(Code(both), 0) << both.At("errorMsg").ToString();
    EXPECT_EQ(List(pilot.Stored(), "SpareEquipment").Count(), 0u);
    // Three pieces cost 36 and each returns 4, so 40 - 36 + 12 leaves 16.
    EXPECT_EQ(RawMat(pilot.Stored(), "A1"), 40 - 36 + 3 * 4);

    const auto bought = pilot.Call("PlaneLogic:AddRepoVolume", "2");
    ASSERT_EQ(Code(bought), 0) << bought.At("errorMsg").ToString();
    // Two places bring the storage from 30 to 32 and use up all 100 diamonds, 50 for each, so the
    // next purchase cannot be paid.
    EXPECT_EQ(Object(pilot.Stored(), "GameEtc").At("EquipRep").ToInt32(), 32);
    EXPECT_EQ(pilot.Stored().At("Diamond").ToInt32(), 0);
    EXPECT_EQ(Code(pilot.Call("PlaneLogic:AddRepoVolume", "1")), -50000);
}

TEST_F(EquipmentMethods, TheTutorialFormMakesOnePieceAndCompletesTheLaboratoryStage) {
    const auto reply = pilot.Call("PlaneLogic:BatchCreateEquipmentInTutorial", R"("A",1,1)");
    ASSERT_EQ(Code(reply), 0) << reply.At("errorMsg").ToString();
    EXPECT_EQ(reply.At("BatchCreatedEquipment").AsList()->Count(), 1u);
    // The stage is completed by the creation call itself; no separate request reports it.
    EXPECT_EQ(Object(pilot.Stored(), "TutorialStage").At("Laboratory").ToInt32(), 1);
}

} // namespace
