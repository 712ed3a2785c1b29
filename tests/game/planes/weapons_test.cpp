/*
 * Checks the weapon property table and the profile that tracks a player's amounts, chosen weapons
 * and use in battle. Amounts arrive through an imported reply, use is counted beside them, and the
 * weapon actually carried follows from both. The choice is also stored locally and read back at
 * the next sign-in. C1 and M1 are the free weapons that the profile falls back to when a chosen
 * one runs out.
 */
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "game/core/base/messenger.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/weapons/weapon_profile.h"
#include "game/planes/weapons/weapon_property_cfg_data.h"
#include "game/planes/weapons/weapon_record_helper.h"

#include "game/data/profile_fixture.h"

#include <string>
#include <vector>

namespace Zarn {
namespace {

class WeaponsTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        SignIn(42);
        // The rows vary on purpose: an id may be a number or a string, a type may be a name or a
        // number in a string ("1" reads as Missile), and X9 is no object at all.
        WriteConfig("weaponProperty", R"({
            "C1": {"Type": "Cannon", "id": 1, "CDmg": 10},
            "C4": {"Type": "Cannon", "id": "4", "CDmg": 12, "CPierceDmg": "30|0.25", "CFireRng": 900, "Note": "x"},
            "M1": {"Type": "Missile", "id": 1, "MDmg": 100},
            "M4": {"Type": "1", "id": 4, "MDmg": 180, "MSpd": 340, "MAcc": 70, "MTraceAngMax": 40,
                   "MLockRng": 1400, "MReloadSpd": 0.24, "MElecDmg": "40|0.25"},
            "X9": 5})");
    }
    static std::shared_ptr<WeaponProfile> Weapons() { return ProfileMgr::WeaponProfile(); }
    // The text goes in as it is, so a test can also import something that is not JSON.
    static void Reply(const std::string& text) { UserProfile::Inst().ImportKey("Weapon", engine::Value(text)); }
    static std::shared_ptr<WeaponPropertyCfgData> Table() {
        return CfgDataCollection::GetTextCfg<WeaponPropertyCfgData>();
    }
};

TEST_F(WeaponsTest, PropertyRowsPairsAndShownValues) {
    const auto table = Table();
    const auto cannon = table->GetWeaponProperty("C4");
    ASSERT_NE(cannon, nullptr);
    EXPECT_EQ(cannon->Id, 4);
    EXPECT_EQ(cannon->WeaponType, WeaponType::Cannon);
    EXPECT_FLOAT_EQ(cannon->GetAttrValue(WeaponPropertyType::CDmg), 12.0f);
    // "30|0.25" splits at the bar into the value 30 and the probability 0.25. An attribute the row
    // lacks reads as zero, for pairs and for plain values alike.
    EXPECT_EQ(cannon->GetExtraAttrValue(WeaponPropertyType::CPierceDmg), ValueProbPair(30.0f, 0.25f));
    EXPECT_EQ(cannon->GetExtraAttrValue(WeaponPropertyType::MElecDmg), ValueProbPair::Zero);
    EXPECT_FLOAT_EQ(cannon->GetAttrValue(WeaponPropertyType::MDmg), 0.0f);
    // Only some attributes are meant for display: CFireRng is in the row but not in the result. A
    // pair shows its value, 30, without the probability.
    EXPECT_EQ(table->GetWeaponPropertyShow("C4"),
              (std::map<WeaponPropertyType, float>{{WeaponPropertyType::CDmg, 12.0f},
                                                   {WeaponPropertyType::CPierceDmg, 30.0f}}));
    EXPECT_EQ(table->GetWeaponPropertyShow("M4"),
              (std::map<WeaponPropertyType, float>{{WeaponPropertyType::MDmg, 180.0f},
                                                   {WeaponPropertyType::MSpd, 340.0f},
                                                   {WeaponPropertyType::MElecDmg, 40.0f}}))
        << "the missile's hidden values stay out";
    EXPECT_FLOAT_EQ(table->GetMissileMaxTraceAngle("M4"), 40.0f);
    EXPECT_FLOAT_EQ(table->GetMissileMaxTraceAngle("M9"), 0.0f);

    const auto bare = table->GetWeaponProperty("X9");
    ASSERT_NE(bare, nullptr) << "a value that is not an object keeps only its code";
    // An id of -1 marks a row that gave none.
    EXPECT_EQ(bare->Id, -1);
    // The id alone would be ambiguous, since C4 has id 4 as well; the type decides.
    EXPECT_EQ(table->GetWeaponProperty(WeaponType::Missile, 4)->Code, "M4");
    // X9 names no type and is listed with the cannons, so Cannon is what a row without a type ends
    // up as.
    EXPECT_EQ(table->GetWeaponCodeList(WeaponType::Cannon), (std::vector<std::string>{"C1", "C4", "X9"}));
    engine::LogCapture log;
    EXPECT_EQ(table->GetWeaponCode(WeaponType::Missile, 9), "");
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "出错!! WeaponType:Missile weaponIdx:9"));
    // The number after the leading letter is the id, and a code without a number gives 0 instead
    // of failing.
    EXPECT_EQ(WeaponProperty::CodeToId("M12"), 12);
    EXPECT_EQ(WeaponProperty::CodeToId("Mx"), 0);

    // Unlike the odd X9 row, each of these makes the whole table fail to load: a table that is no
    // object, an unknown type name, and an id that is not a number.
    for (const std::string text :
         {"[]", R"({"C2": {"Type": "Laser", "id": 2}})", R"({"C2": {"Type": "Cannon", "id": "two"}})"}) {
        WriteConfig("weaponProperty", text);
        EXPECT_THROW(Table(), engine::Error) << text;
    }
}

TEST_F(WeaponsTest, AmountsFromTheReplyAndTheFreeWeapons) {
    EXPECT_EQ(Weapons()->GetAmountLeft(WeaponType::Cannon, "C1"), WeaponProfile::kUnlimited);
    EXPECT_EQ(Weapons()->GetAmountLeft("M1"), WeaponProfile::kUnlimited) << "with or without a reply";
    int mainPage = 0;
    // The callback is kept in a variable because the same one must be passed again to remove it.
    // It writes to a local by reference, so it must be gone before the test returns.
    const Messenger<>::Callback count = [&mainPage] { ++mainPage; };
    Messenger<>::AddListener("MSG_MainPageWeapon", count);
    Reply(R"({"C4": 5, "M4": "-3", "Z7": 9, "discount": {"pct": 2, "dtf": "t2", "dc": "C4"}})");
    Messenger<>::RemoveListener("MSG_MainPageWeapon", count);
    EXPECT_EQ(mainPage, 1);
    const auto weapons = Weapons();
    EXPECT_EQ(weapons->GetAmountLeft("C4"), 5);
    EXPECT_EQ(weapons->GetAmountLeft("M4"), 0) << "a negative amount reads 0";
    EXPECT_EQ(weapons->GetAmountLeft("Z7"), 0) << "a code without a row is ignored";
    EXPECT_TRUE(weapons->HasWeapon(WeaponType::Cannon));
    EXPECT_FALSE(weapons->HasWeapon(WeaponType::Missile));
    // HasWeapon and GetWeaponNumber disagree for M4: its amount of -3 is not 0, so it is counted
    // and listed as owned, though nothing can be fired. The unlimited M1 enters neither answer.
    EXPECT_EQ(weapons->GetWeaponNumber(WeaponType::Missile), 1) << "the number counts what is not 0";
    EXPECT_EQ(weapons->GetOwnWeapons(WeaponType::Missile), std::vector<std::string>{"M4"});
    EXPECT_EQ(weapons->GoodsInfo().PurchaseCannonTimes, 2);
    EXPECT_EQ(weapons->GoodsInfo().WeaponDiscountTypeFlag, "t2");

    // The pointer fetched earlier sees the new reply, so an import updates the profile in place.
    // Amounts merge code by code, whereas the discount state is replaced as a whole.
    Reply(R"({"M4": 7, "discount": 3})");
    EXPECT_EQ(weapons->GetAmountLeft("C4"), 5) << "codes a new text leaves out keep their amounts";
    EXPECT_EQ(weapons->GetAmountLeft("M4"), 7);
    EXPECT_EQ(weapons->GoodsInfo().DiscountCannon, "") << "a discount that is no object empties the state";
    Reply("null-ish");
    EXPECT_EQ(weapons->GetAmountLeft("C4"), 0) << "a text that is no object empties the amounts";
}

// Use is added up beside the stock and never changes the stored choice; the Trim getters give the
// weapon that can really be carried.
TEST_F(WeaponsTest, BattleUseTrimsToTheFreeWeapon) {
    Reply(R"({"C4": 5, "M4": 2})");
    const auto weapons = Weapons();
    weapons->SwitchWeapon(WeaponType::Cannon, "C4");
    weapons->SwitchWeapon(WeaponType::Missile, "M4");
    struct Case {
        std::int32_t shots;
        std::int32_t leftWithUse;
        const char* trimmed;
    };
    std::int32_t used = 0;
    // Starting from 5, four shots leave 1, and a count of -3 is ignored. The next shot brings the
    // total to 5 and the cannon falls back to C1. Two more make 7 used, but the amount left stays
    // at 0 and does not become -2.
    for (const auto& c : {Case{0, 5, "C4"}, Case{4, 1, "C4"}, Case{-3, 1, "C4"}, Case{1, 0, "C1"}, Case{2, 0, "C1"}}) {
        weapons->ConsumeWeapon(WeaponType::Cannon, "C4", c.shots);
        used += c.shots > 0 ? c.shots : 0;
        EXPECT_EQ(weapons->GetConsumeWeaponAmount(WeaponType::Cannon, "C4"), used);
        EXPECT_EQ(weapons->GetAmountLeftWithConsume(WeaponType::Cannon, "C4"), c.leftWithUse) << used << " used";
        EXPECT_EQ(weapons->ActiveCannonTrim(), c.trimmed) << used << " used";
    }
    EXPECT_EQ(weapons->ActiveCannon(), "C4") << "the choice itself stays";
    // The id follows the trimmed weapon: C4 is used up, so the cannon gives the 1 of C1, while the
    // untouched M4 still gives 4. The Null type has no weapon and gives 0.
    EXPECT_EQ(weapons->GetActiveWeaponId(WeaponType::Cannon), 1);
    EXPECT_EQ(weapons->GetActiveWeaponId(WeaponType::Missile), 4);
    EXPECT_EQ(weapons->GetActiveWeaponId(WeaponType::Null), 0);
    weapons->ConsumeWeapon(WeaponType::Cannon, "", 3);
    // Use is recorded per weapon type, so cannon shots leave the missile record empty.
    EXPECT_TRUE(weapons->GetConsumeWeaponDic(WeaponType::Missile).empty());
}

TEST_F(WeaponsTest, EachNewBattleStartsItsUseAfresh) {
    // The server charges a battle's use in its next reply; counting it again in a later battle
    // would take it off twice. A reconnect to the running battle keeps its use.
    const auto weapons = Weapons();
    Reply(R"({"C4": 10, "M4": 1})");
    weapons->SwitchWeapon(WeaponType::Cannon, "C4");
    weapons->SwitchWeapon(WeaponType::Missile, "M4");
    weapons->ConsumeWeapon(WeaponType::Cannon, "C4", 4);
    weapons->ConsumeWeapon(WeaponType::Missile, "M4", 1);
    // True means a reconnect. The 4 shots still count against the stock of 10, which leaves 6.
    weapons->PrepareOnlineBattle(true);
    EXPECT_EQ(weapons->GetAmountLeftWithConsume(WeaponType::Cannon, "C4"), 6) << "reconnect";

    Reply(R"({"C4": 6, "M4": 0})"); // the server has charged the battle
    // The reply already holds 6 after the charge. If the earlier 4 shots were kept, this would
    // read 2.
    weapons->PrepareOnlineBattle(false);
    EXPECT_EQ(weapons->GetAmountLeftWithConsume(WeaponType::Cannon, "C4"), 6) << "next online battle";
    EXPECT_EQ(weapons->ActiveMissileTrim(), "M1");

    // This use would empty C4 if it lasted, so the checks after the snapshot show that the
    // snapshot clears it.
    weapons->ConsumeWeapon(WeaponType::Cannon, "C4", 6);
    UserProfile::Inst().TakeSnapshot(); // an offline battle
    EXPECT_EQ(weapons->GetConsumeWeaponAmount(WeaponType::Cannon, "C4"), 0);
    EXPECT_EQ(weapons->ActiveCannon(), "C4") << "6 are still left";
    // Here the stored choice itself changes, because the reply set M4 to 0. Stock emptied only by
    // use in battle leaves the choice alone and shows just in the trimmed weapon.
    EXPECT_EQ(weapons->ActiveMissile(), "M1") << "a chosen weapon with none left falls back";
}

TEST_F(WeaponsTest, SwitchingStoresTheChoiceAndTellsThePages) {
    std::vector<std::string> events;
    const Messenger<>::Callback switched = [&events] { events.push_back("SwitchActiveWeapon"); };
    // This event carries the code, so its listener belongs to the messenger with a string payload
    // and is added and removed there.
    const Messenger<std::string>::Callback missile = [&events](const std::string& code) {
        events.push_back("SwitchMissileInMenu " + code);
    };
    Messenger<>::AddListener("SwitchActiveWeapon", switched);
    Messenger<std::string>::AddListener("SwitchMissileInMenu", missile);
    Weapons()->SwitchWeapon(WeaponType::Cannon, "C4");
    Weapons()->SwitchWeapon(WeaponType::Missile, "M4");
    Messenger<>::RemoveListener("SwitchActiveWeapon", switched);
    Messenger<std::string>::RemoveListener("SwitchMissileInMenu", missile);
    // Both switches send the general event, and the missile then sends a second one with its code.
    // The order is part of the check.
    EXPECT_EQ(events, (std::vector<std::string>{"SwitchActiveWeapon", "SwitchActiveWeapon", "SwitchMissileInMenu M4"}));
    EXPECT_TRUE(Weapons()->IsWeaponActive("M4"));
    EXPECT_FALSE(Weapons()->IsWeaponActive("C1"));
    // The second argument is what comes back when nothing is stored, so getting C4 and not C1
    // proves that the choice was written.
    EXPECT_EQ(ProfileMgr::LocalUserProfile()->GetCurrentWeapon("Cannon", "C1"), "C4");

    // The next login reads the stored choice, and falls back when nothing is left of it.
    SignIn(42);
    EXPECT_EQ(Weapons()->ActiveCannon(), "C4");
    // This reply gives stock to M4 alone. Loading the stored choices afterwards finds nothing left
    // of C4 and takes C1, while M4 stays.
    Reply(R"({"M4": 3})");
    WeaponRecordHelper::LoadLocalActiveWeapon();
    EXPECT_EQ(Weapons()->ActiveCannon(), "C1");
    EXPECT_EQ(Weapons()->ActiveMissile(), "M4");
    // The fallback is stored too: had the entry been missing, "none" would come back.
    EXPECT_EQ(ProfileMgr::LocalUserProfile()->GetCurrentWeapon("Cannon", "none"), "C1");
}

// A change of -2 takes 5 down to 3, and +4 is ignored, so this call cannot add stock. The update
// message goes out both times, so a listener must read the amount again and not assume that it
// changed.
TEST_F(WeaponsTest, ReducingTheAmountLeftTakesOnlyNegativeChanges) {
    Reply(R"({"C4": 5})");
    int updates = 0;
    const Messenger<>::Callback count = [&updates] { ++updates; };
    Messenger<>::AddListener("CannonLeftAmountUpdate", count);
    Weapons()->ReduceWeaponLeftAmount(WeaponType::Cannon, "C4", -2);
    Weapons()->ReduceWeaponLeftAmount(WeaponType::Cannon, "C4", 4);
    Messenger<>::RemoveListener("CannonLeftAmountUpdate", count);
    EXPECT_EQ(Weapons()->GetAmountLeft("C4"), 3);
    EXPECT_EQ(updates, 2);
}

} // namespace
} // namespace Zarn
