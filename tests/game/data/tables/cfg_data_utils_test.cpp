#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "game/chests/reward_content_item.h"
#include "game/data/tables/cfg_data_utils.h"
#include "game/store/res_cost.h"
#include "tests/game/data/tables/reflected_record.h"

#include <gtest/gtest.h>

namespace {

using engine::LogCapture;
using engine::LogLevel;
using Zarn::CfgDataUtils;
using Zarn::ResCost;

TEST(CfgDataUtilsTest, Costs) {
    EXPECT_EQ(CfgDataUtils::ParseResCost("JB:500", ':'), (ResCost{"gold", 500}));
    EXPECT_EQ(CfgDataUtils::ParseResCost("JB:500:9", ':'), (ResCost{"gold", 500}));
    for (const std::optional<std::string>& bad :
         {std::optional<std::string>{"JB"}, std::optional<std::string>{"JB:x"}, std::optional<std::string>{}}) {
        LogCapture log;
        EXPECT_EQ(CfgDataUtils::ParseResCost(bad, ':'), ResCost{});
        EXPECT_TRUE(log.Has(LogLevel::Error, "数据:" + bad.value_or("") + " 格式错误,需要处理."));
    }
    EXPECT_EQ(CfgDataUtils::ParseResCostList("JB:1,ZS:2", ','), (std::vector<ResCost>{{"JB", 1}, {"ZS", 2}}));
    LogCapture log;
    EXPECT_EQ(CfgDataUtils::ParseResCostList("", ','), (std::vector<ResCost>{{"none", 0}}));
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_EQ(CfgDataUtils::ParseCostTypeList("JB,,XP,A1", ','), (std::vector<std::string>{"gold", "", "T1", "A1"}));
}

TEST(CfgDataUtilsTest, NumbersPercentagesAndChestCodes) {
    EXPECT_FLOAT_EQ(CfgDataUtils::ParseFloat("50%"), 0.5f);
    EXPECT_FLOAT_EQ(CfgDataUtils::ParseFloat("7.5%"), 0.075f);
    EXPECT_FLOAT_EQ(CfgDataUtils::ParseFloat(""), 0.0f);
    EXPECT_FLOAT_EQ(CfgDataUtils::ParseFloat("1.5"), 1.5f);
    EXPECT_THROW(CfgDataUtils::ParseFloat("5%0"), engine::FormatError);
    EXPECT_EQ(CfgDataUtils::TryParseInt(" 12 ", 3), 12);
    EXPECT_EQ(CfgDataUtils::TryParseInt("1.5", 3), 3);
    EXPECT_EQ(CfgDataUtils::TryParseInt(std::nullopt, 3), 3);
    const struct {
        std::optional<std::string> text;
        int id;
    } chests[] = {{"BX12", 12}, {"reward BX7:1", 7}, {"BX", 0},           {"BXa3b4", 3},
                  {"T1:5", 0},  {std::nullopt, 0},   {"BX99999999999", 0}};
    for (const auto& c : chests)
        EXPECT_EQ(CfgDataUtils::ExtractChestId(c.text), c.id) << c.text.value_or("<none>");
}

TEST(CfgDataUtilsTest, ColumnsElementsAndAddresses) {
    const std::vector<std::string> headers{"id", "open"};
    EXPECT_EQ(CfgDataUtils::GetParam({"3", "1"}, headers, "open"), "1");
    EXPECT_EQ(CfgDataUtils::GetParam({"3", "1"}, headers, "close"), std::nullopt);
    EXPECT_EQ(CfgDataUtils::GetParam({"3", "1", "2"}, headers, "open"), std::nullopt);
    const std::vector<std::string> row{"4", "", "x"};
    EXPECT_EQ(CfgDataUtils::TryGet<std::int32_t>(&row, 0, 9), 4);
    EXPECT_EQ(CfgDataUtils::TryGet<std::int32_t>(&row, 1, 9), 9);
    EXPECT_EQ(CfgDataUtils::TryGet<std::int32_t>(&row, 3, 9), 9);
    EXPECT_EQ(CfgDataUtils::TryGet<std::int32_t>(nullptr, 0, 9), 9);
    EXPECT_ANY_THROW(CfgDataUtils::TryGet<std::int32_t>(&row, 2, 9));
    std::vector<int> fits(3, 1);
    const int* data = fits.data();
    EXPECT_EQ(CfgDataUtils::NewArrayIfNullOrLengthNotEqual(std::move(fits), 3).data(), data);
    EXPECT_EQ(CfgDataUtils::NewArrayIfNullOrLengthNotEqual(std::vector<int>(2, 1), 3), std::vector<int>(3));
    EXPECT_EQ(CfgDataUtils::GetIpFromUrl("http://10.0.0.1:8080/game/index.php"), "10.0.0.1:8080");
    EXPECT_EQ(CfgDataUtils::GetServerProjectRoot("http://10.0.0.1:8080/game/index.php"), "game");
    EXPECT_EQ(CfgDataUtils::GetServerProjectRoot("http://host/"), "");
    EXPECT_EQ(CfgDataUtils::GetServerProjectRoot("http://host//x"), "");
}

} // namespace

namespace {

using Zarn::testing::TuningRecord;

TEST(CfgDataUtilsTest, PrivateFieldsFillByNameFromAFlatObject) {
    TuningRecord record;
    CfgDataUtils::SetPrivateFieldByReflection(
        record, R"j({"Speed": 3, "Scale": 3.5, "Enabled": true, "Offset": "(1,2.5,-3)", "Label": "1,x,3",
                     "Gravity": 4, "Missing": 1, "Id": 9})j");
    EXPECT_EQ(record.Speed(), 3);
    EXPECT_FLOAT_EQ(record.Scale(), 3.5f);
    EXPECT_TRUE(record.Enabled());
    EXPECT_EQ(record.Offset(), engine::Vector3(1.0f, 2.5f, -3.0f));
    EXPECT_EQ(record.Label(), "1,x,3") << "a text that is no vector is stored as it stands";
    EXPECT_FLOAT_EQ(TuningRecord::Gravity(), 4.0f) << "class-level fields too";
    EXPECT_EQ(record.Id, 7) << "public fields are not the table's";

    CfgDataUtils::SetPrivateFieldByReflection(record, R"({"Scale": 2, "Label": "1,2"})");
    EXPECT_FLOAT_EQ(record.Scale(), 2.0f) << "a whole number into a float field";
    EXPECT_EQ(record.Label(), "1,2");

    engine::LogCapture log;
    CfgDataUtils::SetPrivateFieldByReflection(record, R"({"Speed": [1, 2], "Scale": {"a": 1}, "Enabled": false})");
    EXPECT_TRUE(log.Has(LogLevel::Error, "[1,2] invalid type"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "{\"a\":1} invalid type"));
    EXPECT_EQ(record.Speed(), 3);
    EXPECT_FALSE(record.Enabled()) << "the members after a skipped one still apply";

    CfgDataUtils::SetPrivateFieldByReflection(record, "[1]");
    CfgDataUtils::SetPrivateFieldByReflection(record, "{broken");
    EXPECT_EQ(record.Speed(), 3);

    // A value of the wrong kind for its field stops the pass; what came before it stays.
    EXPECT_ANY_THROW(CfgDataUtils::SetPrivateFieldByReflection(record, R"({"Speed": 5, "Offset": 2, "Scale": 9})"));
    EXPECT_EQ(record.Speed(), 5);
    EXPECT_FLOAT_EQ(record.Scale(), 2.0f);
    CfgDataUtils::SetPrivateFieldByReflection(record, R"({"Gravity": 9.8})");
}

TEST(CfgDataUtilsTest, TheSimpleTextFormListsThePublicFields) {
    TuningRecord record;
    EXPECT_EQ(CfgDataUtils::ToSimpleString(record), R"({"Id":7,"Name":"probe","Ratio":0.5})");
}

} // namespace
