/*
 * Checks the JSON adapters in both directions. Serializing throws on a value it cannot write,
 * while deserializing returns false and empties the optional it was given.
 */
#include "game/core/io/another_json_deserializer.h"
#include "game/core/io/another_json_serializer.h"

#include "engine/base/ordered_dict.h"

#include <gtest/gtest.h>

using engine::Value;

TEST(AnotherJson, SerializesThroughTheGameWriter) {
    Value request = Value::NewDict();
    request.Get<engine::ValueDict>().Set("key", "a/b");
    request.Get<engine::ValueDict>().Set("size", 12);
    // Keys come out in the order they were set, and the slash is not escaped.
    EXPECT_EQ(Zarn::AnotherJsonSerializer().Serialize(request), R"({"key":"a/b","size":12})");
    EXPECT_EQ(Zarn::AnotherJsonSerializer().Serialize(std::string("x")), R"("x")");
    EXPECT_THROW(Zarn::AnotherJsonSerializer().Serialize(Value(std::make_shared<int>(3))),
                 engine::InvalidOperationError);
}

TEST(AnotherJson, DeserializeAnswersFalseInsteadOfThrowing) {
    const Zarn::AnotherJsonDeserializer reader;
    // Filled beforehand, so the check after the failed read proves that the old value is cleared.
    std::optional<Value> any = Value(1);
    EXPECT_FALSE(reader.Deserialize("{broken", any));
    EXPECT_FALSE(any.has_value());
    EXPECT_TRUE(reader.Deserialize(R"({"etag":"x1"})", any));
    EXPECT_EQ(any->Get<engine::ValueDict>().At("etag"), Value("x1"));

    // The optional's type decides what is accepted: valid JSON of another kind also counts as
    // failure.
    std::optional<std::int64_t> number;
    EXPECT_TRUE(reader.Deserialize("42", number));
    EXPECT_EQ(number, 42);
    EXPECT_FALSE(reader.Deserialize(R"("42")", number)); // a text is not a number
    EXPECT_FALSE(number.has_value());
    std::optional<std::shared_ptr<engine::ValueDict>> dict;
    EXPECT_TRUE(reader.Deserialize("{}", dict));
}
