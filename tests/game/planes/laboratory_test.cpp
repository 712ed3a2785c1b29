/*
 * Runs the sorting, duration and recycling helpers of the laboratory's pages as static calls, with
 * no page built. The fixture writes the equipment tables as text, and the tests pass in piece ids
 * such as `A_1_2_0_0`, whose parts lead to rows of those tables. Results are compared whole, so a
 * wrong order fails just as a wrong amount does.
 */
#include "game/planes/equipment/equipment_record_index_detail.h"
#include "game/planes/equipment/lab/pop_page_equipment_page.h"
#include "game/planes/equipment/lab/pop_page_recycle_equip_page.h"
#include "game/planes/equipment/lab/pop_page_strengthen.h"

#include "game/data/profile_fixture.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

class LaboratoryTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // The parts of a piece id pick its value: `A_1_2_0_0` leads to group `A_1`, key `2_0`, so
        // Armor 0.02, while `A_1_1_1_0` leads to key `1_1`, the second effect, CDmgRdc 0.005.
        WriteConfig("equipmentAttr", R"({"attr": {"A": {"0": "Armor", "1": "CDmgRdc"}, "E": {"0": "Speed"},
            "R": {"0": "CritProb"}, "C": {"0": "MDmg"}},
            "attrValue": {"A_1": {"1_0": 0.01, "2_0": 0.02, "1_1": 0.005}, "A_3": {"1_0": 0.05},
                          "E_1": {"1_0": 0.02}, "R_1": {"1_0": 0.02}, "C_1": {"1_0": 0.02}}})");
        WriteConfig("equipmentSynthesize", R"({
            "A_1": {"from": "A1:12", "to": "A1:4", "ins": "gold:100", "un": "gold:40", "sth": "AX:3", "tm": "min:30"},
            "A_2": {"from": "A2:12", "to": "A2:5", "ins": "gold:100", "un": "gold:40", "sth": "AX:3", "tm": "min:60"},
            "E_1": {"from": "B1:12", "to": "B1:10", "ins": "gold:100", "un": "gold:40", "sth": "AX:3", "tm": "min:90"}})");
    }
};

TEST_F(LaboratoryTest, TheStorageListsEnginesFirstThenEpicFirstThenByEffectThenTheStrongerFirst) {
    std::vector<EquipmentRecordIndexDetail> list;
    for (const char* id : {"C_1_1_0_0", "A_1_1_0_0", "R_1_1_0_0", "A_1_1_1_0", "A_1_2_0_0", "E_1_1_0_0", "A_3_1_0_0"})
        list.push_back(EquipmentRecordIndexDetail::DissectToDetail(id));
    // The `A_1` pieces show the last two sort keys: both Armor pieces come before the CDmgRdc one,
    // and between them 0.02 stands before 0.01.
    ZarnGUI::PopPage_EquipmentPageModel::ListCompare(list);
    std::vector<std::string> order;
    for (const auto& piece : list)
        order.push_back(piece.fullIdx);
    EXPECT_EQ(order, (std::vector<std::string>{"E_1_1_0_0", "A_3_1_0_0", "A_1_2_0_0", "A_1_1_0_0", "A_1_1_1_0",
                                               "R_1_1_0_0", "C_1_1_0_0"}));
}

TEST_F(LaboratoryTest, ABoostsLengthReadsInHoursWithItsFraction) {
    // Half an hour is half an hour, not nothing.
    EXPECT_EQ(ZarnGUI::PopPage_Strengthen::DurationHours(1800), "0.5");
    EXPECT_EQ(ZarnGUI::PopPage_Strengthen::DurationHours(5400), "1.5");
    // Whole hours carry no decimal part: the text is `1`, not `1.0`.
    EXPECT_EQ(ZarnGUI::PopPage_Strengthen::DurationHours(3600), "1");
}

TEST_F(LaboratoryTest, RecyclingSeveralPiecesSumsTheirReturnsPerPartInTheOrderTheyComeUp) {
    const auto sums =
        ZarnGUI::PopPage_BatchRecycleEquip::SumReturns({"E_1_1_0_0", "A_2_1_0_0", "E_1_1_0_0", "A_1_1_0_0"});
    using Sums = std::vector<std::pair<std::string, std::int32_t>>;
    // Amounts come from each row's `to`: the two engines give 10 + 10 of B1. The second engine
    // adds to the existing entry, so B1 keeps its leading place.
    EXPECT_EQ(sums, (Sums{{"B1", 20}, {"A2", 5}, {"A1", 4}}));
}

} // namespace
} // namespace Zarn
