/*
 * Checks the table of attribute additions per plane class and level: how a row's cells are matched
 * to attribute names, what absent cells and rows give, and how far a load gets when a row is
 * malformed. Every test writes its text first and then fetches the table through Table().
 */
#include "engine/base/log.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/progression/plane_upgrade_attr_cfg_data.h"

#include "game/data/profile_fixture.h"

#include <string>

namespace Zarn {
namespace {

class PlaneUpgradeAttrTest : public testing_support::ProfileFixture {
protected:
    static std::shared_ptr<PlaneUpgradeAttrCfgData> Table() {
        return CfgDataCollection::GetTextCfg<PlaneUpgradeAttrCfgData>();
    }
};

TEST_F(PlaneUpgradeAttrTest, EachLevelRowIsTheWholeAddition) {
    // attrOrd names the columns and each row fills them from the left, so "24" sets Armor alone.
    WriteConfig("planeUpgradeAttr", R"({"C": {"attrOrd": "Armor,MDmg,CDmg",
                                             "attrDic": {"1": "0,0,0", "2": "12,4.5,0.5", "3": "24"}}})");
    const auto table = Table();
    struct Case {
        std::int32_t level;
        PlaneAttrType type;
        float value;
    };
    // Level 3 gives 24 and not 12 + 24 = 36, because rows are not summed. A column missing from a
    // short row and a level without a row both give 0.
    for (const auto& c : {Case{2, PlaneAttrType::Armor, 12.0f}, Case{2, PlaneAttrType::MDmg, 4.5f},
                          Case{3, PlaneAttrType::Armor, 24.0f}, Case{3, PlaneAttrType::CDmg, 0.0f},
                          Case{4, PlaneAttrType::Armor, 0.0f}})
        EXPECT_FLOAT_EQ(table->GetTotalAddAttr(PlaneCategory::C, c.type, c.level), c.value)
            << "level " << c.level << " " << PlaneAttrTypeName(c.type);
    EXPECT_EQ(table->GetAddAttrDic(PlaneCategory::C, 3).size(), 1u) << "a short row gives the first attributes";
    EXPECT_TRUE(table->GetAddAttrDic(PlaneCategory::B, 2).empty());
}

TEST_F(PlaneUpgradeAttrTest, AMalformedRowIsLoggedAndKeepsTheRowsBeforeIt) {
    // One row has four values for three names, the other a value that is no number.
    for (const std::string bad : {R"("1,2,3,4")", R"("x")"}) {
        engine::LogCapture log;
        WriteConfig("planeUpgradeAttr",
                    R"({"C": {"attrOrd": "Armor,MDmg,CDmg", "attrDic": {"1": "5", "2": )" + bad + R"(, "3": "7"}}})");
        const auto table = Table();
        EXPECT_EQ(log.Errors(), 1) << bad;
        EXPECT_FLOAT_EQ(table->GetAddAttr(PlaneCategory::C, PlaneAttrType::Armor, 1), 5.0f) << bad;
        // Row 3 is well formed, but it comes after the bad row and is not read.
        EXPECT_FLOAT_EQ(table->GetAddAttr(PlaneCategory::C, PlaneAttrType::Armor, 3), 0.0f) << bad;
    }
    engine::LogCapture log;
    // With no rows at all, the one error can only come from the attribute name.
    WriteConfig("planeUpgradeAttr", R"({"C": {"attrOrd": "Armor,Speedy", "attrDic": {}}})");
    Table();
    EXPECT_EQ(log.Errors(), 1) << "an unknown attribute name";
}

} // namespace
} // namespace Zarn
