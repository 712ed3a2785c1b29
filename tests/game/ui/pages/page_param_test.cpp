/*
 * Exercises PageParam as a bag of engine values under string keys: building it with Hash, null
 * values, typed reads, merging and whole-pair operations. Each test builds its own bags, so none
 * depends on what another left behind. Refusals show in different ways, and the tests tell them
 * apart: a logged error with a null result, a thrown exception, or a plain false.
 */
#include "game/ui/pages/page_param.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"

#include <gtest/gtest.h>

namespace ZarnGUI {
namespace {

using engine::Value;

TEST(PageParam, HashPairsKeysWithValuesAndRefusesAnOddCount) {
    EXPECT_EQ(PageParam::Hash()->Count(), 0u);

    // A repeated key overwrites instead of throwing: three pairs go in, two keys come out, and
    // "level" reads the later 2.
    const auto param = PageParam::Hash("level", 1, "level", 2, "name", std::string("C01"));
    ASSERT_TRUE(param);
    EXPECT_EQ(param->Count(), 2u);
    EXPECT_EQ(param->TryGet<std::int32_t>("level"), 2);

    // The capture has to exist before the odd call, or the error would be logged unseen.
    engine::LogCapture log;
    EXPECT_EQ(PageParam::Hash("a", 1, "b"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Hash requires an even number of arguments!"), 1);

    // The count is even here, so the refusal comes from the key: 3 is not a string.
    EXPECT_THROW(PageParam::Hash(3, 1), engine::InvalidCastError);
}

TEST(PageParam, ANullValueReadsAsMissingButStaysUntilStripped) {
    PageParam param;
    param.Set("handle", Value());
    EXPECT_FALSE(param.ContainsKey("handle"));
    EXPECT_TRUE(param["handle"].IsNone());
    // Starts at 5 so that an empty value afterwards proves the failed lookup wrote to it.
    Value out(5);
    EXPECT_FALSE(param.TryGetValue("handle", out));
    EXPECT_TRUE(out.IsNone());
    EXPECT_EQ(param.Count(), 1u);
    // A typed read gives the type's zero value for it, not the default.
    EXPECT_EQ(param.TryGet<std::int32_t>("handle", 9), 0);
    EXPECT_EQ(param.TryGet<std::int32_t>("missing", 9), 9);
    param.StripKeysWithNullValues();
    EXPECT_EQ(param.Count(), 0u);
}

TEST(PageParam, TypedReadsNarrowJsonIntegersAndPopOnlyWhatTheyRead) {
    PageParam param;
    param.Set("small", Value(std::int64_t{7}));
    // Both values lie just outside what is asked of them later: 2 to the power 40 exceeds a 32-bit
    // int, and 300 exceeds a byte's 255.
    param.Set("big", Value(std::int64_t{1} << 40));
    param.Set("byte", Value(std::int32_t{300}));
    param.Set("text", Value(std::string("x")));

    EXPECT_EQ(param.TryPopGet<std::int32_t>("small"), 7);
    EXPECT_FALSE(param.ContainsKey("small"));

    struct Failure {
        const char* key;
        const char* message;
    };
    const Failure failures[] = {{"big", "Can not Cast from long to int"}, {"byte", "Can not Cast from int to byte"}};
    for (const Failure& f : failures) {
        try {
            // The target type is a template argument, fixed at compile time, so the key has to
            // pick the call.
            if (std::string_view(f.key) == "big")
                param.TryPopGet<std::int32_t>(f.key);
            else
                param.TryPopGet<std::uint8_t>(f.key);
            ADD_FAILURE() << f.key;
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(f.message), std::string::npos) << error.what();
        }
        EXPECT_TRUE(param.ContainsKey(f.key)) << "a failing pop keeps " << f.key;
    }
    EXPECT_THROW(param.TryGet<std::int32_t>("text"), engine::InvalidCastError);
}

TEST(PageParam, MergingSetsRemovesAndKeepsPerKey) {
    PageParam page;
    page.Set("tab", 1);
    page.Set("handle", std::string("old"));
    page.Set("kept", true);

    // The null works as a removal request: the merge writes it over "old", and the strip then
    // drops the key. "kept" is not named here and so survives.
    const auto shown = PageParam::Hash("tab", 2, "handle", Value());
    page.MergeStringKeys(shown.get());
    page.StripKeysWithNullValues();
    EXPECT_EQ(page.TryGet<std::int32_t>("tab"), 2);
    EXPECT_FALSE(page.ContainsKey("handle"));
    EXPECT_TRUE(page.TryGet<bool>("kept"));

    page.MergeStringKeys(&page);
    page.MergeStringKeys(nullptr);
    EXPECT_EQ(page.Count(), 2u);
}

TEST(PageParam, PairOperationsNeedKeyAndValue) {
    PageParam param;
    param.AddPair({"a", Value(1)});
    EXPECT_THROW(param.AddPair({"a", Value(2)}), engine::ArgumentError);
    // The key exists but holds 1, so a pair with 2 neither matches nor removes it. That the last
    // removal succeeds also shows the refused add left the 1 in place.
    EXPECT_FALSE(param.ContainsPair({"a", Value(2)}));
    EXPECT_FALSE(param.RemovePair({"a", Value(2)}));
    EXPECT_TRUE(param.RemovePair({"a", Value(1)}));
    EXPECT_EQ(param.Count(), 0u);
}

} // namespace
} // namespace ZarnGUI
