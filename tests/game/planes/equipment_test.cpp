/*
 * Checks plane equipment from the id text upwards: how an id splits into its parts, which effects
 * and prices the tables give for them, and how the worn and spare lists follow the server's
 * records. The fixture writes small tables and signs a player in. A test then imports records
 * under their keys and reads the outcome through the profiles, where a new record takes the place
 * of the old one. Requests are judged by the method name and arguments they carry, which change
 * while the laboratory's tutorial is open.
 */
#include "engine/base/log.h"
#include "game/data/profiles/kv_rep_lite.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/planes/equipment/equip_profile.h"
#include "game/planes/equipment/equipment_attr_cfg_data.h"
#include "game/planes/equipment/equipment_cfg_data.h"
#include "game/planes/equipment/equipment_record_index_detail.h"
#include "game/planes/equipment/equipment_synthesize_cfg_data.h"
#include "game/planes/equipment/equipment_utils.h"
#include "game/planes/equipment/raw_mat_profile.h"
#include "game/store/res_helper.h"

#include "game/data/profile_fixture.h"
#include "shipped_catalogue.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

using Ids = std::vector<std::string>;

class EquipmentTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // The "id" row names the columns and each plane's row follows that order. The tests lean
        // on two of them: nat, which is Blance for B01 and Agility for B02, and eps, the factor on
        // install and uninstall prices, 1.25 and 1.001.
        WriteConfig("planeEtcInfo",
                    R"({"id": "code|open|cat|nat|ord|pushOrd|avl|ulkt|ulka|cost|advCost|reCost|secBuyCost|eps|scoreFix",
            "B01": "B01|1|B|Blance|1|0|unlock|level|1|gold:0|gold:0|gold:0|gold:0|1.25|26",
            "B02": "B02|1|B|Agility|2|0|unlock|level|1|gold:0|gold:0|gold:0|gold:0|1.001|26"})");
        // "attr" turns a kind's letter and effect index into an effect, by name or by number.
        // "attrValue" is keyed by kind and rarity, then by strengthening level and effect index:
        // A_1 with "2_0" is rarity 1, strengthened to level 2, effect 0, worth 0.02.
        WriteConfig("equipmentAttr", R"({"attr": {"A": {"0": "Armor", "1": "CDmgRdc"}, "E": {"0": "Speed", "1": "7"}},
            "attrValue": {"A_1": {"1_0": 0.01, "2_0": 0.02, "3_0": 0.03, "1_1": 0.005},
                          "A_2": {"1_0": 0.05}, "E_1": {"1_0": 0.02, "1_1": 0.004, "1_9": 0.5}}})");
        // "from" is the price of making a piece, "to" what is got back for it, "ins" and "un" the
        // base cost of fitting and removing it, and "tm" the time strengthening takes. The "un" of
        // E_1 lacks its amount on purpose.
        WriteConfig("equipmentSynthesize", R"({
            "A_1": {"from": "A1:12", "to": "A1:4", "ins": "gold:100", "un": "gold:40", "sth": "AX:3", "tm": "min:30"},
            "E_1": {"from": "B1:12", "to": "B1:4", "ins": "gold:100", "un": "gold", "sth": "AX:3", "tm": "min:60"},
            "R_1": {"from": "D1:50", "to": "D1:4", "ins": "gold:100", "un": "gold:40", "sth": "AX:3", "tm": "min:60"}})");
        // Natures are keyed by number here: the 30 under "4" is the share of Blance.
        WriteConfig("equipmentData_svr", R"({"limitSlot": {"A": {"1": 2}}, "natureProb": {"1": {"0": 70, "4": 30}}})");
        WriteConfig("miscCfg", R"({"EquipRepInitVolume": 3})");
        for (const auto& [name, text] : testing_support::ShippedSeasonTables())
            WriteConfig(name, text);
        // Signing in comes last, when every table has been written.
        SignIn(7);
    }
    static void Reply(const std::string& key, const std::string& text) {
        UserProfile::Inst().ImportKey(key, engine::Value(text));
    }
    static std::shared_ptr<EquipProfile> Equip() { return ProfileMgr::EquipProfile(); }
};

// Runs without the fixture, as splitting an id needs neither tables nor a signed-in player.
TEST(EquipmentIds, PartsOfAnIdAndTheirFaults) {
    engine::LogCapture log;
    // An id has two parts, or five and more: kind, level, index in level, effect index and nature.
    // Three or four parts are invalid, though what was read is kept. A part that is no number
    // reads as 0 for the index in level and the nature, but for the level or the effect index it
    // ends the reading there: A_1_1_x_0 keeps 1 and 1 and is invalid.
    const struct {
        const char* id;
        bool valid;
        EquipmentType type;
        std::int32_t level, idxInLevel, effectIdx;
        EquipmentNature nature;
    } cases[] = {
        {"E_3", true, EquipmentType::engine, 3, 0, 0, EquipmentNature::Commom}, // a kind and rarity
        {"R_2_4_1_3", true, EquipmentType::radar, 2, 4, 1, EquipmentNature::Defense},
        {"C_1_x_2_y", true, EquipmentType::crane, 1, 0, 2, EquipmentNature::Commom},     // lenient parts read 0
        {"A_1_2_3_4_9_9", true, EquipmentType::armor, 1, 2, 3, EquipmentNature::Blance}, // extra parts ignored
        {"Q_1_1_1_0", true, EquipmentType::armor, 1, 1, 1, EquipmentNature::Commom},     // unknown letter: armor
        {"A_1_1", false, EquipmentType::armor, 1, 1, 0, EquipmentNature::Commom},
        {"A_1_1_1", false, EquipmentType::armor, 1, 1, 1, EquipmentNature::Commom},
        {"A_x_1_1_0", false, EquipmentType::armor, 0, 0, 0, EquipmentNature::Commom},
        {"A_1_1_x_0", false, EquipmentType::armor, 1, 1, 0, EquipmentNature::Commom},
        {"", false, EquipmentType::armor, 0, 0, 0, EquipmentNature::Commom},
    };
    for (const auto& c : cases) {
        const auto detail = EquipmentRecordIndexDetail::DissectToDetail(c.id);
        EXPECT_EQ(detail.isValid, c.valid) << c.id;
        // The text is kept as given, even when the id is invalid.
        EXPECT_EQ(detail.fullIdx, c.id);
        EXPECT_EQ(detail.equipType, c.type) << c.id;
        EXPECT_EQ(std::vector<std::int32_t>({detail.level, detail.idxInLevel, detail.effectIdx}),
                  std::vector<std::int32_t>({c.level, c.idxInLevel, c.effectIdx}))
            << c.id;
        EXPECT_EQ(detail.nature, c.nature) << c.id;
    }
    // The unknown letter is logged, yet that id still passes as valid armor.
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "无效装备代号:Q"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "错误的装备id : A_1_1_1"));

    EXPECT_EQ(EquipmentUtils::GetEquipmentCode(EquipmentType::crane), "C");
    EXPECT_EQ(EquipmentUtils::GetEquipmentCode(EquipmentType::none), "");
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "无效装备类型:none"));
    // Commom equipment also fits a plane that has a nature. Other natures must be the same by
    // name, since the two enums number them differently: equipment Defense is 3, and so is plane
    // Blance, so comparing numbers would pair the wrong ones.
    EXPECT_TRUE(EquipmentUtils::IsNatureMatch(EquipmentNature::Commom, PlaneNature::Attack));
    EXPECT_TRUE(EquipmentUtils::IsNatureMatch(EquipmentNature::Blance, PlaneNature::Blance)); // 4 and 3
    EXPECT_FALSE(EquipmentUtils::IsNatureMatch(EquipmentNature::Agility, PlaneNature::Attack));
    EXPECT_FALSE(EquipmentUtils::IsNatureMatch(EquipmentNature::Attack, PlaneNature::Agility)); // 2 and 1 by value
}

TEST_F(EquipmentTest, EffectsValuesAndTheirSums) {
    const auto table = CfgDataCollection::GetEquipmentAttrCfgData();
    EXPECT_EQ(table->GetEquipmentEffect("E", 1), EquipmentEffect::eMTraceAbilityRdc); // a decimal value
    EXPECT_EQ(table->GetEquipmentEffect(EquipmentType::armor, 1), EquipmentEffect::CDmgRdc);
    engine::LogCapture log;
    // A kind that the table lacks gives NULL_ and an error in the log, not an exception.
    EXPECT_EQ(table->GetEquipmentEffect("R", 0), EquipmentEffect::NULL_);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "无效参数R_0"));
    EXPECT_EQ(table->GetEquipmentAttrValue("A", 1, 2, 0), 0.02f);
    EXPECT_EQ(table->GetEquipmentAttrValue("A", 1, 4, 0), 0.0f);
    // The highest strengthening level listed for that effect: 1_0, 2_0 and 3_0 give 3, and 1_1
    // alone gives 1. A kind that isn't listed gives 1 as well, not 0.
    EXPECT_EQ(table->GetEquipmentMaxEffectLevel("A", 1, 0), 3);
    EXPECT_EQ(table->GetEquipmentMaxEffectLevel("A", 1, 1), 1);
    EXPECT_EQ(table->GetEquipmentMaxEffectLevel("R", 1, 0), 1);
    // The maximum runs over all rarities: the 0.05 of A_2 beats the 0.03 of A_1.
    EXPECT_EQ(table->MaxEffectValueDic().at(EquipmentEffect::Armor), 0.05f);
    EXPECT_EQ(table->MaxEffectValueDic().at(EquipmentEffect::eMTraceAbilityRdc), 0.004f);

    // The armor twins add 0.03 each, the engine 0.02 speed, and A_1_1_1_0 brings 0.005 through
    // effect index 1. The text that is no id must do no harm to the sums.
    const Ids pieces{"A_1_3_0_0", "A_1_3_0_0", "E_1_1_0_1", "A_1_1_1_0", "not an id"};
    const Ids strengthened{"E_1_1_0_1"};
    const auto plain = table->CalcTotalEffect(&pieces, nullptr, 2.0f);
    EXPECT_FLOAT_EQ(plain.at(EquipmentEffect::Armor), 0.06f); // two equal ids are two pieces
    EXPECT_FLOAT_EQ(plain.at(EquipmentEffect::Speed), 0.02f); // no list, no modulus
    EXPECT_FLOAT_EQ(plain.at(EquipmentEffect::CDmgRdc), 0.005f);
    // at() throws for a missing key, so the map must hold a NULL_ entry, and its sum must be zero.
    EXPECT_EQ(plain.at(EquipmentEffect::NULL_), 0.0f);
    // The modulus applies to pieces on the strengthened list: 0.02 times 2.
    EXPECT_FLOAT_EQ(table->CalcTotalEffect(&pieces, &strengthened, 2.0f).at(EquipmentEffect::Speed), 0.04f);
    EXPECT_TRUE(table->CalcTotalEffect(nullptr, nullptr, 2.0f).empty());
}

TEST_F(EquipmentTest, PricesPerKindRarityAndPlane) {
    const auto prices = CfgDataCollection::GetEquipmentSynthesizeCfgData();
    EXPECT_EQ(prices->GetPrice(EquipmentType::armor, 1), ResCost("A1", 12));
    EXPECT_EQ(prices->GetReclaim(EquipmentType::engine, 1), ResCost("B1", 4));
    // "min:30" is 30 minutes, kept as 1800 seconds. A kind without a row takes no time, and its
    // price is the empty one.
    EXPECT_EQ(prices->GetStrengthenSustain(EquipmentType::armor, 1), 1800);
    EXPECT_EQ(prices->GetStrengthenSustain(EquipmentType::crane, 1), 0);
    EXPECT_EQ(prices->GetPrice(EquipmentType::crane, 3), ResHelper::EmptyRes);
    // The base cost of 100 times the plane's factor: 1.25 gives 125, while 1.001 gives 100.1,
    // which goes up to 101. Removal works alike, 40 times 1.25 being 50.
    EXPECT_EQ(prices->GetInstallPrice("B01", EquipmentType::armor, 1), ResCost("gold", 125));
    EXPECT_EQ(prices->GetInstallPrice("B02", EquipmentType::armor, 1), ResCost("gold", 101)); // rounded up
    EXPECT_EQ(prices->GetUninstalPrice("B01", EquipmentType::armor, 1), ResCost("gold", 50));
    EXPECT_EQ(prices->GetUninstalPrice("B01", EquipmentType::engine, 1), ResCost("", 0)); // malformed: empty
    EXPECT_NE(prices->GetEquipmentSynthesizeItem(EquipmentType::armor, 1)->ToString().find("sustain=1800]"),
              std::string::npos);
    const auto rules = CfgDataCollection::GetEquipmentCfgData();
    EXPECT_EQ(rules->GetLimitSlotCnt(EquipmentType::armor, 1), 2);
    EXPECT_EQ(rules->GetLimitSlotCnt(EquipmentType::radar, 1), 0);
    EXPECT_EQ(rules->NatureProb().at("1").at(EquipmentNature::Blance), 30);

    // A time without its amount makes the fetch of the whole table throw, whereas the price
    // without an amount above only reads as empty.
    WriteConfig("equipmentSynthesize", R"({"A_1": {"from": "A1:1", "to": "A1:1", "ins": "gold:1", "un": "gold:1",
        "sth": "AX:1", "tm": "min"}})");
    EXPECT_THROW(CfgDataCollection::GetEquipmentSynthesizeCfgData(), std::exception);
}

TEST_F(EquipmentTest, TheRecordsReplaceTheListsWhole) {
    engine::LogCapture log;
    Reply("GameEtc", "{}");
    // "bad" is dropped from the list of B01. B02 has a bare text where a list belongs, so it is
    // logged and gets no equipment, although the id itself is well formed.
    Reply("Equipment", R"({"B01": ["A_1_3_0_0", "E_1_1_0_4", "bad"], "B02": "A_1_1_0_0"})");
    // Junk and null are dropped, and the rest keep their order.
    Reply("SpareEquipment", R"(["E_1_1_0_2", "junk", null, "A_1_1_0_0", "R_1_1_0_1"])");
    const auto equip = Equip();
    EXPECT_EQ(equip->GetAllActiveEquipments("B01"), (Ids{"A_1_3_0_0", "E_1_1_0_4"}));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "已激活装备,数据错误:A_1_1_0_0"));
    EXPECT_TRUE(equip->GetAllActiveEquipments("B02").empty());
    EXPECT_EQ(equip->SpareEquipList(), (Ids{"E_1_1_0_2", "A_1_1_0_0", "R_1_1_0_1"}));
    EXPECT_EQ(equip->GetSpareEquipList(EquipmentType::engine), Ids{"E_1_1_0_2"});
    // Asking for the kind none means no filter: all three spare pieces come back.
    EXPECT_EQ(equip->GetSpareEquipList(EquipmentType::none).size(), 3u);
    EXPECT_EQ(equip->GetActiveEquipment("B01", EquipmentType::engine), "E_1_1_0_4");
    EXPECT_EQ(equip->GetActiveEquipment("B01", EquipmentType::radar), "");

    // Storage 3: three pieces fill it, whether 0 or 1 more is asked.
    EXPECT_TRUE(equip->IsStorageFull(0));
    EXPECT_TRUE(equip->IsStorageFull(1));
    Reply("SpareEquipment", R"(["E_1_1_0_2", "A_1_1_0_0"])");
    // Two pieces are stored and room is for three: one more still fits, two more would make four.
    EXPECT_FALSE(equip->IsStorageFull(1));
    EXPECT_TRUE(equip->IsStorageFull(2));

    // B02 (Agility) lacks every kind; the storage has a piece for all planes and one for Blance.
    Reply("OwnerPlanes", R"(["B01", "B02"])");
    // The last part is the nature: 4 is Blance, 0 fits all planes.
    Reply("SpareEquipment", R"(["E_1_1_0_4", "A_1_1_0_0", "A_1_2_0_0", "R_1_1_0_4"])");
    // Kinds are counted, not pieces. Both armor pieces fit B02 but count once, and the Blance
    // engine and radar don't fit an Agility plane.
    EXPECT_EQ(equip->HasUnusedEquipmentForPlane("B02"), 1);
    // What remains is the radar, which is Blance like the plane itself.
    EXPECT_EQ(equip->HasUnusedEquipmentForPlane("B01"), 1); // it has armour and an engine already
    EXPECT_EQ(equip->HasUnusedEquipmentForPlane("S01"), 0); // not usable

    equip->RemoveActiveEquipment("B01", EquipmentType::armor);
    // The call before took the armor off by its kind, so its id is no longer found and the answer
    // is false.
    EXPECT_FALSE(equip->RemoveRemoveActiveEquipment("B01", "A_1_3_0_0"));
    EXPECT_TRUE(equip->RemoveRemoveActiveEquipment("B01", "E_1_1_0_4"));
    EXPECT_TRUE(equip->GetAllActiveEquipments("B01").empty());
    // Reads the list as it stands without checking ids: "x" stays here, while the import above
    // dropped "bad".
    EXPECT_EQ(EquipProfile::ParseEquipList(R"({"B01": ["x", "A_1_1_0_0"]})", "B01"), (Ids{"x", "A_1_1_0_0"}));
    EXPECT_TRUE(EquipProfile::ParseEquipList(R"({"B01": "x"})", "B01").empty());
}

TEST_F(EquipmentTest, StrengtheningRunsOnTheServersTimer) {
    Reply("Equipment", R"({"B01": ["A_1_3_0_0", "E_1_1_0_0"]})");
    // A timer's key joins Equip, the plane and the id; "s" is the start and "t" the length in
    // seconds. The first has run for 100 of its 600 seconds, which leaves 500. The second ended at
    // second 6, so its piece is not listed as being strengthened.
    Reply("Timing", R"({"Equip_B01_A_1_3_0_0": {"s": 1699876700, "t": 600}, "Equip_B01_E_1_1_0_0": {"s": 1, "t": 5}})");
    double remain = 0;
    EXPECT_TRUE(Equip()->IsEquipInStrengthen("B01", "A_1_3_0_0", &remain));
    EXPECT_EQ(remain, 500.0);
    EXPECT_EQ(Equip()->GetAllStrengthenEquipments("B01"), Ids{"A_1_3_0_0"});
}

TEST_F(EquipmentTest, CreationNeedsTheMaterialAndRequestsCarryTheirArguments) {
    // The 12 of A1 are exactly enough for armor, the 49 of D1 are one short for a radar, and the 7
    // of B1, given as text, fall short of 12 for an engine.
    Reply("RawMat", R"({"A1": 12, "B1": "7", "D1": 49})");
    EXPECT_EQ(ProfileMgr::RawMatProfile()->GetRawMatNum("B1"), 7);
    EXPECT_EQ(ResHelper::GetResAmount("A1"), 12);
    EXPECT_TRUE(EquipProfile::IsEnoughResToCreateEquipment(EquipmentType::armor));
    EXPECT_FALSE(EquipProfile::IsEnoughResToCreateEquipment(EquipmentType::radar));
    EXPECT_EQ(EquipProfile::EnoughResToCreateEquipment(), EquipmentType::armor);
    // The new record names only B1, so the count of A1 falls to 0 and the engine becomes the kind
    // that can be made.
    Reply("RawMat", R"({"B1": 12})");
    EXPECT_EQ(ProfileMgr::RawMatProfile()->GetRawMatNum("A1"), 0);
    EXPECT_EQ(EquipProfile::EnoughResToCreateEquipment(), EquipmentType::engine);

    // The kind goes out as its letter, followed by the rarity and the number of pieces.
    EXPECT_EQ(EquipProfile::BatchCreateEquipment(EquipmentType::engine, 1, 5).Params,
              (std::vector<engine::Value>{"E", 1, 5}));
    // Inside the laboratory's tutorial one piece is made, and the tutorial holds its own report back.
    Reply("TutorialStage", R"({"Laboratory": 0})");
    // The same arguments as before, but the 5 pieces asked for go out as 1.
    const auto batch = EquipProfile::BatchCreateEquipment(EquipmentType::engine, 1, 5);
    EXPECT_EQ(batch.Method, "PlaneLogic:BatchCreateEquipmentInTutorial");
    EXPECT_EQ(batch.Params, (std::vector<engine::Value>{"E", 1, 1}));
    EXPECT_TRUE(KVRepLite::IsKeyActive("BlockLaboratoryRequest"));
    EXPECT_EQ(EquipProfile::CreateEquipment(EquipmentType::armor, 2).Method, "PlaneLogic:CreateEquipmentInTutorial");
    const auto strengthen = EquipProfile::StrengthenEquipment("B01", "A_1_3_0_0", 1699876800.5);
    EXPECT_EQ(strengthen.Params.size(), 3u);
    // The time must travel as a double, or the half second would be lost.
    EXPECT_EQ(strengthen.Params[2].Type(), engine::ValueType::Double);
}

TEST_F(EquipmentTest, ARawMaterialRecordThatIsNoObjectIsEmpty) {
    Reply("RawMat", R"({"A1": 5})");
    // An array can't hold counts by name, so the material is gone: the 5 from the record before
    // must not survive.
    Reply("RawMat", R"([1, 2])");
    EXPECT_EQ(ProfileMgr::RawMatProfile()->GetRawMatNum("A1"), 0);
}

} // namespace
} // namespace Zarn
