/*
 * Runs the plane tables that ship with the game through the real lookups and the attribute
 * calculator, to catch gaps and bad balance in the data. The first tests check that the tables
 * load quietly and that their rows fit together across tables. The later ones give a PlaneAttrCalc
 * a plane and raise its state one step at a time through technology, levels, equipment and
 * characters, comparing each score with the one before. Tables and profiles are held in shared
 * static storage, so the fixture empties them around each test.
 */
#include "engine/base/log.h"
#include "engine/device/paths.h"
#include "game/data/profiles/profile_mgr.h"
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
#include "game/planes/characters/plane_character_cfg_data.h"
#include "game/planes/characters/plane_character_misc_cfg_data.h"
#include "game/planes/characters/plane_character_profile.h"
#include "game/planes/equipment/equipment_attr_cfg_data.h"
#include "game/planes/equipment/equipment_cfg_data.h"
#include "game/planes/equipment/equipment_synthesize_cfg_data.h"
#include "game/planes/equipment/equipment_utils.h"
#include "game/planes/progression/plane_upgrade_cfg_data.h"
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
    // Tables loaded by an earlier test, configuration sent by a server and old profiles would all
    // hide the shipped data, so each is dropped before the first getter runs.
    void SetUp() override {
        CfgDataCollection::UnloadAll();
        Zarn::ConfigDataHelper::ClearServerConfigData();
        Zarn::ProfileMgr::UnloadAll();
    }
    // Unloading here keeps the shipped tables from leaking into a later test that writes its own.
    void TearDown() override {
        CfgDataCollection::UnloadAll();
        Zarn::ProfileMgr::UnloadAll();
    }

    // Every attribute finite, and positive where it has a basic value.
    static void ExpectSound(const PlaneAttrCalc& calc, const std::string& step) {
        // The raw table decides which attributes must be positive; one whose basic value is 0 may
        // stay at 0. A failed ASSERT leaves only this helper, and the calling test carries on with
        // its next line.
        const auto basic = CfgDataCollection::GetPlaneBasicAttrCfgData();
        for (int type = 0; type < Zarn::kPlaneAttrTypeCount; ++type) {
            const float value = calc.GetAttr(static_cast<A>(type));
            ASSERT_TRUE(std::isfinite(value)) << step << " " << type;
            if (basic->GetBasicAttr(static_cast<A>(type)) > 0.0f)
                ASSERT_GT(value, 0.0f) << step << " " << type;
        }
    }

    // As a member it is set before SetUp and restored after TearDown, so every load in between
    // reads from the build's content folder.
    testing_support::ScopedEnv _content{engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR};
};

TEST_F(ShippedPlanesTest, EveryTableLoadsWithoutAnError) {
    // Has to come before the first getter, because the tables report their errors while they load.
    engine::LogCapture log;
    const auto catalogue = CfgDataCollection::GetPlaneEtcInfoCfgData();
    const auto codes = CfgDataCollection::GetPlaneCodeMgr();
    const auto sizes = CfgDataCollection::GetPlaneSizeMgr();
    CfgDataCollection::GetPlaneBasicAttrCfgData();
    CfgDataCollection::GetPlaneAttrRefCfgData();
    CfgDataCollection::GetPlaneScoreCfgData();
    CfgDataCollection::GetTechCfgData();
    CfgDataCollection::GetTechPropertyCfgData();
    CfgDataCollection::GetPlaneCharacterMiscCfgData();
    CfgDataCollection::GetEquipmentCfgData();
    const auto equipment = CfgDataCollection::GetEquipmentAttrCfgData();
    const auto prices = CfgDataCollection::GetEquipmentSynthesizeCfgData();
    const auto characters = CfgDataCollection::GetPlaneCharacterCfgData();
    // Every kind needs a synthesis price at each of the three levels, and a real effect with a
    // positive value in each of the effect slots 0 to 3.
    for (const char* code : {"A", "E", "C", "R"}) {
        for (int level = 1; level <= 3; ++level) {
            EXPECT_TRUE(prices->GetEquipmentSynthesizeItem(Zarn::EquipmentUtils::GetEquipmentType(code), level));
            for (int effect = 0; effect < 4; ++effect) {
                EXPECT_NE(equipment->GetEquipmentEffect(code, effect), Zarn::EquipmentEffect::NULL_);
                EXPECT_GT(equipment->GetEquipmentAttrValue(code, level, 1, effect), 0.0f) << code << level;
            }
        }
    }
    const auto special = CfgDataCollection::GetPlaneSpecAttrCfgData();
    for (const std::string& code : catalogue->GetPlaneList()) {
        // The result is not needed. A code without special attributes logs an error, which the
        // loop over the log at the end turns into a failure.
        special->GetSpecAttr(code);
        EXPECT_TRUE(special->GetPlaneExclusiveChar(code)) << code;
        const auto exclusive = characters->GetPlaneExclusiveChar(code);
        ASSERT_TRUE(exclusive) << code;
        // A plane's own character is of its class, so slot 0 grows with the class's levels.
        EXPECT_EQ(static_cast<int>(exclusive->CharQuality), static_cast<int>(catalogue->GetPlaneCategory(code)));
        EXPECT_FALSE(characters->GetPlaneSubCharacters(code, catalogue->GetPlaneCategory(code)).empty()) << code;
        // Getting the default size is taken to mean that the plane has no size of its own.
        EXPECT_NE(sizes->GetSize(code), Zarn::PlaneSizeMgr::DefaultSize) << code;
    }
    // Messages below Warning are allowed; anything from Warning up fails with its own text.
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
    // The order of this list matters. Once a class is empty, every later class has to be empty
    // too: C filled, B empty and A filled fails at A, while a missing S alone passes.
    for (PlaneCategory category : {PlaneCategory::C, PlaneCategory::B, PlaneCategory::A, PlaneCategory::S}) {
        const auto rows = catalogue->GetPlaneEtcInfoList(category);
        if (rows.empty()) {
            gap = true;
            continue;
        }
        EXPECT_FALSE(gap) << "a class below " << static_cast<int>(category) << " is empty";
        EXPECT_TRUE(catalogue->GetPlaneEtcInfo(Zarn::PlaneEtcInfoCfgData::GetBasicPlaneByPlaneCategory(category)));
        // Only the number of different natures is checked, not how many planes each one has. Three
        // planes of one nature would count as 1 and fail.
        std::map<Zarn::PlaneNature, int> natures;
        for (const auto& row : rows)
            ++natures[row->Nature];
        EXPECT_GE(natures.size(), 3u) << static_cast<int>(category);
    }
}

TEST_F(ShippedPlanesTest, TwentyFivePositionsWithAPriceForEveryStep) {
    const auto tech = CfgDataCollection::GetTechCfgData();
    const auto properties = CfgDataCollection::GetTechPropertyCfgData();
    // The loops below run up to this number, so a wrong total ends the test here instead of
    // checking too few positions.
    ASSERT_EQ(tech->TotalTechNum(), 25);
    EXPECT_EQ(tech->GetMaxDataDic().size(), 25u);
    // Starts after both tables are loaded, so it sees only what the lookups below report. Not one
    // entry of any level is accepted.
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
                // Each level must be worth more than the one before. Level 0 gives 0, so the first
                // level has to be positive.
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
        // A fresh calculator for each plane, with neither technology nor level set, stands for the
        // weakest state.
        PlaneAttrCalc calc;
        calc.SetPlane(code);
        // The inverse of 0 is not finite, so these must lie strictly above it.
        for (A type : {A::MLockSpd, A::MReloadSpd, A::CColdSpd, A::CFreq})
            EXPECT_GT(calc.GetAttr(type), 0.0f) << code << " " << static_cast<int>(type);
        for (int axis = 1; axis <= 6; ++axis) {
            for (const auto& item : score->GetAttrDataArr(static_cast<Zarn::PlaneScoreType>(axis))) {
                // Items that are not core may sit at or below their lower limit here. For a core
                // item, even a value equal to the limit fails.
                if (item.IsCore)
                    EXPECT_GT(calc.GetAttr(item.AttrType), item.LowerLimit) << code << " axis " << axis;
            }
        }
    }
}

// Walks every plane through every technology step, in the order the tree opens: every value stays
// finite, what has a basic value stays positive, and the score rises with each step.
TEST_F(ShippedPlanesTest, EveryTechnologyStepRaisesTheScore) {
    const auto catalogue = CfgDataCollection::GetPlaneEtcInfoCfgData();
    const auto tech = CfgDataCollection::GetTechCfgData();
    const auto basic = CfgDataCollection::GetPlaneBasicAttrCfgData();
    std::map<PlaneCategory, std::pair<float, float>> curve; // class: lowest start, highest end
    for (const std::string& code : catalogue->GetPlaneList()) {
        PlaneAttrCalc calc;
        calc.SetPlane(code);
        // An empty map means no technology at all, which gives the starting score for the walk.
        PlaneAttrCalc::TechLevels levels;
        calc.SetTech(&levels);
        float last = calc.GetPlaneScore(Zarn::PlaneScoreType::All);
        const float first = last;
        for (int pos = 1; pos <= tech->TotalTechNum(); ++pos) {
            for (int level = 1; level <= tech->GetTechMaxLev(pos); ++level) {
                // Positions already walked stay at their top level, so position 2 at level 1 is
                // measured on top of a finished position 1. SetTech is called again after each
                // change to the map, so that the calculator works from the new levels.
                levels[pos] = level;
                calc.SetTech(&levels);
                for (int type = 0; type < Zarn::kPlaneAttrTypeCount; ++type) {
                    const float value = calc.GetAttr(static_cast<A>(type));
                    ASSERT_TRUE(std::isfinite(value)) << code << " " << type;
                    if (basic->GetBasicAttr(static_cast<A>(type)) > 0.0f)
                        ASSERT_GT(value, 0.0f) << code << " " << type;
                }
                const float score = calc.GetPlaneScore(Zarn::PlaneScoreType::All);
                // last carries over from one position to the next, so the first level of a
                // position must also beat the last level of the position before it.
                ASSERT_GT(score, last) << code << " at " << pos << "_" << level;
                last = score;
            }
        }
        // The first plane of a class creates the entry and later ones widen it: 100 to 500
        // followed by 90 to 450 leaves 90 to 500.
        auto [it, added] = curve.try_emplace(calc.Category(), first, last);
        it->second = {std::min(it->second.first, first), std::max(it->second.second, last)};
        // Prints each plane's range for whoever balances the tables; no check depends on it.
        std::printf("%-5s %6.0f -> %6.0f\n", code.c_str(), first, last);
    }
    // Each class starts above where the class below it started, so a new class is a step up.
    float previousStart = 0.0f;
    // The map runs in the order of the category values, so each class is compared with the one
    // just below it. Only the lowest starts are compared, and the ranges themselves may overlap.
    for (const auto& [category, range] : curve) {
        EXPECT_GT(range.first, previousStart) << static_cast<int>(category);
        previousStart = range.first;
    }
}

// Walks every plane through every level, then, at the top level with full technology, through
// installing one piece of each kind at each rarity and developing its four character slots up to
// the class's top level: each step keeps every value sound and raises the score.
TEST_F(ShippedPlanesTest, EveryLevelEveryPieceAndEveryCharacterRaisesTheScore) {
    const auto catalogue = CfgDataCollection::GetPlaneEtcInfoCfgData();
    const auto upgrades = CfgDataCollection::GetTextCfg<Zarn::PlaneUpgradeCfgData>();
    const auto misc = CfgDataCollection::GetPlaneCharacterMiscCfgData();
    const auto characters = CfgDataCollection::GetPlaneCharacterCfgData();
    // The calculator is given a pointer to this map, so it is kept for the whole test.
    const auto full = CfgDataCollection::GetTechCfgData()->GetMaxDataDic();
    for (const std::string& code : catalogue->GetPlaneList()) {
        PlaneAttrCalc calc;
        calc.SetPlane(code);
        float last = calc.GetPlaneScore(Zarn::PlaneScoreType::All);
        const int maxLevel = upgrades->GetPlaneMaxLevel(code);
        // With a top level of 1 the loop below would not run and would prove nothing.
        ASSERT_GT(maxLevel, 1) << code;
        for (int level = 2; level <= maxLevel; ++level) {
            calc.SetPlaneLevel(level);
            ExpectSound(calc, code + " level " + std::to_string(level));
            const float score = calc.GetPlaneScore(Zarn::PlaneScoreType::All);
            ASSERT_GT(score, last) << code << " at level " << level;
            last = score;
        }
        calc.SetTech(&full);
        // Full technology changes the score by itself, so the base is taken again before the first
        // piece goes in.
        last = calc.GetPlaneScore(Zarn::PlaneScoreType::All);
        std::vector<std::string> installed;
        for (int rarity = 1; rarity <= 3; ++rarity) {
            for (const char* kind : {"A", "E", "C", "R"}) {
                // Takes out the piece of the same kind from the rarity before, so at most one of
                // each is installed. At rarity 2, after "A" the list holds E, C and R of rarity 1
                // and A of rarity 2.
                std::erase_if(installed, [&](const std::string& id) { return id.starts_with(kind); });
                installed.push_back(std::string(kind) + "_" + std::to_string(rarity) + "_1_0_0");
                calc.SetEquipment(&installed, nullptr, 2.0f);
                ExpectSound(calc, code + " " + installed.back());
                const float score = calc.GetPlaneScore(Zarn::PlaneScoreType::All);
                ASSERT_GT(score, last) << code << " with " << installed.back();
                last = score;
            }
        }
        // Slot 0 holds the plane's own character, the sub slots a character for any plane; each
        // slot is developed to the class's top level in turn.
        const auto category = calc.Category();
        const std::string exclusive = characters->GetPlaneExclusiveChar(code)->CharFullTypeId;
        // Class and character quality are cast into each other by number, here and below, so the
        // two enums have to keep matching values.
        const std::string sub = std::string("SUBPLAT") +
                                std::string(Zarn::PlaneCharQualityName(static_cast<Zarn::PlaneCharQuality>(category))) +
                                "1";
        std::int32_t min = 0, max = 0;
        misc->GetPlaneCharQualityMinMaxLevel(static_cast<Zarn::PlaneCharQuality>(category), min, max);
        // The levels that a quality covers must end exactly where the class stops, or the walk
        // would miss levels or go past what a plane can use.
        ASSERT_EQ(max, misc->GetPlaneCanGetCharMaxLevel(category)) << code;
        std::vector<std::string> slots;
        for (int slot = 0; slot < 4; ++slot) {
            // A placeholder that the first level overwrites. Slots filled earlier keep their top
            // level, so each new slot adds to them.
            slots.push_back("");
            for (int level = min; level <= max; ++level) {
                slots.back() =
                    R"({"id": ")" + (slot == 0 ? exclusive : sub) + R"(", "lv": )" + std::to_string(level) + "}";
                std::string record = "{\"" + code + "\": [";
                for (std::size_t i = 0; i < slots.size(); ++i)
                    record += (i ? ", " : "") + slots[i];
                // Characters are not passed to the calculator but read through the profile, so the
                // whole record has to be loaded before the score is asked for. It holds one array
                // per plane code with one object for each slot filled so far.
                Zarn::ProfileMgr::PlaneCharacterProfile()->LoadProfile(record + "]}");
                calc.SetCharacterScoreRatio(false);
                const float score = calc.GetPlaneScore(Zarn::PlaneScoreType::All);
                ASSERT_GT(score, last) << code << " slot " << slot << " at " << level;
                last = score;
            }
        }
        // The maximum a page shows is at least the fullest state walked.
        PlaneAttrCalc most;
        // A separate calculator, so that nothing from the walk carries over. Equality is allowed,
        // because the walk may already have reached the maximum.
        most.SetPlane(code);
        most.SetMax();
        ExpectSound(most, code + " at most");
        EXPECT_GE(most.GetPlaneScore(Zarn::PlaneScoreType::All), last) << code;
    }
}

} // namespace
