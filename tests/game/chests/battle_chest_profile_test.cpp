/*
 * Checks how battle chests are read from the profile text, timed, priced, drawn and titled. Tests
 * load a JSON text through LoadProfile and then ask about its slots; the chest settings come from
 * configs that the fixture writes first. A chest drawn by the simulation is a guess that holds
 * until the next text is loaded. The methods ending in At take the moment as an argument, so the
 * timer can be checked without waiting.
 */
#include "game/chests/battle_chest_profile.h"

#include "game/data/profile_fixture.h"
#include "game/tutorial/tutorial_utils.h"

#include <gtest/gtest.h>

namespace {

using Zarn::BattleChest;
using Zarn::BattleChestProfile;
using Zarn::BattleChestState;
using Zarn::ProfileMgr;
using Zarn::SGData;

class BattleChestProfileTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        WriteConfig("chestData", R"({"201": {"LT_C": {}, "ZHK": 0, "DJ_C": {}, "prob": 1, "TM": 60},
                                     "12": {"LT_C": {}, "ZHK": 0, "DJ_C": {}, "prob": 0.3, "TM": 10800}})");
        WriteConfig("chestKey", R"({"dt": 3600})");
    }
    std::shared_ptr<BattleChestProfile> Profile() { return ProfileMgr::Get<BattleChestProfile>(); }
    double Now() const { return timeManager->ServerTimestamp(); }
};

TEST_F(BattleChestProfileTest, FixedSlotsAlwaysExistAndExtraSlotsOnlyWhenBought) {
    Profile()->LoadProfile(R"({"nd":0,"kc":3})");
    // SlotCount is 5 with nothing bought, while GetAllSlots lists the four slots that exist, so
    // the count is not the size of the list.
    EXPECT_EQ(Profile()->SlotCount(), 5);
    EXPECT_EQ(Profile()->GetAllSlots(), (std::vector<std::string>{"s1", "s2", "s3", "s4"}));
    ASSERT_NE(Profile()->GetBattleChest("s4"), nullptr);
    EXPECT_EQ(Profile()->GetBattleChest("s4")->RealtimeState(), BattleChestState::Empty);
    EXPECT_EQ(Profile()->GetBattleChest("s5"), nullptr);
    EXPECT_EQ(Profile()->GetOwnKeyAmt(), 3);
    // A fixed slot seen empty is marked for the arrival animation of its next chest.
    EXPECT_EQ(SGData::GetInt("btSt_s1", -1, SGData::DataScope::Game), 0);

    Profile()->LoadProfile(R"({"slots":{"s5":{"st":0},"s6":{"st":0}}})");
    EXPECT_EQ(Profile()->SlotCount(), 6);
    EXPECT_EQ(Profile()->GetAllSlots().size(), 6U);
}

TEST_F(BattleChestProfileTest, ATimedChestWaitsCountsDownAndOpensWithItsPriceFalling) {
    const double t = Now();
    // The wait lasts wt = 600 s from tm and the countdown sn = 3600 s after it, so the chest opens
    // at t + 4200. t is read once so that the text and the checks share one start.
    Profile()->LoadProfile(R"({"slots":{"s1":{"st":2,"q":12,"tm":)" + std::to_string(t) + R"(,"sn":3600,"wt":600}}})");
    const auto chest = Profile()->GetBattleChest("s1");
    struct Moment {
        double at;
        bool waiting, counting, open;
        double left;
        std::int32_t price;
    };
    // A waiting chest already reports that it is counting down, with the full 3600 s left. At 1200
    // the countdown is 600 s old, leaving 3000. The price is one diamond per started 600 s: 3600
    // gives 6 and 3000 gives 5.
    const Moment moments[] = {
        {300, true, true, false, 3600, 6},
        {1200, false, true, false, 3000, 5},
        {4200, false, false, true, 0, 0},
    };
    for (const Moment& m : moments) {
        EXPECT_EQ(chest->IsWaitingAt(t + m.at), m.waiting) << m.at;
        EXPECT_EQ(chest->IsCountingDownAt(t + m.at), m.counting) << m.at;
        EXPECT_EQ(chest->CanOpenAt(t + m.at), m.open) << m.at;
        EXPECT_DOUBLE_EQ(chest->Time2FinishAt(t + m.at), m.left) << m.at;
        EXPECT_EQ(BattleChestProfile::AdvancePriceOf(chest->Time2FinishAt(t + m.at)), m.price) << m.at;
    }
    // A locked chest is priced by its whole time: 3601 seconds are 7 diamonds.
    EXPECT_EQ(BattleChestProfile::AdvancePriceOf(3601), 7);
}

TEST_F(BattleChestProfileTest, TheDrawFillsTheFirstEmptySlotUntilTheServerSpeaks) {
    const std::string text = R"({"nd":0,"fwc":0,"slots":{"s1":{"st":1,"q":12,"sn":10800}}})";
    Profile()->LoadProfile(text);
    // The first mission's first chest is the first wooden chest, whatever the random value.
    const auto chest = Profile()->SimulateGenerateBattleChest(1, 77, "other", 1);
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->slotId, "s2");
    EXPECT_EQ(chest->chestId, BattleChestProfile::FIRST_WOODEN_CHEST);
    EXPECT_EQ(chest->sustain, 60);
    EXPECT_FALSE(Profile()->NeverGainChest());
    // The same text from the server is loaded again after the draw.
    Profile()->LoadProfile(text);
    EXPECT_EQ(Profile()->GetBattleChest("s2")->RealtimeState(), BattleChestState::Empty);

    Profile()->LoadProfile(R"({"nd":3,"fwc":1,"slots":{"s1":{"st":1},"s2":{"st":1},"s3":{"st":1},"s4":{"st":1}}})");
    // The four fixed slots are taken and s5 is not in the text, so the draw has nowhere to put a
    // chest and returns null.
    EXPECT_EQ(Profile()->SimulateGenerateBattleChest(1, 77, "other", 1), nullptr);
    Profile()->LoadProfile(
        R"({"nd":3,"fwc":1,"slots":{"s1":{"st":1},"s2":{"st":1},"s3":{"st":1},"s4":{"st":1},"s5":{"st":0}}})");
    const auto fifth = Profile()->SimulateGenerateBattleChest(1, 77, "other", 1);
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(fifth->slotId, "s5");
    // The same arguments now give the ordinary wooden chest, because this text has nd 3 and fwc 1
    // where the first had 0 for both.
    EXPECT_EQ(fifth->chestId, BattleChestProfile::WOODEN_CHEST);
}

TEST_F(BattleChestProfileTest, AMalformedTextKeepsWhatWasReadAndLogsIt) {
    // s2 is a number where an object is expected. The error stays inside LoadProfile, s1 keeps its
    // chest and s2 is left empty.
    Profile()->LoadProfile(R"({"nd":2,"slots":{"s1":{"st":1,"q":12},"s2":7}})");
    EXPECT_EQ(Profile()->GetBattleChest("s1")->chestId, 12);
    EXPECT_EQ(Profile()->GetBattleChest("s2")->RealtimeState(), BattleChestState::Empty);
}

} // namespace

#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"

namespace {

TEST_F(BattleChestProfileTest, AChestIsTitledByItsMissionElseByItsLeague) {
    using Zarn::LanguageManager;
    using Zarn::UIDataUtils;
    // Both chests have league 3; an ml of 7 makes the mission decide, and an ml of 0 falls back to
    // the league.
    Profile()->LoadProfile(R"({"slots":{"s1":{"st":1,"q":12,"lg":3,"ml":0},"s2":{"st":1,"q":12,"lg":3,"ml":7}}})");
    EXPECT_EQ(UIDataUtils::GetChestLeagueTitle(Profile()->GetBattleChest("s1").get()),
              LanguageManager::GetValue("RankLevel", 3));
    EXPECT_EQ(UIDataUtils::GetChestLeagueTitle(Profile()->GetBattleChest("s2").get()),
              LanguageManager::GetValue("MissionLevel", 7));
    EXPECT_EQ(UIDataUtils::GetChestLeagueTitle(nullptr), "");
}

// The key guide opens a locked chest that battles gave: not the first chest nor the level-1 chest,
// and not one whose timer runs.
TEST_F(BattleChestProfileTest, TheKeyGuideTakesTheFirstLockedBattleChest) {
    WriteConfig("miscCfg", R"({"FirstChestId": 201, "Level1ChestId": 203})");
    Profile()->LoadProfile(R"({"slots":{"s1":{"st":1,"q":201},"s2":{"st":1,"q":203},"s3":{"st":2,"q":12}}})");
    // 0 means no slot was found: s1 and s2 hold the two excluded ids and the timer of s3 already
    // runs (st 2). Slots are numbered from 1, so the 4 below is s4.
    EXPECT_EQ(Zarn::TutorialUtils::OpenChestSlot(), 0);
    Profile()->LoadProfile(R"({"slots":{"s4":{"st":1,"q":12}}})");
    EXPECT_EQ(Zarn::TutorialUtils::OpenChestSlot(), 4);
}

} // namespace
