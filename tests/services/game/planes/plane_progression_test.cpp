#include "services/support/game_pilot.h"
#include "services/support/refusals.h"

#include <gtest/gtest.h>

namespace {

using testing_support::ExpectRefusedChangingNothing;
using testing_support::GamePilot;
using testing_support::Refusal;
using testing_support::TestServer;

TEST(PlaneMethods, BuyingSellingAndBuyingBackMovePlanesAndGoldAndRefuseWhatIsNotAllowed) {
    TestServer server;
    GamePilot pilot(server);
    EXPECT_EQ(pilot.Stored().At("OwnerPlanes").ToString(), R"(["C01"])");

    // C02 unlocks at level 2: a level-1 pilot is refused at the price, and nothing is paid.
    EXPECT_EQ(pilot.Call("PlaneLogic:PurchasePlane", R"("C02",1)").At("code").ToInt32(), -50100);
    EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), 5000);

    // In advance it costs 60 diamonds; the reply carries the changed keys.
    const auto bought = pilot.Call("PlaneLogic:PurchasePlane", R"("C02",2)");
    ASSERT_EQ(bought.At("code").ToInt32(), 0) << bought.At("errorMsg").ToString();
    EXPECT_EQ(bought.At("Diamond").ToInt32(), 40);
    EXPECT_EQ(bought.At("OwnerPlanes").ToString(), R"(["C01","C02"])");

    const Refusal refusals[] = {
        {"an owned plane again", "PlaneLogic:PurchasePlane", R"("C02",2)", -80101},
        {"a plane that does not exist", "PlaneLogic:PurchasePlane", R"("Z99",2)", -90101},
        {"an unknown kind of purchase", "PlaneLogic:PurchasePlane", R"("C03",9)", -99992},
        {"buying back a plane never sold", "PlaneLogic:PurchasePlane", R"("C03",3)", -99992},
        {"selling a plane not owned", "PlaneLogic:SellPlane", R"("C03")", -80102},
        {"selling the trainer, which has no price", "PlaneLogic:SellPlane", R"("C01")", -99992},
    };
    ExpectRefusedChangingNothing(pilot, refusals, {"Gold", "Diamond", "OwnerPlanes", "GameEtc"});

    const auto sold = pilot.Call("PlaneLogic:SellPlane", R"("C02")");
    ASSERT_EQ(sold.At("code").ToInt32(), 0);
    EXPECT_EQ(sold.At("Gold").ToInt32(), 5900);
    EXPECT_EQ(sold.At("OwnerPlanes").ToString(), R"(["C01"])");
    // A sold plane comes back at its second price, and then no longer for free.
    const auto back = pilot.Call("PlaneLogic:PurchasePlane", R"("C02",3)");
    ASSERT_EQ(back.At("code").ToInt32(), 0);
    EXPECT_EQ(back.At("Gold").ToInt32(), 2900);
}

TEST(PlaneMethods, ALevelUpSpendsBlueprintsAndGoldOnceAndRefusesAShortfallOfBlueprints) {
    TestServer server;
    GamePilot pilot(server);
    pilot.Seed("Blueprint", std::string(R"({"C01":12})"));

    const auto up = pilot.Call("PlaneLogic:UpgradePlaneLevel", R"("C01","gold")");
    ASSERT_EQ(up.At("code").ToInt32(), 0) << up.At("errorMsg").ToString();
    EXPECT_EQ(up.At("PlaneLevel").ToString(), R"({"C01":2})");
    EXPECT_EQ(up.At("Blueprint").ToString(), R"({"C01":2})");
    EXPECT_EQ(up.At("Gold").ToInt32(), 4500);
    EXPECT_EQ(up.At("Exp").ToInt32(), 20);

    // The next level needs 15 blueprints: refused, with nothing taken.
    EXPECT_EQ(pilot.Call("PlaneLogic:UpgradePlaneLevel", R"("C01","gold")").At("code").ToInt32(), -50000);
    EXPECT_EQ(pilot.Call("PlaneLogic:UpgradePlaneLevel", R"("C01","diamond")").At("code").ToInt32(), -99992);
    EXPECT_EQ(pilot.Call("PlaneLogic:UpgradePlaneLevel", R"("C02","gold")").At("code").ToInt32(), -80102);
    const engine::ValueDict stored = pilot.Stored();
    EXPECT_EQ(stored.At("Gold").ToInt32(), 4500);
    EXPECT_EQ(stored.At("PlaneLevel").ToString(), R"({"C01":2})");
}

} // namespace

namespace {

TEST(TechMethods, AStepIsPaidAtThePlanesPriceAndOpensTheNextPositionsOnlyWhenTheirPrerequisiteIsFinished) {
    TestServer server;
    GamePilot pilot(server);
    // Position 6 follows position 1, which is not finished.
    EXPECT_EQ(pilot.Call("PlaneLogic:UpgradeTech", R"("C01",6)").At("code").ToInt32(), -50100);
    EXPECT_EQ(pilot.Call("PlaneLogic:UpgradeTech", R"("C01",99)").At("code").ToInt32(), -99992);
    EXPECT_EQ(pilot.Call("PlaneLogic:UpgradeTech", R"("C02",1)").At("code").ToInt32(), -80102);
    EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), 5000);

    const auto step = pilot.Call("PlaneLogic:UpgradeTech", R"("C01",1)");
    ASSERT_EQ(step.At("code").ToInt32(), 0) << step.At("errorMsg").ToString();
    EXPECT_EQ(step.At("OwnerTechnology").ToString(), R"({"C01":{"1":1}})");
    EXPECT_EQ(step.At("Gold").ToInt32(), 4800);
    EXPECT_EQ(step.At("Exp").ToInt32(), 10);

    pilot.Seed("OwnerTechnology", std::string(R"({"C01":{"1":5}})"));
    EXPECT_EQ(pilot.Call("PlaneLogic:UpgradeTech", R"("C01",1)").At("code").ToInt32(), -99992);
    const auto opened = pilot.Call("PlaneLogic:UpgradeTechInTutorial", R"("C01",6)");
    ASSERT_EQ(opened.At("code").ToInt32(), 0);
    EXPECT_EQ(opened.At("Gold").ToInt32(), 4300);
    EXPECT_EQ(engine::Json::Parse(opened.At("TutorialStage").ToString()).AsDict()->At("UpgradeTech").ToInt32(), 1);
}

} // namespace

namespace {

TEST(BlueprintMethods, CardsMakeUpWhatTheNextLevelLacksAndScrollsFillItOneAtATime) {
    TestServer server;
    GamePilot pilot(server);
    pilot.Seed("MiscRes", std::string(R"({"LTZHK_C":12,"LTJZ_C":1,"LTJZ_RY":1,"LTJZ_B":1})"));
    pilot.Seed("Blueprint", std::string(R"({"C01":3})"));

    // 3 of 10 held: seven cards are used, not twelve.
    const auto card = pilot.Call("PlaneLogic:UseBpRedeemCard", R"("LTZHK_C","C01")");
    ASSERT_EQ(card.At("code").ToInt32(), 0) << card.At("errorMsg").ToString();
    EXPECT_EQ(card.At("Blueprint").ToString(), R"({"C01":10})");
    EXPECT_EQ(engine::Json::Parse(card.At("MiscRes").ToString()).AsDict()->At("LTZHK_C").ToInt32(), 5);

    struct Refusal {
        const char* what;
        const char* method;
        const char* args;
        int code;
    };
    const Refusal refusals[] = {
        {"nothing lacking", "PlaneLogic:UseBpRedeemCard", R"("LTZHK_C","C01")", -99992},
        {"a scroll of another class", "PlaneLogic:UseBpRedeemScroll", R"("LTJZ_B","C02")", -99992},
        {"a card sent as a scroll", "PlaneLogic:UseBpRedeemScroll", R"("LTZHK_C","C02")", -99992},
        {"a card not held", "PlaneLogic:UseBpRedeemCard", R"("LTZHK_B","B01")", -50000},
        {"no such plane", "PlaneLogic:UseBpRedeemCard", R"("LTZHK_C","Z99")", -90101},
    };
    for (const Refusal& refusal : refusals) {
        const std::string before = pilot.Stored().At("MiscRes").ToString();
        EXPECT_EQ(pilot.Call(refusal.method, refusal.args).At("code").ToInt32(), refusal.code) << refusal.what;
        EXPECT_EQ(pilot.Stored().At("MiscRes").ToString(), before) << refusal.what;
    }

    // A plane not owned yet may collect blueprints too; the random scroll fits any class.
    const auto scroll = pilot.Call("PlaneLogic:UseBpRedeemScroll", R"("LTJZ_RY","B01")");
    ASSERT_EQ(scroll.At("code").ToInt32(), 0);
    EXPECT_EQ(engine::Json::Parse(scroll.At("Blueprint").ToString()).AsDict()->At("B01").ToInt32(), 20);
    EXPECT_EQ(pilot.Call("PlaneLogic:UseBpRedeemScroll", R"("LTJZ_RY","B02")").At("code").ToInt32(), -50000);
}

} // namespace
