/*
 * Pins down how rewards are read from two notations: the "head:amount" strings of the
 * configuration tables and the JSON dictionaries keyed by reward code. Both end as items of kind,
 * name, amount and extra tag, which the tests compare whole. The remaining tests cover the shared
 * temporary list and the helpers that search or prune a list.
 */
#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "game/chests/reward_content_item.h"
#include "game/chests/reward_response_handler.h"
#include "game/data/tables/cfg_data_utils.h"

#include <gtest/gtest.h>

using Zarn::RewardContentItem;
using Zarn::RewardList;
using Zarn::RewardResponseHandler;

namespace {

struct StringCase {
    const char* text;
    RewardContentItem expected;
};

TEST(RewardStringTest, ParsesEveryFormOfTheHead) {
    // The head is split at dashes, and short codes are mapped to full names: "R-ZS:20" becomes 20
    // diamonds of kind R. A head without an amount gives 0, as "gold" shows. Parts after the
    // second are dropped in "LT-B01-extra:5", while "LT-RND-A:5" and "MK-ID-P3:2" take their name
    // from the third.
    const StringCase cases[] = {
        {"chest-61:1", {"chest", "61", 1}},
        {"gold:500", {"R", "gold", 500}},
        {"gold", {"R", "gold", 0}},
        {"R-ZS:20", {"R", "diamond", 20}},
        {"JB:7", {"R", "gold", 7}},
        {"XP:3", {"R", "T1", 3}},
        {"EQP_E_3_1_2_1:1", {"E", "E_3_1_2_1", 1}},
        {"plane-B01:1", {"FJ", "B01", 1}},
        {"DD-W_M3:1", {"DD", "M3", 1}},
        {"JP-W_C3:4", {"JP", "C3", 4}},
        {"MK-LV:1", {"MK", "", 1}},
        {"MK-ID-P3:2", {"MK", "P3", 2}},
        {"LT-RND-A:5", {"LT", "A", 5}},
        {"LT-B01-extra:5", {"LT", "B01", 5}},
        {"BX-12:1", {"BX", "12", 1}},
        {"JB-1:1", {"JB", "1", 1}},
        {"AV-202:1", {"AV", "202", 1}},
        {"", {}},
    };
    for (const StringCase& c : cases)
        EXPECT_EQ(RewardContentItem(c.text), c.expected) << c.text;
    // A missing string gives the same default item as an empty one.
    EXPECT_EQ(RewardContentItem(std::optional<std::string>()), RewardContentItem());
}

TEST(RewardStringTest, AnAmountThatIsNoIntegerIsAnErrorOfTheData) {
    EXPECT_THROW(RewardContentItem("gold:lots"), engine::FormatError);
    // An empty amount after the colon throws, whereas a head with no colon at all is read as
    // amount 0.
    EXPECT_THROW(RewardContentItem("chest-61:"), engine::FormatError);
    // One bad entry makes the whole list throw; the good "gold:5" before it is not returned.
    EXPECT_THROW(Zarn::CfgDataUtils::ParseRewardList("gold:5,chest-61:x"), engine::FormatError);
}

TEST(RewardStringTest, ListsKeepOnlyRewardsWithAKindAndAnAmount) {
    // Of five entries two remain: the empty one has no kind, "chest-61:0" has amount 0, and "T1"
    // names no amount and so counts as 0.
    const auto items = Zarn::CfgDataUtils::ParseRewardList("gold:5,,chest-61:0,ZS:2,T1");
    EXPECT_EQ(items, (RewardList{{"R", "gold", 5}, {"R", "diamond", 2}}));
    EXPECT_TRUE(Zarn::CfgDataUtils::ParseRewardList(std::nullopt).empty());
    EXPECT_TRUE(Zarn::CfgDataUtils::ParseRewardList("").empty());
}

TEST(RewardStringTest, TextFormIsForLogs) {
    EXPECT_EQ(RewardContentItem("R", "gold", 5, "ExRes").ToString(),
              "[ChestContentItem: k1=R, k2=gold, amount=5, extraTag=ExRes]");
}

RewardList Extract(const char* json) {
    // The parsed value is held in a local because only a raw pointer into it is handed on; it has
    // to live until the extraction returns.
    const engine::Value dict = engine::Json::Parse(json);
    return RewardResponseHandler::ExtractGeneralRewardItems(dict.AsDict().get());
}

struct CodeCase {
    const char* key;
    RewardContentItem expected;
};

TEST(RewardDictionaryTest, ReadsEveryCodeOfTheVocabulary) {
    // Every key is given the amount 9, so an item with another amount did not take it from the
    // dictionary. That is the case for "JB-1" and "JB-6", which keep the whole key as their kind
    // and always count 1. Compare "JB-1:1" in the string form, where the dash splits the head into
    // JB and 1.
    const CodeCase cases[] = {
        {"JB", {"R", "gold", 9}},
        {"gold", {"R", "gold", 9}},
        {"ZS", {"R", "diamond", 9}},
        {"R-ZS", {"R", "diamond", 9}},
        {"diamond", {"R", "diamond", 9}},
        {"XP", {"R", "T1", 9}},
        {"T1", {"R", "T1", 9}},
        {"CJJB", {"R", "CJJB", 9}},
        {"CKey", {"R", "CKey", 9}},
        {"AX", {"R", "AX", 9}},
        {"F_Medal", {"R", "F_Medal", 9}},
        {"A1", {"LJ", "A1", 9}},
        {"D3", {"LJ", "D3", 9}},
        {"P1", {"MK", "P1", 9}},
        {"P6", {"MK", "P6", 9}},
        {"BP_B01", {"LT", "B01", 9}},
        {"BP_A_x", {"LT", "A", 9}},
        {"ExBp_B01", {"LT", "B01", 9, "ExBp"}},
        {"ExRes_CKey", {"R", "CKey", 9, "ExRes"}},
        {"W_C3", {"JP", "C3", 9}},
        {"W_M3_x", {"DD", "M3", 9}},
        {"FJ_A01", {"FJ", "A01", 9}},
        {"ExFJ_A01", {"FJ", "A01", 9, "ExFJ"}},
        {"EQP_A_1_1_0_2", {"E", "A_1_1_0_2", 9}},
        {"_R_4", {"_R", "4", 9}},
        {"VIP_3_x", {"VIP", "3", 9}},
        {"BX_61", {"chest", "61", 9}},
        {"LTZHK_A", {"R", "LTZHK_A", 9}},
        {"LTJZ_RY", {"R", "LTJZ_RY", 9}},
        {"AV_202_1", {"AV", "202", 9}},
        {"JB-1", {"JB-1", "", 1}},
        {"JB-6", {"JB-6", "", 1}},
    };
    for (const CodeCase& c : cases) {
        // Each code is parsed in a dictionary of its own, so a failure points to one key.
        const std::string json = std::string("{\"") + c.key + "\": 9}";
        EXPECT_EQ(Extract(json.c_str()), RewardList{c.expected}) << c.key;
    }
}

TEST(RewardDictionaryTest, SkipsDescriptionsUnknownCodesAndEmptyAmounts) {
    // Only two of the entries survive. "ZS" shows that a number written as text is accepted,
    // giving 12. Zero, negative, fractional and non-numeric amounts are dropped without an error,
    // as are "tag", "@BX" and the unknown code "E1".
    EXPECT_EQ(Extract(R"({"tag": "x", "@BX": 5, "gold": 100, "BP_B01": 0, "E1": 3, "ZS": "12", "CKey": "many",
                          "T1": -2, "AX": 1.5})"),
              (RewardList{{"R", "gold", 100}, {"R", "diamond", 12}}));
    EXPECT_TRUE(RewardResponseHandler::ExtractGeneralRewardItems(nullptr).empty());
}

TEST(RewardDictionaryTest, ChestContentIsReplacedByEachParse) {
    // The list starts filled so that a parse which appended instead of replacing would show.
    RewardList content{{"R", "gold", 1}};
    RewardResponseHandler::ParseChestContent(R"({"BX_12": 1, "FJ_B01": 1})", content);
    EXPECT_EQ(content, (RewardList{{"chest", "12", 1}, {"FJ", "B01", 1}}));
    // An array is valid JSON but no dictionary; it empties the list rather than leaving the old
    // content.
    RewardResponseHandler::ParseChestContent("[1, 2]", content);
    EXPECT_TRUE(content.empty());
    // Refilled, because the list is already empty and the next check would otherwise prove
    // nothing.
    content.push_back({"R", "gold", 1});
    // Broken text does not throw out of the parser either; the result is an empty list.
    RewardResponseHandler::ParseChestContent("{broken", content);
    EXPECT_TRUE(content.empty());
}

TEST(RewardDictionaryTest, TempChestContentIsOneSharedList) {
    // The pointer is taken before the load, so seeing the new content through it proves that
    // loading fills the same list and does not swap in another.
    const auto held = RewardResponseHandler::GetTempChestContent();
    RewardResponseHandler::LoadTempChestContent(R"({"gold": 3})");
    EXPECT_EQ(*held, (RewardList{{"R", "gold", 3}}));
    held->clear(); // the reveal page empties the list it was given
    EXPECT_TRUE(RewardResponseHandler::GetTempChestContent()->empty());
}

TEST(RewardListTest, ListOperations) {
    RewardList items{{"E", "A_1", 1}, {"LT", "B01", 0}, {"R", "gold", 2}};
    EXPECT_EQ(RewardResponseHandler::TryGetEquipment(&items), "A_1");
    // The blueprint entry counts here even with amount 0; once the empty items are removed, the
    // same question is answered with no.
    EXPECT_TRUE(RewardResponseHandler::ContainBp(&items));
    RewardResponseHandler::RemoveEmptyAmountItem(&items);
    EXPECT_EQ(items, (RewardList{{"E", "A_1", 1}, {"R", "gold", 2}}));
    EXPECT_FALSE(RewardResponseHandler::ContainBp(&items));
    // With a second entry of kind E in the list, the lookup answers an empty string instead of
    // "A_1".
    items.push_back({"E", "R_2", 1});
    EXPECT_EQ(RewardResponseHandler::TryGetEquipment(&items), "");
    EXPECT_EQ(RewardResponseHandler::TryGetEquipment(nullptr), "");
    EXPECT_FALSE(RewardResponseHandler::ContainBp(nullptr));
    // A null list is accepted and nothing happens.
    RewardResponseHandler::RemoveEmptyAmountItem(nullptr);
}

} // namespace
