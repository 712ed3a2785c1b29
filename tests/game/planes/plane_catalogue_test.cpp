/*
 * Covers the way from a plane's code to its catalogue row, model, size and blueprint items. The
 * fixture writes a catalogue whose rows differ in order, class, availability and unlocking, with
 * one code listed twice, and the first tests query that one set. Tables load at their first access
 * and stay cached, so a test that replaces a text already loaded must unload before asking again.
 * The last test needs no tables and works on item ids alone.
 */
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/plane_code_mgr.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/catalogue/plane_size_mgr.h"
#include "game/planes/catalogue/res_id.h"
#include "tests/game/data/tables/config_fixture.h"

namespace {

using Zarn::CfgDataCollection;
using Zarn::PlaneCategory;
using Zarn::PlaneEtcInfoCfgData;

class PlaneCatalogueTest : public testing_support::ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        // The first row of the file is the basic plane, whatever its order; columns come in any order.
        WriteConfig("planeEtcInfo",
                    R"({"id": "ord|code|open|cat|nat|avl|ulkt|ulka|pushOrd|cost|advCost|reCost|secBuyCost|date",
            "1": "30|B01|1|B|Blance|unlock|level|10|0|gold:10|gold:1|gold:1|gold:1|",
            "2": "10|C01|1|C|Agility|unlock|level|5|0|gold:10|gold:1|gold:1|gold:1|",
            "3": "20|C02|1|C|Attack|unlock|level|20|0|gold:10|gold:1|gold:1|gold:1|",
            "4": "25|C03|0|C|Defense|unlock|level|1|0|gold:10|gold:1|gold:1|gold:1|",
            "5": "40|G01|1|A|2|gift|achi|0|5|gold:10|gold:1|gold:1|gold:1|",
            "6": "41|G02|1|A|Attack|gift|achi|0|0|gold:10|gold:1|gold:1|gold:1|",
            "7": "42|T01|1|S|Attack|time|date|0|0|gold:10|gold:1|gold:1|gold:1|2024-01-01 00:00:10",
            "8": "5|C01|1|X|Attack|push|level|0|0|gold:10|gold:1|gold:1|gold:1|"})");
    }
};

TEST_F(PlaneCatalogueTest, RowsByCodeInCatalogueOrder) {
    auto catalogue = CfgDataCollection::GetPlaneEtcInfoCfgData();
    EXPECT_EQ(catalogue->GetBasicPlane(), "B01");
    // B01 leads the ids although its `ord` of 30 is higher than that of C01, C02 and C03.
    EXPECT_EQ(catalogue->PlaneIDs().front(), "B01");
    // Two rows of one code: the one sorted first answers.
    EXPECT_EQ(catalogue->GetPlaneCategory("C01"), PlaneCategory::X);
    EXPECT_EQ(catalogue->GetPlaneCategory("Z9"), PlaneCategory::None);
    EXPECT_EQ(catalogue->GetPlaneNature("BOSS1"), Zarn::PlaneNature::Blance);
    // The row's nature is the number `2`, which is accepted in place of a name.
    EXPECT_EQ(catalogue->GetPlaneNature("G01"), Zarn::PlaneNature::Defense);
    // The class list keeps the closed C03 and also finds C01 through its second row, although a
    // lookup by code answers X.
    EXPECT_EQ(catalogue->GetPlaneList(PlaneCategory::C), (std::vector<std::string>{"C01", "C02", "C03"}));
    EXPECT_EQ(catalogue->GetOpenPlaneList(PlaneCategory::C), (std::vector<std::string>{"C01", "C02"}));
    EXPECT_FALSE(catalogue->IsValidPlane("C03"));
    EXPECT_EQ(catalogue->GetDevPlaneCharScale(""), 1);
    EXPECT_EQ(PlaneEtcInfoCfgData::GetBasicPlaneByPlaneCategory(PlaneCategory::X), "C01");
    EXPECT_TRUE(PlaneEtcInfoCfgData::IsBasicPlane(PlaneCategory::B, "B01"));
    // C01 is what class X leads to, yet the pair is refused here, so one call cannot stand in for
    // the other.
    EXPECT_FALSE(PlaneEtcInfoCfgData::IsBasicPlane(PlaneCategory::X, "C01"));
    // The row's time is read as UTC, ten seconds past midnight.
    EXPECT_EQ(catalogue->GetPlaneEtcInfo("T01")->UnlockDateTime, 1704067210);
}

TEST_F(PlaneCatalogueTest, UnlockSequencesAndPushedPlanes) {
    auto catalogue = CfgDataCollection::GetPlaneEtcInfoCfgData();
    // Open `level` planes by their argument: C01 (5), B01 (10), C02 (20); the closed C03 is its own.
    EXPECT_EQ(catalogue->FindPreSameUnlockTypePlane("C02"), "B01");
    EXPECT_EQ(catalogue->FindPreSameUnlockTypePlane("B01"), "C01");
    EXPECT_EQ(catalogue->FindPreSameUnlockTypePlane("C03"), "C03");
    // G01 and G02 share availability and unlock type; what sets them apart is `pushOrd`, 5 against
    // 0.
    EXPECT_TRUE(catalogue->IsPushPlane("G01"));
    EXPECT_FALSE(catalogue->IsPushPlane("G02"));
    EXPECT_FALSE(catalogue->IsPushPlane("Z9"));
    const auto timed = catalogue->GetPlaneEtcInfo("T01");
    // The unlock moment itself does not count yet; one second later does.
    EXPECT_FALSE(timed->IsPushPlaneAt(1704067210.0));
    EXPECT_TRUE(timed->IsPushPlaneAt(1704067211.0));
}

TEST_F(PlaneCatalogueTest, RandomPickByClassRange) {
    auto catalogue = CfgDataCollection::GetPlaneEtcInfoCfgData();
    engine::Random random(7);
    // A to C holds six rows (C01, C02, C03, B01, G01, G02); ten are topped up with the basic plane.
    const auto picked = catalogue->GetPlaneEtcInfoList(PlaneCategory::A, PlaneCategory::C, 10, random);
    ASSERT_EQ(picked.size(), 10u);
    int basic = 0;
    for (const auto& row : picked) {
        ASSERT_TRUE(row);
        EXPECT_NE(row->Category, PlaneCategory::S);
        basic += row->ID == "B01" ? 1 : 0;
    }
    // B01 once as a row of the range and four times as filler, since 10 - 6 = 4. The count does
    // not depend on the random draw.
    EXPECT_EQ(basic, 5);
    EXPECT_TRUE(catalogue->GetPlaneEtcInfoList(PlaneCategory::C, PlaneCategory::S, 0, random).empty());
}

TEST_F(PlaneCatalogueTest, BrokenFilesFailTheFirstAccess) {
    const struct {
        const char* text;
    } cases[] = {
        {"[1]"}, {R"({"a": "C01|1"})"}, {R"({"id": "code|cat|nat|avl|ulkt", "a": "C01|Q|Blance|unlock|level"})"}};
    for (const auto& c : cases) {
        WriteConfig("planeEtcInfo", c.text);
        // Without this, a table already in the cache would answer and the new text would never be
        // read.
        CfgDataCollection::UnloadAll();
        EXPECT_ANY_THROW(CfgDataCollection::GetPlaneEtcInfoCfgData()) << c.text;
    }
    engine::LogCapture log;
    // A milder fault: the header has one column and the row two cells. The load goes through, logs
    // an error and leaves C01 without a row.
    WriteConfig("planeEtcInfo", R"({"a": "C01|1", "id": "code"})");
    CfgDataCollection::UnloadAll();
    EXPECT_FALSE(CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneEtcInfo("C01"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "解析表头失败"));
}

TEST_F(PlaneCatalogueTest, CodesLeadToModels) {
    // The raw strings need the `json` delimiter because a value such as `"(1,2,3)"` contains the
    // characters that would end a plain raw string. The number under `skip` is an entry that is no
    // object, and the load has to pass over it.
    WriteConfig("planeCode", R"json({"planePrefab": {"A03": "F_A03"}, "planeShadow": {}, "planeName": {"A03_B": "A03"},
        "planeDisplayPosition_3D": {"Default": "(1,2,3)"}, "planeDisplayRotation_3D": {},
        "planeDisplayScale": {"B01": "1.2"}, "planePodPosition": {}, "planeMissileScale": {},
        "missilePrefab": {"F_A03": {"M3": "M3_A03"}, "skip": 4}})json");
    WriteConfig("planesize", R"json({"F_A03": "(1,2,3)"})json");
    // The capture must exist before the first access, since the missing BossPlaneNames is logged
    // during that load.
    engine::LogCapture log;
    auto codes = CfgDataCollection::GetPlaneCodeMgr();
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "BossPlaneNames 数据不存在"));
    const struct {
        const char *code, *base;
    } variants[] = {{"A03", "A03"}, {"A03_B", "A03"}, {"A03_b", "A03_b"}, {"X_A1", "X_"}};
    // With a capital after the underscore, the expected base lacks the last two characters:
    // `A03_B` gives `A03` and `X_A1` gives `X_`. A small letter leaves the code as it is.
    for (const auto& c : variants)
        EXPECT_EQ(Zarn::PlaneCodeMgr::ProcessPlaneCode(c.code), c.base) << c.code;
    EXPECT_EQ(codes->GetPlaneName("A03_B"), "A03");
    EXPECT_EQ(codes->GetPlaneTemplateName("A03"), "F_A03");
    EXPECT_EQ(codes->GetPlaneTemplateName("A05_C"), "A05");
    // An unlisted plane takes the `Default` position; the rotation table has no such entry, so the
    // next lookup gives the zero vector.
    EXPECT_EQ(codes->GetPlaneDisplayPosition_3DHangar("Z"), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(codes->GetGetPlaneDisplayRotation_3DHangar("Z"), (engine::Vector3{}));
    EXPECT_FLOAT_EQ(codes->GetPlaneDisplayScale("B01"), 1.2f);
    // The variant takes its base plane's 1.2 and adds 0.06.
    EXPECT_FLOAT_EQ(codes->GetPlaneDisplayScale("B01_D"), 1.2f + 0.06f);
    EXPECT_FLOAT_EQ(codes->GetPlaneDisplayScale("C01"), 1.0f);
    EXPECT_EQ(codes->GetPlaneMissileScale("M9"), engine::Vector3::One());
    // Three steps: `A03_B` is cut to `A03`, its prefab is `F_A03`, and that prefab's table turns
    // M3 into `M3_A03`. Where the table has no entry, as for M1, the missile's own id is returned.
    EXPECT_EQ(codes->GetMissileTemplateNameWithPlaneCode("A03_B", "M3"), "M3_A03");
    EXPECT_EQ(codes->GetMissileTemplateNameWithPlaneCode("A03_B", "M1"), "M1");
    EXPECT_EQ(codes->GetBossPlaneName("BOSS7"), "BOSS7");
    EXPECT_EQ(Zarn::PlaneCodeMgr::GetPlaneBlueprintTexture("A03"), "RW_BP_A03");
    auto sizes = CfgDataCollection::GetPlaneSizeMgr();
    // Sizes are listed by model, so the code is led to `F_A03` first.
    EXPECT_EQ(sizes->GetSize("A03_B"), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(sizes->GetSize("B01"), Zarn::PlaneSizeMgr::DefaultSize);
}

TEST(ResIdTest, BlueprintProps) {
    using Zarn::ResId;
    EXPECT_TRUE(ResId::IsBlueprintProp("LTJZ_RY"));
    // A blueprint item need not belong to a class: `RY` names none.
    EXPECT_EQ(ResId::GetRelatedPlaneCategory("LTJZ_RY"), PlaneCategory::None);
    EXPECT_TRUE(ResId::IsBlueprintProp("LTZHK_X"));
    EXPECT_TRUE(ResId::IsBlueprintProp("CJJB"));
    EXPECT_FALSE(ResId::IsBlueprintProp(""));
    // Letter case matters: the id in small letters finds no class.
    EXPECT_EQ(ResId::GetRelatedPlaneCategory("ltzhk_c"), PlaneCategory::None);
    EXPECT_EQ(ResId::GetRelatedPlaneCategory("LTJZ_A"), PlaneCategory::A);
    EXPECT_EQ(ResId::GetBlueprintCardId(PlaneCategory::S), "LTZHK_S");
    // A class without a card gives an empty id.
    EXPECT_EQ(ResId::GetBlueprintCardId(PlaneCategory::S2), "");
}

} // namespace
