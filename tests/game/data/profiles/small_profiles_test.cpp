/*
 * Feeds server texts to the small player profiles and checks the values worked out from them. The
 * texts mostly travel through the user profile's import, which passes each one to the profile for
 * its key, while the page records and the other player's summary are filled directly. Expected
 * times are measured against the fixture's server clock, and rates come from the miscCfg table
 * written during set-up. Several cases load bad input after good input, to pin down whether the
 * old state is kept, cleared or partly replaced.
 */
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/reflect/type_info.h"
#include "game/core/data/tag_utils.h"
#include "game/data/profiles/game_etc_profile.h"
#include "game/data/profiles/game_function_profile.h"
#include "game/data/profiles/misc_res_profile.h"
#include "game/data/profiles/page_record_profile.h"
#include "game/data/profiles/player_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/progress_acc_profile.h"
#include "game/data/profiles/property_import.h"
#include "game/data/profiles/reputation_profile.h"
#include "game/data/profiles/timing_profile.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/config_data_helper.h"

#include "game/data/profile_fixture.h"

#include <string>

namespace Zarn {
namespace {

constexpr double kNow = 1699876800.0; // the fixture's server clock

class SmallProfilesTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        WriteConfig("miscCfg",
                    R"({"RecoveryReputationValue": 10, "AccPRAdd": 0.5, "EquipRepInitVolume": 30,
                        "DonationRequestDuration": 3600, "AccBpDonateAdd": 0.25})");
    }
    // The value goes in as text, as the login reply delivers it, so parsing and dispatch by key
    // are covered along with the profile itself.
    static void Route(const std::string& key, const std::string& text) {
        UserProfile::Inst().ImportKey(key, engine::Value(text));
    }
};

TEST_F(SmallProfilesTest, ReputationGatesBattlesAndCountsDownToTheNextRestoration) {
    const auto reputation = ProfileMgr::ReputationProfile();
    EXPECT_TRUE(reputation->CanBattle()) << "a fresh profile allows battles until the login reply";
    struct Case {
        std::int32_t value;
        double deliveredAgo;
        bool canBattle;
        std::int32_t secondsLeft;
        bool requests;
    };
    // Battles need 60 points, and each 7200 s restores 10. From 59 one step is enough, so 7200 s
    // remain. From 40 two steps take 14400 s, which leaves 10800 s after 3600 s. After 7200 s a
    // full step is due, so a restoration is requested as well.
    for (const Case c : {Case{59, 0, false, 7200, false}, Case{60, 0, true, 0, false},
                         Case{40, 3600, false, 10800, false}, Case{40, 7200, false, 7200, true}}) {
        engine::LogCapture log;
        Route("Reputation", "{\"value\":" + std::to_string(c.value) +
                                ",\"time\":" + std::to_string(static_cast<std::int64_t>(kNow - c.deliveredAgo)) + "}");
        EXPECT_EQ(reputation->CanBattle(), c.canBattle) << c.value;
        EXPECT_EQ(reputation->RefreshReputationValue(), c.secondsLeft) << c.value;
        EXPECT_EQ(log.Has(engine::LogLevel::Debug, "restoration due"), c.requests) << c.value;
    }
    // Taking 150 from 40 stops at 0 instead of going negative, which is why adding 100 then gives
    // exactly 100.
    reputation->AddReputationValue(-150);
    EXPECT_EQ(reputation->ReputationValue(), 0);
    reputation->AddReputationValue(100);
    EXPECT_EQ(reputation->ReputationValue(), 100);
    // An array is no reputation record, so the delivery time falls back to 0 and the value reads
    // 100.
    Route("Reputation", "[1]");
    EXPECT_EQ(reputation->ReputationValue(), 100);
    EXPECT_EQ(reputation->DeliverTime(), 0);
}

TEST_F(SmallProfilesTest, ProductionAccelerationArithmetic) {
    const auto acc = ProfileMgr::ProgressAccProfile();
    // In each record s is the start and d the length in seconds. Record 1 runs from 1000 to 1600
    // with both ends excluded, so 1001 and 1599 count but 1000 and 1600 do not.
    Route("ProAcc", R"({"1": {"cur": {"s": 1000, "d": 600}}, "2": {"cur": {"s": 3600, "d": 7200}},
                        "3": {"cur": {"s": 0, "d": 3600}}, "abc": {"cur": {"s": 0, "d": 9}}})");
    EXPECT_FALSE(acc->IsAccelerating(1, 1000));
    EXPECT_TRUE(acc->IsAccelerating(1, 1001));
    EXPECT_TRUE(acc->IsAccelerating(1, 1599));
    EXPECT_FALSE(acc->IsAccelerating(1, 1600));
    EXPECT_EQ(acc->GetAcceleratingLeft(1, 1500), 100.0);
    // Record 2 runs from 3600 to 10800. Its overlap with the asked span of 0 to 7200 is 3600 s.
    EXPECT_EQ(acc->CalcAccelerateSustain(2, 0, 7200), 3600.0);
    std::int32_t perUnit = 0;
    // Ten units in 600 s take 60 s each. With the 0.5 bonus the speed is 1.5, so a unit takes 40
    // s, and 3600 s of full acceleration yield 90.
    EXPECT_EQ(acc->CalcProduceAmount(3, 0, 3600, 600, 10, perUnit), 90);
    EXPECT_EQ(perUnit, 40);
    EXPECT_EQ(acc->GetRecordItem(0), nullptr) << "the key \"abc\" is skipped";
    EXPECT_EQ(acc->GetRealDonationRequestDuration(), 3600);
    // Record 5 still runs at the fixture's clock, so the 0.25 is taken off the base duration: 3600
    // * 0.75 = 2700. Dividing by 1.25 would give 2880 instead.
    Route("ProAcc", R"({"5": {"cur": {"s": 1699870000, "d": 36000}}})");
    EXPECT_EQ(acc->GetRealDonationRequestDuration(), 2700);
    Route("ProAcc", "\"no object\"");
    EXPECT_EQ(acc->GetRecordItem(5), nullptr);
}

TEST_F(SmallProfilesTest, ServerTimersSkipMalformedEntries) {
    engine::LogCapture log;
    // The first timer ends at 1699877000, which is 200 s after the clock. The second has its
    // length as text, which is accepted, and it ended long ago, so its remainder is negative. The
    // third has no length and is skipped with one error.
    Route("Timing", R"({"Equip_A01_0": {"s": 1699876000, "t": 1000}, "Equip_A01_1": {"s": 1699870000, "t": "60"},
                        "Equip_A01_2": {"s": 1699876000}, "other": 5})");
    const auto timing = ProfileMgr::TimingProfile();
    double remain = 0.0;
    EXPECT_TRUE(timing->IsTiming("Equip_A01_0", &remain));
    EXPECT_EQ(remain, 200.0);
    EXPECT_FALSE(timing->IsTiming("Equip_A01_1", &remain));
    EXPECT_LT(remain, 0.0);
    EXPECT_EQ(timing->GetTimingItem("Equip_A01_2"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Equip_A01_2"), 1);
}

TEST_F(SmallProfilesTest, GameEtcDefaultsAndConversions) {
    const auto etc = ProfileMgr::GameEtcProfile();
    Route("GameEtc", "{}");
    EXPECT_FALSE(etc->IsUserCreateFromVersion160());
    EXPECT_EQ(etc->RegVer(), "2.7.0");
    EXPECT_EQ(etc->EquipRep(), 30);
    // With no plane list the result is one empty name, not an empty vector, so a caller cannot
    // test for planes with empty().
    EXPECT_EQ(etc->BtPlanes(), std::vector<std::string>{""});
    EXPECT_FALSE(etc->GetAllSelledPlane().has_value());
    EXPECT_TRUE(etc->IsRegVerNotLess("2.7.0"));
    // Parts are compared as numbers, so 7 ranks below 10 although the text "2.7.0" sorts after
    // "2.10".
    EXPECT_FALSE(etc->IsRegVerNotLess("2.10"));
    EXPECT_TRUE(etc->IsRegVerNotLess("2.7")) << "a missing field ranks below a present one";

    struct Flag {
        const char* f160;
        bool expected;
    };
    // The number 1 and the text "1" both set the flag. The text "1.0" does not, so the text is not
    // compared by numeric value.
    for (const Flag c : {Flag{"1", true}, Flag{"\"1\"", true}, Flag{"2", false}, Flag{"\"1.0\"", false}}) {
        Route("GameEtc", std::string("{\"F160\":") + c.f160 + "}");
        EXPECT_EQ(etc->IsUserCreateFromVersion160(), c.expected) << c.f160;
    }

    Route("GameEtc", R"({"btSeq": 4, "btPlanes": "A01,B02", "tbb": {"3": [101, 102], "5": 7}, "rtr": {"3": 2},
                        "bindAccount": {"mail": "a@b"}, "sellPlane": {"C02": 1, "B01": 1}, "lg": 1699800000,
                        "#RTM": 12})");
    EXPECT_EQ(etc->GetTerritoryBattleBox()[3], (std::vector<std::int32_t>{101, 102}));
    // A lone number in place of an array is taken as a list with one element.
    EXPECT_EQ(etc->GetTerritoryBattleBox()[5], std::vector<std::int32_t>{7});
    EXPECT_EQ(etc->GetReceivedTerritoryRewardSeq(3), 2);
    EXPECT_TRUE(etc->HasBindAccount());
    EXPECT_EQ(etc->GetAllSelledPlane(), (std::vector<std::string>{"C02", "B01"}));
    EXPECT_TRUE(etc->IsUsePlaneInTerritoryBattle(4, "A01"));
    EXPECT_FALSE(etc->IsUsePlaneInTerritoryBattle(3, "A01"));
    // Sequence 5 differs from the stored 4, so the old planes are dropped before C01 is added. The
    // repeated call adds no second entry.
    etc->AddUseTerritoryBattlePlane(5, "C01");
    etc->AddUseTerritoryBattlePlane(5, "C01");
    EXPECT_EQ(etc->BtPlanes(), std::vector<std::string>{"C01"});
    etc->CheckDailyRefresh(); // "lg" was yesterday
    EXPECT_EQ(etc->RwdTeamMoney(), 0);

    // The region id x cannot be parsed, and the error reaches the caller. The boxes from the
    // previous load are already gone by then, and C02 is no longer sold although both texts list
    // it.
    EXPECT_THROW(Route("GameEtc", R"({"tbb": {"x": 1}, "sellPlane": {"C02": 1}})"), engine::FormatError);
    EXPECT_TRUE(etc->GetTerritoryBattleBox().empty()) << "a bad region id ends the load";
    EXPECT_FALSE(etc->IsSelledPlane("C02"));
}

TEST_F(SmallProfilesTest, MiscResKeepsWhatLoadedBeforeABadValue) {
    engine::LogCapture log;
    // Loading stops at R2, whose text is no amount. R1 keeps its 3, R3 is never reached, and the
    // failure is logged once instead of being thrown.
    Route("MiscRes", R"({"R1": 3, "R2": "lots", "R3": 4})");
    const auto misc = ProfileMgr::MiscResProfile();
    EXPECT_EQ(misc->GetResAmount("R1"), 3);
    EXPECT_EQ(misc->GetResAmount("R2"), 0);
    EXPECT_EQ(misc->GetResAmount("R3"), 0);
    EXPECT_TRUE(misc->IsResEnough("R1", 3));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "混合物件 存档解析错误"), 1);
}

TEST_F(SmallProfilesTest, TheLoginsPromotionSwitchOutlivesItsConfigurationDrop) {
    const auto function = ProfileMgr::GameFunctionProfile();
    Route("GameFunction", R"({"ZarnGameRecommend": "google,huawei"})");
    // The same login's "ConfigData" drops and rebuilds every table; the switch stays with the profile.
    ConfigDataHelper::SetServerConfigData("miscCfg", "{}");
    CfgDataCollection::UnloadAll();
    EXPECT_EQ(ProfileMgr::GameFunctionProfile()->ChannelsByServer(), "google,huawei");

    // The following inputs have three different results: a missing member keeps the old channels,
    // a number in its place gives no value, and broken JSON gives an empty text.
    Route("GameFunction", "{}");
    EXPECT_EQ(function->ChannelsByServer(), "google,huawei") << "no member leaves it";
    Route("GameFunction", R"({"ZarnGameRecommend": 3})");
    EXPECT_EQ(function->ChannelsByServer(), std::nullopt);
    Route("GameFunction", "{broken");
    EXPECT_EQ(function->ChannelsByServer(), "");
}

TEST_F(SmallProfilesTest, PageRecordsReadTheViewRecord) {
    struct Case {
        const char* eotm;
        std::int32_t viewId;
        double viewTime;
    };
    const auto record = ProfileMgr::PageRecordProfile();
    // The record text joins a view id and a time with an underscore. Empty or non-numeric parts
    // give 0 for both, without an exception.
    for (const Case c : {Case{"12_1699876800.5", 12, 1699876800.5}, Case{"", 0, 0.0}, Case{"a_b", 0, 0.0}}) {
        engine::ValueDict dict{{"EO", engine::Value(std::int64_t{11})}, {"EOTM", engine::Value(c.eotm)}};
        record->Load(&dict);
        EXPECT_EQ(record->EmpireStartViewId(), c.viewId) << c.eotm;
        EXPECT_EQ(record->EmpireStartViewTime(), c.viewTime) << c.eotm;
        EXPECT_EQ(record->EmpireStartId(), 11);
        EXPECT_EQ(record->SeasonManualId(), 0);
    }
    record->Load(nullptr);
    EXPECT_EQ(record->EmpireStartId(), 11) << "a reply without the record leaves it";
    engine::LogCapture log;
    // Neither 6 nor -1 is a page type that gets sent, so both calls must return without the log
    // line of a request.
    record->SyncToServer(6);
    record->SyncToServer(-1);
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, "Page record"), 0);
}

} // namespace
} // namespace Zarn

namespace Zarn {
namespace {

TEST_F(SmallProfilesTest, AnotherPlayersSummaryFromItsReply) {
    // The last threshold is 250, so 400 experience points stay at level 3.
    WriteConfig("expData", R"({"1": 0, "2": 100, "3": 250})");
    WriteConfig("expSource", "{}");
    const engine::ValueDict reply{
        {"id", engine::Value(std::int64_t{12})},
        {"Exp", engine::Value(std::int64_t{400})},
        {"TeamName", engine::Value(std::int64_t{7})},
        {"BattleRecord", engine::Value(R"({"PVP1Count": 3, "TBCnt": "2", "TotalTime": 1.5})")},
        {"OwnerPlanes", engine::Value(R"(["C01", "B01"])")},
        {"MedalRecord", engine::Value(R"({"best": {"T": 90, "rank": 4, "startAt": "2023-10-01"}, "open": 2})")},
        {"SznMan", engine::Value(R"({"ti": 1})")},
    };
    PlayerProfile player;
    const engine::TypeInfo* type = engine::Reflection::Of<PlayerProfile>();
    // Reflection matches each reply key to a property by name, and the write converts where
    // needed: the number 7 becomes the team name "7", and the text "2" becomes a count.
    for (const auto& [key, value] : reply)
        PropertyImport::Write(&player, type, key, value);
    EXPECT_EQ(player.PlayerTag(), TagUtils::Encode(12, 9));
    EXPECT_EQ(player.Level(), 3);
    EXPECT_EQ(player.TeamName(), "7");
    EXPECT_EQ(player.PVP1Count, 3);
    EXPECT_EQ(player.TerritoryBattleCnt, 2);
    EXPECT_EQ(player.TotalTime, 1.5f);
    EXPECT_EQ(player.OwnedPlaneCount, 2);
    EXPECT_EQ(player.BestSeasonMedal, 90);
    EXPECT_EQ(player.BestSeasonTime, "2023-10-01");
    EXPECT_FALSE(player.IsGeneralMedalOpen);
    EXPECT_EQ(player.GeneralMedal, 0);
    EXPECT_TRUE(player.HasSeasonManualPrivilege());

    // Each text has the wrong shape for its key: an array for the statistics and an object for the
    // planes. Both are ignored, so the earlier values stay.
    PropertyImport::Write(&player, type, "BattleRecord", engine::Value("[1]"));
    PropertyImport::Write(&player, type, "OwnerPlanes", engine::Value("{}"));
    EXPECT_EQ(player.PVP1Count, 3) << "a text that is no object leaves the statistics";
    EXPECT_EQ(player.OwnedPlaneCount, 2);
    // An empty object is a valid record, unlike the array above. It replaces the statistics, so
    // counts it does not name go back to 0.
    PropertyImport::Write(&player, type, "BattleRecord", engine::Value("{}"));
    EXPECT_EQ(player.TerritoryBattleCnt, 0);
}

} // namespace
} // namespace Zarn
