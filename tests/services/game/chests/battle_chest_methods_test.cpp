/*
 * Drives the battle chest methods from outside: each test starts its own server and pilot, seeds
 * stored fields, calls a method by name and checks the reply code and what was stored. A slot's
 * "st" tells its stage: 1 holds a chest not started, 2 one whose time runs, 0 nothing. Unlocking
 * moves 1 to 2, and opening empties the slot from either stage, at a price while time is left.
 * Times in the record are seconds, while the test clock is advanced in milliseconds.
 */
#include "services/game/season/season_calendar.h"
#include "services/support/game_pilot.h"
#include "services/support/refusals.h"

#include "engine/base/json.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/progression/plane_upgrade_cfg_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using testing_support::ExpectRefusedChangingNothing;
using testing_support::GamePilot;
using testing_support::Refusal;
using testing_support::TestServer;

/// The stored chest record, parsed.
engine::ValueDict Chests(GamePilot& pilot) {
    // The field is stored as JSON text, so it is parsed anew and the dictionary copied out. The
    // result is a snapshot: fetch it again after a call to see what changed.
    return *engine::Json::Parse(pilot.Stored().At("BattleChest").ToString()).AsDict();
}

// Reads through Chests on each use, so it shows the slot as the latest call left it. Meant for a
// slot the record lists, since the entry is dereferenced directly.
engine::ValueDict SlotOf(GamePilot& pilot, const char* slot) {
    return *Chests(pilot).At("slots").AsDict()->At(slot).AsDict();
}

/// A league-1 chest 12 (three hours) in "s1", and `keys` chest keys.
void SeedChest(GamePilot& pilot, int keys = 0) {
    // Replaces the whole record, so a second seeding also resets the slot and the keys. "sn" is 3
    // * 3600 = 10800 seconds, and "tm" is 0 because nothing has started. Only "s1" is listed; "s2"
    // and "s3" then count as empty slots.
    pilot.Seed("BattleChest", std::string(R"({"nd":1,"fwc":1,"kc":)") + std::to_string(keys) +
                                  R"(,"slots":{"s1":{"st":1,"lg":1,"q":12,"tm":0,"sn":10800,"wt":0,"ml":0}}})");
}

TEST(BattleChestMethods, AChestUnlocksOnTheServerClockAndOpensFreeWithItsContents) {
    TestServer server;
    GamePilot pilot(server);
    SeedChest(pilot);
    // Read before the opening, so that the check below measures a gain and does not depend on what
    // a new player starts with.
    const int gold = pilot.Stored().At("Gold").ToInt32();
    const auto unlocked = pilot.Call("BattleChestLogic:UnlockBattleChest", R"("s1")");
    ASSERT_EQ(unlocked.At("code").ToInt32(), 0) << unlocked.At("errorMsg").ToString();
    EXPECT_EQ(SlotOf(pilot, "s1").At("st").ToInt32(), 2);
    // Repeated, it is refused: the chest is unlocking already.
    EXPECT_EQ(pilot.Call("BattleChestLogic:UnlockBattleChest", R"("s1")").At("code").ToInt32(), -90204);

    // Exactly the chest's 10800 seconds, in milliseconds. Nothing is left to pay for at that
    // moment, so the opening is free although the flag below is false, which asks to pay in
    // diamonds.
    server.Clock().Advance(10800LL * 1000);
    const auto opened = pilot.Call("BattleChestLogic:OpenBattleChest", R"("s1",false)");
    ASSERT_EQ(opened.At("code").ToInt32(), 0) << opened.At("errorMsg").ToString();
    // The reply carries the emptied slots, the contents for the reveal, and the new holdings.
    EXPECT_EQ(SlotOf(pilot, "s1").At("st").ToInt32(), 0);
    EXPECT_TRUE(opened.Contains("BattleChest"));
    // The contents are JSON text inside the reply and need a parse of their own.
    const auto content = engine::Json::Parse(opened.At("TempChestContent").ToString()).AsDict();
    ASSERT_NE(content, nullptr);
    // League 1, chest 12: 120 to 200 gold, 10 to 20 chips, 14 blueprints.
    const int won = content->At("JB").ToInt32();
    EXPECT_GE(won, 120);
    EXPECT_LE(won, 200);
    // The reply gives the new total, not the amount won.
    EXPECT_EQ(opened.At("Gold").ToInt32(), gold + won);
    EXPECT_GE(content->At("XP").ToInt32(), 10);
    int blueprints = 0;
    // Blueprints are listed per plane under "BP_" keys. Which planes come up is left open here;
    // the test holds only their sum to 14.
    for (const auto& [key, value] : *content) {
        if (key.starts_with("BP_"))
            blueprints += value.ToInt32();
    }
    EXPECT_EQ(blueprints, 14);
    EXPECT_TRUE(opened.Contains("Blueprint"));
    // Opened twice, the second finds nothing, and the gold stays.
    EXPECT_EQ(pilot.Call("BattleChestLogic:OpenBattleChest", R"("s1",false)").At("code").ToInt32(), -90201);
    EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), gold + won);
}

// A VIP's rate and the server's chest acceleration, while its window holds the time, shorten the
// unlock together; an acceleration whose window has passed shortens nothing.
TEST(BattleChestMethods, TheChestAccelerationAndVipShortenTheUnlockTogether) {
    // With "s" at 0 the window reaches up to second "d", so 2000000000 is still running and 10 is
    // long past. The outer key selects the kind of acceleration: "4" acts on chests, and the same
    // window under "1" must not.
    constexpr const char* kRunning = R"({"4":{"cur":{"s":0,"d":2000000000}}})";
    const struct {
        const char* what;
        bool vip;
        const char* acceleration;
        bool accelerated;
    } cases[] = {
        {"no rate", false, nullptr, false},
        {"a running acceleration", false, kRunning, true},
        {"a passed acceleration", false, R"({"4":{"cur":{"s":0,"d":10}}})", false},
        {"another acceleration", false, R"({"1":{"cur":{"s":0,"d":2000000000}}})", false},
        {"both", true, kRunning, true},
    };
    // A new server and player for each case keep one case's seeded acceleration or VIP time out of
    // the next.
    for (const auto& c : cases) {
        TestServer server;
        GamePilot pilot(server);
        // The server has read the game's tables by now.
        const auto misc = Zarn::CfgDataCollection::GetMiscCfgData();
        // With a rate of zero the accelerated cases would expect the same 10800 seconds as the
        // others and prove nothing.
        ASSERT_GT(misc->AccOpenChestAdd(), 0.0F);
        // The rates are added, not applied one after the other. Rates of 0.1 and 0.2, for example,
        // would leave 70% of the time, about 7560 seconds, and not 72%.
        const float rate = (c.vip ? misc->VipOpenChestAdd() : 0.0F) + (c.accelerated ? misc->AccOpenChestAdd() : 0.0F);
        SeedChest(pilot);
        if (c.acceleration != nullptr)
            pilot.Seed("ProAcc", engine::Value(std::string(c.acceleration)));
        // 4000000000 is beyond the 32-bit integer range, so it is seeded as a double.
        if (c.vip)
            pilot.Seed("Vip", engine::Value(4000000000.0));
        const auto unlocked = pilot.Call("BattleChestLogic:UnlockBattleChest", R"("s1")");
        ASSERT_EQ(unlocked.At("code").ToInt32(), 0) << c.what;
        // Unlocking rewrites "sn" with the shortened time. The cap at 1 keeps it from going
        // negative, and a started second counts whole. The sum stays in float because the same sum
        // in double can round up to a different second.
        EXPECT_EQ(SlotOf(pilot, "s1").At("sn").ToInt32(),
                  static_cast<int>(std::ceil((1.0F - std::min(rate, 1.0F)) * 10800.0F)))
            << c.what;
    }
}

// Blueprints of a plane at its highest level are of no use: the reveal lists them with their
// surplus line, the player gets the class's gold for each, and the holdings stay as they were.
TEST(BattleChestMethods, BlueprintsOfAPlaneAtItsTopLevelComeAsGold) {
    using namespace Zarn;
    TestServer server;
    GamePilot pilot(server);
    SeedChest(pilot);
    const auto catalogue = CfgDataCollection::GetTextCfg<PlaneEtcInfoCfgData>();
    const auto upgrades = CfgDataCollection::GetTextCfg<PlaneUpgradeCfgData>();
    // Which planes the chest will draw is not known beforehand, so every open plane is put at its
    // highest level. Whatever comes up is then surplus.
    engine::ValueDict top;
    for (const std::string& plane : catalogue->GetOpenPlaneList())
        top.Set(plane, upgrades->GetPlaneMaxLevel(plane));
    pilot.Seed("PlaneLevel", engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(top))));
    // A player may have no blueprint field at all. It is read the same way before and after, so a
    // field that newly appears with contents fails the test too.
    const std::string before = pilot.Stored().Contains("Blueprint") ? pilot.Stored().At("Blueprint").ToString() : "";
    const int gold = pilot.Stored().At("Gold").ToInt32();

    ASSERT_EQ(pilot.Call("BattleChestLogic:UnlockBattleChest", R"("s1")").At("code").ToInt32(), 0);
    server.Clock().Advance(10800LL * 1000);
    const auto opened = pilot.Call("BattleChestLogic:OpenBattleChest", R"("s1",false)");
    ASSERT_EQ(opened.At("code").ToInt32(), 0) << opened.At("errorMsg").ToString();
    const auto content = engine::Json::Parse(opened.At("TempChestContent").ToString()).AsDict();
    ASSERT_NE(content, nullptr);
    int listed = 0, surplus = 0, exchanged = 0;
    for (const auto& [key, value] : *content) {
        if (key.starts_with("BP_"))
            listed += value.ToInt32();
        if (key.starts_with("ExBp_")) {
            // Surplus is listed under "ExBp_" plus the plane's name; dropping those 5 characters
            // gives the name to look up. The price goes by the plane's category, so each line is
            // multiplied by its own: 4 pieces at 20 gold and 10 at 50 would make 580.
            surplus += value.ToInt32();
            exchanged += value.ToInt32() * upgrades->GetExchageGold(catalogue->GetPlaneCategory(key.substr(5)));
        }
    }
    // The same 14 blueprints appear twice in the reveal, once as drawn and once as surplus.
    EXPECT_EQ(listed, 14);
    EXPECT_EQ(surplus, 14);
    // Guards the sum below: if the exchange paid nothing, it would hold without any surplus gold.
    EXPECT_GT(exchanged, 0);
    // "JB" covers only the chest's own gold; the exchanged gold comes on top of it.
    EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), gold + content->At("JB").ToInt32() + exchanged);
    EXPECT_EQ(pilot.Stored().Contains("Blueprint") ? pilot.Stored().At("Blueprint").ToString() : "", before);
}

TEST(BattleChestMethods, OpeningEarlyCostsDiamondsOrKeysForTheTimeLeft) {
    TestServer server;
    GamePilot pilot(server);
    // 10800 seconds left: 18 diamonds (one per started ten minutes) or 3 keys (one per hour).
    SeedChest(pilot, 2);
    // One short of the 18 diamonds, just as the 2 seeded keys are one short of 3, so both ways to
    // pay are tried right at their limit.
    pilot.Seed("Diamond", 17);
    EXPECT_EQ(pilot.Call("BattleChestLogic:OpenBattleChest", R"("s1",false)").At("code").ToInt32(), -50000);
    EXPECT_EQ(pilot.Call("BattleChestLogic:OpenBattleChest", R"("s1",true)").At("code").ToInt32(), -50000);
    // A refused opening must neither start the chest nor take part of the price.
    EXPECT_EQ(SlotOf(pilot, "s1").At("st").ToInt32(), 1);
    EXPECT_EQ(pilot.Stored().At("Diamond").ToInt32(), 17);
    EXPECT_EQ(Chests(pilot).At("kc").ToInt32(), 2);

    // Started and half run out, the price follows the server clock: 90 minutes are 9 diamonds.
    ASSERT_EQ(pilot.Call("BattleChestLogic:UnlockBattleChest", R"("s1")").At("code").ToInt32(), 0);
    // 10800 - 5400 leaves 5400 seconds, or 9 times 600.
    server.Clock().Advance(5400LL * 1000);
    const auto paid = pilot.Call("BattleChestLogic:OpenBattleChest", R"("s1",false)");
    ASSERT_EQ(paid.At("code").ToInt32(), 0) << paid.At("errorMsg").ToString();
    // 17 - 9 = 8.
    EXPECT_EQ(paid.At("Diamond").ToInt32(), 8);

    // With keys: 3 hours need 3 keys.
    SeedChest(pilot, 3);
    // The newly seeded chest was never unlocked. It can still be opened, and its full time is
    // charged.
    const auto keyed = pilot.Call("BattleChestLogic:OpenBattleChest", R"("s1",true)");
    ASSERT_EQ(keyed.At("code").ToInt32(), 0) << keyed.At("errorMsg").ToString();
    EXPECT_EQ(Chests(pilot).At("kc").ToInt32(), 0);
    // Paying with keys leaves the diamonds alone.
    EXPECT_EQ(pilot.Stored().At("Diamond").ToInt32(), 8);
}

TEST(BattleChestMethods, RequestsOnSlotsThatHoldNothingOrAreNotOwnedChangeNothing) {
    TestServer server;
    GamePilot pilot(server);
    SeedChest(pilot);
    // More than either extra slot costs (120 and 240), so no purchase below can fail merely for
    // want of diamonds.
    pilot.Seed("Diamond", 500);
    // The codes tell the cases apart: -90201 for a slot with no chest, -90202 for one the player
    // does not have, and -99992 for a request that is itself out of order, such as a missing
    // argument.
    const Refusal refusals[] = {
        {"open an empty slot", "BattleChestLogic:OpenBattleChest", R"("s2",false)", -90201},
        {"unlock an empty slot", "BattleChestLogic:UnlockBattleChest", R"("s3")", -90201},
        {"open a slot not bought", "BattleChestLogic:OpenBattleChest", R"("s5",false)", -90202},
        {"a slot that does not exist", "BattleChestLogic:UnlockBattleChest", R"("s9")", -90202},
        {"queue without the season privilege", "BattleChestLogic:JoinUnlockQueue", R"("s1")", -90206},
        {"buy s6 before s5", "BattleChestLogic:PurchaseBattleChestSlot", R"("s6")", -99992},
        {"buy a fixed slot", "BattleChestLogic:PurchaseBattleChestSlot", R"("s2")", -99992},
        {"no key flag", "BattleChestLogic:OpenBattleChest", R"("s1")", -99992},
    };
    ExpectRefusedChangingNothing(pilot, refusals, {"BattleChest", "Diamond"});
}

TEST(BattleChestMethods, ExtraSlotsAreBoughtOnceInOrderAndTakeTheNextChest) {
    TestServer server;
    GamePilot pilot(server);
    pilot.Seed("Diamond", 400);
    const auto fifth = pilot.Call("BattleChestLogic:PurchaseBattleChestSlot", R"("s5")");
    ASSERT_EQ(fifth.At("code").ToInt32(), 0) << fifth.At("errorMsg").ToString();
    EXPECT_EQ(fifth.At("Diamond").ToInt32(), 280);
    // The repeat costs nothing either: the next purchase starts from 280 and leaves 280 - 240 =
    // 40.
    EXPECT_EQ(pilot.Call("BattleChestLogic:PurchaseBattleChestSlot", R"("s5")").At("code").ToInt32(), -90203);
    EXPECT_EQ(pilot.Call("BattleChestLogic:PurchaseBattleChestSlot", R"("s6")").At("Diamond").ToInt32(), 40);
    EXPECT_EQ(SlotOf(pilot, "s6").At("st").ToInt32(), 0);
    EXPECT_EQ(pilot.Stored().At("Diamond").ToInt32(), 40);
}

TEST(BattleChestMethods, AQueuedChestWaitsForTheUnlockingOneThenCountsItsOwnTime) {
    TestServer server;
    GamePilot pilot(server);
    const std::int64_t now = server.Clock().NowSeconds();
    // "s1" started at this very moment with 3600 seconds to run, so its end is known exactly; "s2"
    // is waiting with 900 of its own.
    pilot.Seed("BattleChest", R"({"slots":{"s1":{"st":2,"lg":1,"q":12,"tm":)" + std::to_string(now) +
                                  R"(,"sn":3600,"wt":0},"s2":{"st":1,"lg":1,"q":11,"sn":900}}})");
    // One chest unlocks at a time; the queue is the season privilege's.
    EXPECT_EQ(pilot.Call("BattleChestLogic:UnlockBattleChest", R"("s2")").At("code").ToInt32(), -90205);
    // The privilege counts for the season whose id is stored with it, so the id is worked out from
    // the server's clock and not written as a fixed number.
    const int season = Zarn::Services::SeasonCalendar::SeasonIdAt(static_cast<double>(now));
    pilot.Seed("SznMan", R"({"ti":1,"id":)" + std::to_string(season) + "}");
    server.Clock().Advance(600LL * 1000);
    const auto queued = pilot.Call("BattleChestLogic:JoinUnlockQueue", R"("s2")");
    ASSERT_EQ(queued.At("code").ToInt32(), 0) << queued.At("errorMsg").ToString();
    // 600 of the first chest's 3600 seconds are gone, so the queued one waits for the remaining
    // 3000.
    EXPECT_EQ(SlotOf(pilot, "s2").At("wt").ToInt32(), 3000);
    // At the end of the first chest's time the second still needs all of its own 900 seconds.
    server.Clock().Advance(3000LL * 1000);
    pilot.Seed("Diamond", 1);
    // 900 seconds are one and a half times ten minutes, charged as 2 diamonds. One is refused and
    // two are taken, which shows that the wait did not count towards the chest's own time.
    EXPECT_EQ(pilot.Call("BattleChestLogic:OpenBattleChest", R"("s2",false)").At("code").ToInt32(), -50000);
    pilot.Seed("Diamond", 2);
    const auto early = pilot.Call("BattleChestLogic:OpenBattleChest", R"("s2",false)");
    EXPECT_EQ(early.At("code").ToInt32(), 0) << early.At("errorMsg").ToString();
    EXPECT_EQ(early.At("Diamond").ToInt32(), 0);
}

} // namespace

namespace {

TEST(BattleChestMethods, TheHangarGuidesFirstChestOpensWithoutKeysOrDiamonds) {
    testing_support::TestServer server;
    testing_support::GamePilot pilot(server);
    pilot.Seed("Diamond", 0);
    // "q" 201 with "fwc" at 0 marks the free first chest. The record has no keys and the player no
    // diamonds, so any price at all would be refused.
    pilot.Seed("BattleChest", R"({"nd":1,"fwc":0,"slots":{"s1":{"st":1,"lg":1,"q":201,"sn":60}}})");
    const auto opened = pilot.Call("BattleChestLogic:OpenBattleChestInTutorial", R"("s1",true)");
    ASSERT_EQ(opened.At("code").ToInt32(), 0) << opened.At("errorMsg").ToString();
    const auto chests = engine::Json::Parse(opened.At("BattleChest").ToString()).AsDict();
    // Set by the free opening, so that the next chest is no longer free.
    EXPECT_EQ(chests->At("fwc").ToInt32(), 1);
    EXPECT_EQ(chests->At("slots").AsDict()->At("s1").AsDict()->At("st").ToInt32(), 0);
    // Any other chest is priced the same through the tutorial's method.
    pilot.Seed("BattleChest", R"({"slots":{"s1":{"st":1,"lg":1,"q":12,"sn":10800}}})");
    EXPECT_EQ(pilot.Call("BattleChestLogic:OpenBattleChestInTutorial", R"("s1",true)").At("code").ToInt32(), -50000);
}

} // namespace

namespace {

// Two first chests in a record (as older servers handed out) open free only once between them.
TEST(BattleChestMethods, TheFirstChestOpensFreeOnlyOnce) {
    testing_support::TestServer server;
    testing_support::GamePilot pilot(server);
    pilot.Seed("Diamond", 0);
    pilot.Seed("BattleChest", R"({"nd":2,"fwc":0,"slots":{"s1":{"st":1,"lg":1,"q":201,"sn":60},)"
                              R"("s2":{"st":1,"lg":1,"q":201,"sn":60}}})");
    ASSERT_EQ(pilot.Call("BattleChestLogic:OpenBattleChest", R"("s1",false)").At("code").ToInt32(), 0);
    // The first opening used up the free one, so this chest costs a diamond for its 60 seconds,
    // and the player has none.
    EXPECT_EQ(pilot.Call("BattleChestLogic:OpenBattleChest", R"("s2",false)").At("code").ToInt32(), -50000);
    EXPECT_EQ(SlotOf(pilot, "s2").At("q").ToInt32(), 201) << "the refused chest stays";
}

} // namespace
