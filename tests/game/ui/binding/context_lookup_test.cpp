/*
 * Resolves names against a ShopModel through BindingCore and pins down the possible outcomes: a
 * member is found, nothing is found, or a member of the wrong kind turns up. Properties can be
 * reached through fields and accessors, while commands step through accessors, so the same dotted
 * path may work for one and not for the other.
 */
#include "engine/base/log.h"
#include "game/ui/binding/binding_core.h"
#include "tests/game/ui/binding/binding_models.h"

#include <gtest/gtest.h>

namespace Zarn::testing {
namespace {

int IntAt(IContext& context, const char* path, const char* processed = "") {
    // The cast gives null both when nothing is found and when the property holds another type, so
    // -1 stands for either.
    auto* property = dynamic_cast<Property<int>*>(BindingCore::FindProperty(&context, path, processed));
    return property == nullptr ? -1 : property->Value;
}

TEST(ContextLookupTest, PropertiesByFieldAccessorAndDottedPath) {
    ShopModel model;
    EXPECT_EQ(IntAt(model, "Price"), 120);
    EXPECT_EQ(IntAt(model, "Stock"), 3) << "the accessor form when there is no field";
    EXPECT_EQ(IntAt(model, "Owner.Level"), 7) << "through an accessor";
    EXPECT_EQ(IntAt(model, "Partner.Level"), 7) << "through a public field";
    // The third argument is the full field name and is used in place of one built from the path,
    // so "X" need not name anything.
    EXPECT_EQ(IntAt(model, "X", "_privatePriceProperty"), 120) << "the caller's private name wins";
    EXPECT_EQ(IntAt(model, "Missing"), -1);
    EXPECT_EQ(IntAt(model, "Missing.Level"), -1);
}

TEST(ContextLookupTest, AMemberThatHoldsNoPropertyIsReportedByPlainContextsOnly) {
    ShopModel model;
    engine::LogCapture log;
    EXPECT_EQ(BindingCore::FindProperty(&model, "Broken", ""), nullptr)
        << "the field decides, the accessor is not tried";
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "_privateBrokenProperty("));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Found But is Not UIBinding Property"));
    // Drops the errors about Broken, so the count below belongs to the lookup of Missing alone.
    log.Clear();
    EXPECT_EQ(BindingCore::FindProperty(&model, "Missing", ""), nullptr);
    EXPECT_EQ(log.Errors(), 0) << "nothing found is silent";
}

TEST(ContextLookupTest, ABasesPrivateFieldIsNotReachedByName) {
    DerivedShopModel model;
    // The same path gives 120 on a plain ShopModel.
    EXPECT_EQ(IntAt(model, "Price"), -1);
    EXPECT_EQ(IntAt(model, "Stock"), 3) << "a public accessor of the base still serves";
}

TEST(ContextLookupTest, CommandsOfEachShape) {
    ShopModel model;
    BindingAction buy = BindingCore::FindAction(&model, "OnTapBuy");
    ASSERT_TRUE(buy.IsSet());
    buy();
    EXPECT_EQ(model.buys, 1);
    BindingFunc canBuy = BindingCore::FindFunc(&model, "CanBuy");
    ASSERT_TRUE(canBuy.IsSet());
    EXPECT_TRUE(canBuy());
    BindingParamsAction with = BindingCore::FindParamsAction(&model, "OnTapWith");
    ASSERT_TRUE(with.IsSet());
    with(engine::ValueList{engine::Value(3), engine::Value(std::string("x"))});
    EXPECT_EQ(model.lastArgs.Count(), 2u);
    // An absent name gives an empty command, whereas a name that exists with an unfit shape
    // throws.
    EXPECT_FALSE(BindingCore::FindAction(&model, "Nothing").IsSet());
    EXPECT_THROW(BindingCore::FindAction(&model, "CanBuy"), std::exception) << "a flag command is not an action";
    EXPECT_THROW(BindingCore::FindAction(&model, "NotACommand"), std::exception);
    EXPECT_THROW(BindingCore::FindAction(&model, "Twice"), std::exception) << "two methods of one name";
}

TEST(ContextLookupTest, CollectionsAndCommandsStepThroughAccessorsOnly) {
    ShopModel model;
    EXPECT_EQ(BindingCore::FindCollection(&model, "Goods"), &model.Goods());
    EXPECT_EQ(BindingCore::FindCollection(&model, "Price"), nullptr);
    // Compared by address: the lookup returns the model's own property, not a copy.
    EXPECT_EQ(BindingCore::FindProperty(&model, "Partner.Level", ""), &model.Partner.LevelProperty());
    EXPECT_FALSE(BindingCore::FindAction(&model, "Partner.LevelProperty").IsSet()) << "a field is no step here";
}

} // namespace
} // namespace Zarn::testing
