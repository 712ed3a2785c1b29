/*
 * Checks what the account-bound and device-wide local stores leave in the preference store, which
 * keys they use and what they read back. Most cases sign in an id, seed raw preference strings
 * under that id's prefix, run the import or a reload, and then compare both the getters and the
 * stored text. Signing in drops the cached profiles, so a profile object has to be fetched again
 * afterwards. The fixture's clock stands on Monday 2023-11-13, which decides whether a stored week
 * is the current one.
 */
#include "engine/base/log.h"
#include "engine/device/preferences.h"
#include "game/data/local/local_settings.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/local/player_prefs_jq.h"
#include "game/data/local/player_prefs_with_key_wrapper.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"

#include "game/data/profile_fixture.h"
#include "tests/game/planes/shipped_catalogue.h"

#include <string>

namespace Zarn {
namespace {

using engine::Preferences;

// A catalogue of the two planes these tests choose, which the player owns.
constexpr const char* kTwoPlanes = R"({
 "id": "code|open|cat|nat|ord|pushOrd|avl|ulkt|ulka|cost|advCost|scale|tps|eps|iBp|bp|reCost|date|sellGold|secBuyCost|devCharScale|scoreFix",
 "A03": "A03|1|A|Blance|301|0|unlock|level|15|gold:60000|diamond:700|0|4|4|0|0.1|gold:6000|1970-01-01|18000|gold:60000|3|28",
 "S01": "S01|1|S|Blance|401|0|unlock|level|25|gold:200000|diamond:2200|0|8|8|0|0.05|gold:20000|1970-01-01|60000|gold:200000|4|30"})";

class LocalStoresTest : public testing_support::ProfileFixture {
protected:
    // The import asks the season manual which planes are on trial.
    void SetUp() override {
        // The base set-up comes first because it resets the player data and unloads the tables.
        // WriteConfig unloads them again after each file, so the season tables are read fresh on
        // their next use.
        ProfileFixture::SetUp();
        for (const auto& [name, text] : testing_support::ShippedSeasonTables())
            WriteConfig(name, text);
    }
};

// A null key function leaves keys bare, while the prefixing one turns "k" into "7_k". Both
// wrappers share one preference store, so only the key text keeps their records apart.
TEST_F(LocalStoresTest, BooleansAreOneAndZeroAndKeysGoThroughTheWrapper) {
    const PlayerPrefsWithKeyWrapper plain(nullptr);
    const PlayerPrefsWithKeyWrapper prefixed([](std::string_view key) { return "7_" + std::string(key); });
    prefixed.SetBool("k", false);
    EXPECT_EQ(Preferences::GetInt("7_k", -1), 0);
    EXPECT_TRUE(prefixed.HasKey("k"));
    EXPECT_FALSE(prefixed.GetBool("k", true));
    EXPECT_FALSE(plain.HasKey("k")) << "the prefixed store never sees the bare key";
    EXPECT_TRUE(plain.GetBool("missing", true));
    // The key exists here, so the default of true does not apply. The result is false because the
    // stored 2 is compared with 1, not tested for being non-zero.
    Preferences::SetInt("two", 2);
    EXPECT_FALSE(plain.GetBool("two", true)) << "only exactly 1 reads true";
    // Both "k" and "7_k" exist at this point. Deleting through the prefixed wrapper must remove
    // only "7_k".
    plain.SetString("k", "bare");
    prefixed.DeleteKey("k");
    EXPECT_EQ(plain.GetString("k"), "bare");
}

TEST_F(LocalStoresTest, EachAccountSeesOnlyItsOwnRecords) {
    SignIn(42);
    ProfileMgr::LocalUserProfile()->SetIsRevertY(true);
    EXPECT_EQ(Preferences::GetInt("42_IsRevertY"), 1);
    SignIn(43);
    // The import fills the new profile from account 43's own keys. Nothing is stored there, so the
    // getters show the defaults: controls not reverted, manual level 1 and plane C01.
    ProfileMgr::LocalUserProfile()->ImportLocalUserData();
    EXPECT_FALSE(ProfileMgr::LocalUserProfile()->IsRevertY());
    EXPECT_EQ(LocalUserProfile::MakeKey("IsRevertY"), "43_IsRevertY");
    EXPECT_EQ(ProfileMgr::LocalUserProfile()->SeasonManualLevel(), 1);
    EXPECT_EQ(ProfileMgr::LocalUserProfile()->CurrentPlane(), "C01");

    engine::LogCapture log;
    // Id 0 means that no player is signed in. The key then comes out without a prefix and one
    // error is logged, so a caller still gets a usable key.
    SignIn(0);
    EXPECT_EQ(LocalUserProfile::MakeKey("IsRevertY"), "IsRevertY");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Id is not set IsRevertY"), 1);
}

// Guards the order of login steps: a save between creating the profile and importing its records
// must not write the still empty maps over what is stored.
TEST_F(LocalStoresTest, SavingBeforeTheImportKeepsTheStoredRecordsAndStillFlushes) {
    SignIn(42);
    Preferences::SetString("42_ChoosePlane", R"({"Group":"A03"})");
    Preferences::SetString("42_BattleChestEtc", R"({"2":17})");
    Preferences::SetString("42_lastWeekFirstDay", "2023-11-13"); // this week: no weekly reset
    Preferences::Save();

    SignIn(42); // a new login: the profile is made again, its maps empty, the import not yet run
    // The marker is set after the last flush. Reading 5 after the reload therefore shows that the
    // profile's Save flushed the store, even though it held back its own maps.
    Preferences::SetInt("42_Marker", 5);
    ProfileMgr::LocalUserProfile()->Save(); // the game goes to the background mid-login
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetString("42_ChoosePlane"), R"({"Group":"A03"})");
    EXPECT_EQ(Preferences::GetString("42_BattleChestEtc"), R"({"2":17})");
    EXPECT_EQ(Preferences::GetInt("42_Marker"), 5) << "the store is flushed in every case";

    const auto local = ProfileMgr::LocalUserProfile();
    // From here on the maps hold the stored records, so the later Save may write them. Slot 2
    // comes from the stored text, slot 3 is added below, and both must appear in the saved object.
    local->ImportLocalUserData();
    WriteConfig("planeEtcInfo", kTwoPlanes);
    UserProfile::Inst().ImportKey("OwnerPlanes", engine::Value(std::string(R"(["A03"])")));
    EXPECT_EQ(local->GetChoosePlane_Group("RELAY_VER_1V1"), "A03");
    EXPECT_EQ(local->GetBattleChestSlotMissionID("2"), 17);
    EXPECT_EQ(local->GetBattleChestSlotMissionID("3"), LocalUserProfile::kNoMission);
    local->SetBattleChestSlotMissionID("3", 4);
    local->Save();
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetString("42_BattleChestEtc"), R"({"2":17,"3":4})");
}

TEST_F(LocalStoresTest, ANewWeekClearsThePlaneChoicesAndTheWeeklyMarks) {
    SignIn(42);
    Preferences::SetString("42_ChoosePlane", R"({"ColSato_S":"B103"})");
    // This is the Monday before the fixture's current one, so the import sees a new week. It
    // clears the picks and the weekly mark and moves the stored date forward to 2023-11-13.
    Preferences::SetString("42_lastWeekFirstDay", "2023-11-06");
    Preferences::SetInt("42_CheckedWeaponOnSaleMsg", 1);
    const auto local = ProfileMgr::LocalUserProfile();
    local->ImportLocalUserData();
    EXPECT_EQ(local->GetChoosePlane_ColSato("S"), "");
    EXPECT_FALSE(local->CheckedWeaponOnSaleMsg());
    EXPECT_EQ(Preferences::GetString("42_lastWeekFirstDay"), "2023-11-13");
    EXPECT_EQ(Preferences::GetString("42_lastDay"), "2023-11-13");
    EXPECT_TRUE(local->IsIAPPackHintShown()) << "no hint was ever shown on this device";
    // Once the switch is lowered, a refresh under the unchanged clock must not raise it again.
    local->SetIsIAPPackHintShown(false);
    local->RefreshIAPPackHint();
    EXPECT_FALSE(local->IsIAPPackHintShown());
}

TEST_F(LocalStoresTest, TheImportDropsPicksOfPlanesNoLongerFlownAndOfNoCategory) {
    SignIn(42);
    WriteConfig("planeEtcInfo", kTwoPlanes);
    UserProfile::Inst().ImportKey("OwnerPlanes", engine::Value(std::string(R"(["A03"])")));
    // B103 is neither in the catalogue nor owned, so its CPA_S pick goes. The CLG_SC and
    // Territory_7 picks go although A03 is owned, because SC and 7 are no plane categories. Group
    // has no category part, so even its B103 stays.
    Preferences::SetString("42_ChoosePlane", R"({"CPA_S": "B103", "CPA_A": "A03", "ColSato_S": "S01",
                                                 "CLG_SC": "A03", "Territory_7": "A03", "Group": "B103"})");
    Preferences::SetString("42_lastWeekFirstDay", "2023-11-13");
    const auto local = ProfileMgr::LocalUserProfile();
    local->ImportLocalUserData();
    EXPECT_EQ(local->GetChoosePlane_CommonPayActivity("S"), "") << "sold since it was picked";
    EXPECT_EQ(local->GetChoosePlane_CommonPayActivity("A"), "A03");
    EXPECT_EQ(local->GetChoosePlane_ColSato("S"), "S01") << "the category's basic plane always stays";
    local->Save();
    EXPECT_EQ(Preferences::GetString("42_ChoosePlane"), R"({"CPA_A":"A03","ColSato_S":"S01","Group":"B103"})")
        << "a pick without a category is kept as it is";
}

TEST_F(LocalStoresTest, PlaneChoiceKeys) {
    SignIn(42);
    const auto local = ProfileMgr::LocalUserProfile();
    struct Case {
        const char* mode;
        const char* category;
        const char* key;
    };
    // Category matters only for some modes: S_2v2 and ColSato append it to their key, the relay
    // mode maps to the shared Group key, and Custom is used as its own key. A missing mode gives
    // no key.
    for (const Case c : {Case{"S_2v2", "A", "CPA_A"}, Case{"ColSato", "S", "ColSato_S"},
                         Case{"RELAY_VER_4V4", "B", "Group"}, Case{"Custom", "C", "Custom"}})
        EXPECT_EQ(LocalUserProfile::ChooseModeToKey(std::string(c.mode), c.category), c.key) << c.mode;
    EXPECT_EQ(LocalUserProfile::ChooseModeToKey(std::nullopt, "C"), std::nullopt);

    WriteConfig("planeEtcInfo", kTwoPlanes);
    UserProfile::Inst().ImportKey("OwnerPlanes", engine::Value(std::string(R"(["A03", "S01"])")));
    // The pick is set for the 2V2 relay and read back for the 1V1 relay, which works because both
    // use the Group key.
    local->SetChoosePlane("RELAY_VER_2V2", "A", "A03");
    local->SetChoosePlane("ColSato", "S", "S01");
    EXPECT_EQ(local->GetChoosePlane_Group("RELAY_VER_1V1"), "A03");
    EXPECT_EQ(local->GetChoosePlane_ColSato("S"), "S01");
    // An empty pick removes the ColSato entry, but the champions league entry is kept with an
    // empty text. The stored object shows both results without a call to Save.
    local->SetChoosePlane("ColSato", "S", "");
    local->SetChoosePlane_ChampionsLeague(101, "");
    EXPECT_EQ(Preferences::GetString("42_ChoosePlane"), R"({"ChoosePlaneChampionsLeague101":"","Group":"A03"})");
    local->SetCurrentPlane("B", "B01");
    EXPECT_EQ(Preferences::GetString("42_CurrentPlane_B"), "B01");
    local->AddNewUnlockPlane(std::vector<std::string>{"A01", "B02"});
    // Showing a plane takes it off the list of newly unlocked ones, so only B02 is left in the
    // stored array.
    local->ShowPlane("A01");
    EXPECT_EQ(Preferences::GetString("42_NewUnlockPlane"), R"(["B02"])");
}

TEST_F(LocalStoresTest, DeviceWideSoundSwitches) {
    struct Case {
        int stored; // -1: nothing stored
        bool on;
    };
    // A missing value counts as on, and so does 2. This differs from the wrapper's GetBool, where
    // a stored 2 reads false.
    for (const Case c : {Case{-1, true}, Case{0, false}, Case{2, true}}) {
        Preferences::DeleteKey("MusicOn");
        if (c.stored >= 0)
            Preferences::SetInt("MusicOn", c.stored);
        EXPECT_EQ(LocalSettings::MusicOn(), c.on) << c.stored;
    }
    LocalSettings::SetSoundOn(false);
    EXPECT_EQ(Preferences::GetInt("SoundOn", -1), 0);
}

TEST_F(LocalStoresTest, ControlLayoutPerScheme) {
    SignIn(42);
    const auto settings = ProfileMgr::LocalSettings();
    EXPECT_EQ(settings->GetCustomPositionDic().Count(), 17u);
    settings->SetIsControlPad(false);
    // The pad is switched off first because the scheme decides what is stored. SpeedUp keeps its
    // built-in place in this scheme, while Network is stored under the key Network_Automatic.
    settings->SetKeyPositionInfo("SpeedUp", "1, 2, 3");
    settings->SetKeyPositionInfo("Network", "4, 5, 0.5");
    EXPECT_EQ(settings->GetCustomPosition("SpeedUp"), "-330, 2, 1") << "a stick control is not stored for tilt";
    EXPECT_EQ(settings->GetCustomPosition("Network_Automatic"), "4, 5, 0.5");

    // The nines match neither the custom nor the built-in values, so the checks show that the call
    // really wrote both outputs.
    engine::Vector2 position(9, 9);
    float size = 9;
    settings->GetKeyPositionInfo("Network", position, size);
    EXPECT_EQ(position, engine::Vector2(4, 5));
    EXPECT_EQ(size, 0.5f);
    settings->GetKeyPositionInfo("Network", position, size, true);
    EXPECT_EQ(position, engine::Vector2(120, 34)) << "the built-in place";
    settings->GetKeyPositionInfo("Radar", position, size);
    EXPECT_EQ(position, engine::Vector2(120, 34)) << "an unknown control leaves the output alone";

    // A stored layout with a single control replaces the one above. Reload takes Joystick from it
    // and fills the other controls from the built-in layout, without writing the merged result
    // back.
    Preferences::SetString("42_CustomPosition", R"({"Joystick":"1, 1, 1"})");
    settings->Reload();
    EXPECT_EQ(settings->GetCustomPosition("Joystick"), "1, 1, 1");
    EXPECT_EQ(settings->GetCustomPosition("FightStatus_Joystick"), "128,-54, 1") << "missing entries come in";
    EXPECT_EQ(Preferences::GetString("42_CustomPosition"), R"({"Joystick":"1, 1, 1"})") << "in memory only";
    EXPECT_TRUE(settings->AutoSwitchQuality());
}

TEST_F(LocalStoresTest, AMigratedLayoutIsTheOneInMemory) {
    SignIn(42);
    const std::string account = "0123456789abcdef0123456789abcdef";
    // The old records sit under the account text instead of the numeric id. The upgrade moves the
    // layout to the signed-in player's key, and the music switch to the device-wide key without a
    // prefix.
    Preferences::SetString(account + "_CustomPosition", R"({"Joystick":"7, 7, 2"})");
    Preferences::SetInt(account + "_MusicOn", 0);
    const auto settings = ProfileMgr::LocalSettings(); // made with the built-in layout
    settings->VersionUpgrade(account);
    EXPECT_FALSE(Preferences::HasKey(account + "_CustomPosition"));
    EXPECT_EQ(Preferences::GetInt("MusicOn", -1), 0);
    EXPECT_EQ(settings->GetCustomPosition("Joystick"), "7, 7, 2");

    // A layout write stores the whole map from memory. If the upgrade changed only the
    // preferences, this write would replace the migrated Joystick with the built-in one.
    settings->SetIsControlPad(true);
    settings->SetKeyPositionInfo("SpeedUp", "3, 3, 1");
    const std::string stored = Preferences::GetString("42_CustomPosition");
    EXPECT_NE(stored.find(R"("Joystick":"7, 7, 2")"), std::string::npos) << "the next write keeps the migrated layout";
    EXPECT_NE(stored.find(R"("SpeedUp":"3, 3, 1")"), std::string::npos);
}

} // namespace
} // namespace Zarn
