#include "game/store/chest/pop_page_buy_store_chest_page.h"
#include "game/ui/pages/i18n/i18n.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using ZarnGUI::PopPage_BuyStoreChestPageModel;

class StoreChestPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Zarn::I18N::LoadLanguage(std::shared_ptr<Zarn::LanguageDictionary>());
        Zarn::I18N::LoadLanguage(R"({"ChestAtLeast": "Guaranteed blueprints",
                                     "ChestAtLeastRest": "Guaranteed blueprints, and {0} more of any class"})");
    }
    void TearDown() override { Zarn::I18N::LoadLanguage(std::shared_ptr<Zarn::LanguageDictionary>()); }
};

// Each class's share is rounded down: 30 blueprints guaranteed as 12, 10, 6 and 1 leave one of no
// set class, which the heading must count, or the rows read as the chest's whole.
TEST_F(StoreChestPageTest, TheGuaranteedHeadingCountsTheBlueprintsTheRowsLeaveOut) {
    const std::vector<std::pair<std::string, std::int32_t>> rows{{"C", 12}, {"B", 10}, {"A", 6}, {"S", 1}};
    EXPECT_EQ(PopPage_BuyStoreChestPageModel::LeastTitleFor(30, rows),
              "Guaranteed blueprints, and 1 more of any class");
    EXPECT_EQ(PopPage_BuyStoreChestPageModel::LeastTitleFor(29, rows), "Guaranteed blueprints");
    EXPECT_EQ(PopPage_BuyStoreChestPageModel::LeastTitleFor(20, {{"C", 12}}),
              "Guaranteed blueprints, and 8 more of any class");
}

} // namespace
