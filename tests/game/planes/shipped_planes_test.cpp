#include "engine/base/log.h"
#include "engine/device/paths.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/config_data_helper.h"
#include "game/planes/attributes/plane_attr_calc.h"
#include "game/planes/attributes/plane_attr_ref_cfg_data.h"
#include "game/planes/attributes/plane_basic_attr_cfg_data.h"
#include "game/planes/attributes/plane_score_cfg_data.h"
#include "game/planes/attributes/plane_spec_attr_cfg_data.h"
#include "game/planes/attributes/tech_cfg_data.h"
#include "game/planes/attributes/tech_property_cfg_data.h"
#include "game/planes/catalogue/plane_code_mgr.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/catalogue/plane_size_mgr.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

using Zarn::CfgDataCollection;
using Zarn::PlaneAttrCalc;
using Zarn::PlaneCategory;
using A = Zarn::PlaneAttrType;

// The planes, technology and score tables that the game ships with.
class ShippedPlanesTest : public ::testing::Test {
protected:
    void SetUp() override {
        CfgDataCollection::UnloadAll();
        Zarn::ConfigDataHelper::ClearServerConfigData();
    }
    void TearDown() override { CfgDataCollection::UnloadAll(); }

    testing_support::ScopedEnv _content{engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR};
};

TEST_F(ShippedPlanesTest, EveryTableLoadsWithoutAnError) {
    engine::LogCapture log;
    const auto catalogue = CfgDataCollection::GetPlaneEtcInfoCfgData();
    const auto codes = CfgDataCollection::GetPlaneCodeMgr();
    const auto sizes = CfgDataCollection::GetPlaneSizeMgr();
    CfgDataCollection::GetPlaneBasicAttrCfgData();
    CfgDataCollection::GetPlaneAttrRefCfgData();
    CfgDataCollection::GetPlaneScoreCfgData();
    CfgDataCollection::GetTechCfgData();
    CfgDataCollection::GetTechPropertyCfgData();
    const auto special = CfgDataCollection::GetPlaneSpecAttrCfgData();
    for (const std::string& code : catalogue->GetPlaneList()) {
        special->GetSpecAttr(code);
        EXPECT_TRUE(special->GetPlaneExclusiveChar(code)) << code;
        EXPECT_NE(sizes->GetSize(code), Zarn::PlaneSizeMgr::DefaultSize) << code;
    }
    for (const auto& entry : log.Entries())
        EXPECT_LT(entry.level, engine::LogLevel::Warning) << entry.message;
}

TEST_F(ShippedPlanesTest, TheCatalogueHoldsTheCodesTheGameNamesAndFillsItsClasses) {
    const auto catalogue = CfgDataCollection::GetPlaneEtcInfoCfgData();
    for (const char* code : {"C01", "B01", "A01", "S01", "B08", "A301", "A302", "B114", "A103"})
        EXPECT_TRUE(catalogue->IsValidPlane(code)) << code;
    EXPECT_EQ(catalogue->GetBasicPlane(), "C01");
    EXPECT_GE(catalogue->GetPlaneList().size(), 16u);
    // Classes fill from C without gaps; each has its starter and planes of more than one nature.
    bool gap = false;
    for (PlaneCategory category : {PlaneCategory::C, PlaneCategory::B, PlaneCategory::A, PlaneCategory::S}) {
        const auto rows = catalogue->GetPlaneEtcInfoList(category);
        if (rows.empty()) {
            gap = true;
            continue;
        }
        EXPECT_FALSE(gap) << "a class below " << static_cast<int>(category) << " is empty";
        EXPECT_TRUE(catalogue->GetPlaneEtcInfo(Zarn::PlaneEtcInfoCfgData::GetBasicPlaneByPlaneCategory(category)));
        std::map<Zarn::PlaneNature, int> natures;
        for (const auto& row : rows)
            ++natures[row->Nature];
        EXPECT_GE(natures.size(), 3u) << static_cast<int>(category);
    }
}

TEST_F(ShippedPlanesTest, TwentyFivePositionsWithAPriceForEveryStep) {
    const auto tech = CfgDataCollection::GetTechCfgData();
    const auto properties = CfgDataCollection::GetTechPropertyCfgData();
    ASSERT_EQ(tech->TotalTechNum(), 25);
    EXPECT_EQ(tech->GetMaxDataDic().size(), 25u);
    engine::LogCapture log;
    for (Zarn::PlaneNature nature : Zarn::kPlaneNatures) {
        for (int pos = 1; pos <= tech->TotalTechNum(); ++pos) {
            const auto& property = properties->GetTechProperty(nature, pos);
            EXPECT_NE(property.TpType, Zarn::TechPropertyType::NULL_) << pos;
            EXPECT_FALSE(tech->GetTechEtc(nature, pos).TechName.empty()) << pos;
            ASSERT_GT(tech->GetTechMaxLev(pos), 0) << pos;
            for (int level = 1; level <= tech->GetTechMaxLev(pos); ++level) {
                const auto price = tech->GetOriginalTechPrice(nature, pos, level);
                ASSERT_TRUE(price) << pos << "_" << level;
                EXPECT_FALSE(price->costList.empty());
                EXPECT_GT(tech->GetOriginalTechExp(nature, pos, level), 0);
                EXPECT_GT(property.GetPropertyValue(level), property.GetPropertyValue(level - 1));
            }
        }
    }
    EXPECT_TRUE(log.Entries().empty());
}

// The values that battle inverts, and the core values of the score, hold for the weakest state of
// every plane: no technology, level 1.
TEST_F(ShippedPlanesTest, InvertedValuesAndCoreValuesHaveRoom) {
    const auto score = CfgDataCollection::GetPlaneScoreCfgData();
    for (const std::string& code : CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneList()) {
        PlaneAttrCalc calc;
        calc.SetPlane(code);
        for (A type : {A::MLockSpd, A::MReloadSpd, A::CColdSpd, A::CFreq})
            EXPECT_GT(calc.GetAttr(type), 0.0f) << code << " " << static_cast<int>(type);
        for (int axis = 1; axis <= 6; ++axis) {
            for (const auto& item : score->GetAttrDataArr(static_cast<Zarn::PlaneScoreType>(axis))) {
                if (item.IsCore)
                    EXPECT_GT(calc.GetAttr(item.AttrType), item.LowerLimit) << code << " axis " << axis;
            }
        }
    }
}

// Walks every plane through every technology step, in the order the tree opens: every value stays
// finite, what has a basic value stays positive, and the score rises with each step.
TEST_F(ShippedPlanesTest, EveryTechnologyStepRaisesTheScore) {
    // PENDING(planes/progression): walk each plane level too, with the level table's additions
    const auto catalogue = CfgDataCollection::GetPlaneEtcInfoCfgData();
    const auto tech = CfgDataCollection::GetTechCfgData();
    const auto basic = CfgDataCollection::GetPlaneBasicAttrCfgData();
    std::map<PlaneCategory, std::pair<float, float>> curve; // class: lowest start, highest end
    for (const std::string& code : catalogue->GetPlaneList()) {
        PlaneAttrCalc calc;
        calc.SetPlane(code);
        PlaneAttrCalc::TechLevels levels;
        calc.SetTech(&levels);
        float last = calc.GetPlaneScore(Zarn::PlaneScoreType::All);
        const float first = last;
        for (int pos = 1; pos <= tech->TotalTechNum(); ++pos) {
            for (int level = 1; level <= tech->GetTechMaxLev(pos); ++level) {
                levels[pos] = level;
                calc.SetTech(&levels);
                for (int type = 0; type < Zarn::kPlaneAttrTypeCount; ++type) {
                    const float value = calc.GetAttr(static_cast<A>(type));
                    ASSERT_TRUE(std::isfinite(value)) << code << " " << type;
                    if (basic->GetBasicAttr(static_cast<A>(type)) > 0.0f)
                        ASSERT_GT(value, 0.0f) << code << " " << type;
                }
                const float score = calc.GetPlaneScore(Zarn::PlaneScoreType::All);
                ASSERT_GT(score, last) << code << " at " << pos << "_" << level;
                last = score;
            }
        }
        auto [it, added] = curve.try_emplace(calc.Category(), first, last);
        it->second = {std::min(it->second.first, first), std::max(it->second.second, last)};
        std::printf("%-5s %6.0f -> %6.0f\n", code.c_str(), first, last);
    }
    // Each class starts above where the class below it started, so a new class is a step up.
    float previousStart = 0.0f;
    for (const auto& [category, range] : curve) {
        EXPECT_GT(range.first, previousStart) << static_cast<int>(category);
        previousStart = range.first;
    }
}

} // namespace
