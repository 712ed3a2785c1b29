/*
 * Looks up classes by name, reads and writes their fields, calls their methods and swaps method
 * bodies at run time. Reflection gives the type tables, Members works on an object through them,
 * and a MethodInfo may carry a PatchSite. A patch sits on the method, not on one object, so each
 * test that installs one removes it again before later calls.
 */
#include "engine/base/errors.h"
#include "engine/reflect/members.h"
#include "engine/reflect/patch_site.h"
#include "engine/reflect/type_info.h"
#include "tests/engine/reflect/hangar_fixture.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// Borrows the plane, so writes through the value change it and it has to outlive the value.
Value View(Plane& plane) {
    return Value(BorrowAs(&plane));
}

// Returns the one site of the method by reference; whatever is installed there applies to every
// plane.
PatchSite& SiteOf(const char* typeName, const char* method) {
    const MethodInfo* info = Reflection::Get(typeName).FindMethod(method);
    EXPECT_NE(info, nullptr);
    EXPECT_NE(info->patch, nullptr);
    return *info->patch;
}

TEST(ReflectionTest, FindsAClassByNameWithItsPrivateFieldsAndPaths) {
    const TypeInfo* type = Reflection::Find("engine::test::Plane");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type, Reflection::Find("engine.test.Plane"));
    EXPECT_EQ(type, Reflection::Of<Plane>());
    EXPECT_EQ(type->name, "Plane");
    Plane plane(200);
    EXPECT_EQ(Members::Get(View(plane), "_privatePrice"), Value(200));
    Members::Set(View(plane), "_privatePrice", Value(300));
    // The method itself sees the new private price: 300 plus 10 percent is 330.
    EXPECT_EQ(plane.QuotePrice(), 330);
    Members::Set(View(plane), "engine.thrust", Value(42));
    EXPECT_EQ(plane.engine.thrust, 42);
    EXPECT_EQ(type->FindField("_privatePrice")->typeName, "int");
    EXPECT_EQ(type->FindField("_privatePrice")->access, Access::Private);
}

TEST(ReflectionTest, BaseMembersFollowTheirVisibility) {
    const TypeInfo& type = Reflection::Get("Plane");
    EXPECT_TRUE(type.IsA(Reflection::Get("engine::test::Aircraft")));
    EXPECT_FALSE(Reflection::Get("Aircraft").IsA(type));
    // A protected field of the base is visible, a private one is not.
    Plane plane;
    EXPECT_EQ(Members::Get(View(plane), "_code"), Value("AC"));
    EXPECT_EQ(type.FindField("_secret"), nullptr);
    // Resolve answers false for a path that leads nowhere, while Get throws for it. An int has no
    // members, so a path cannot go on beyond _privatePrice.
    EXPECT_FALSE(Members::Resolve(View(plane), "engine.missing"));
    EXPECT_FALSE(Members::Resolve(View(plane), "_privatePrice.deeper"));
    EXPECT_THROW(Members::Get(View(plane), "nothing"), ArgumentError);
}

TEST(ReflectionTest, InvokesMethodsAndCreatesByName) {
    const TypeInfo& type = Reflection::Get("engine::test::Plane");
    // One int argument selects Plane(int). The value holds the new plane, so no separate variable
    // has to keep it.
    Value plane = type.Create(std::vector<Value>{Value(100)});
    EXPECT_EQ(Members::Get(plane, "constructedWith"), Value(100));
    EXPECT_EQ(Members::Invoke(plane, "QuotePrice"), Value(110));
    EXPECT_EQ(Members::Invoke(plane, "PriceWithTax", std::vector<Value>{Value(50)}), Value(150));
    // Virtual methods dispatch; the base's version is reachable on its own.
    EXPECT_EQ(Members::Invoke(plane, "Speed"), Value(250));
    // Runs Aircraft::Speed on the same plane without virtual dispatch, hence 100 and not 250.
    EXPECT_EQ(Members::InvokeBase(plane, "Speed"), Value(100));
    // Climb(1) adds the private Boost(1) of the base: 1 + 99 + 1 = 101.
    EXPECT_EQ(Members::Invoke(plane, "Climb", std::vector<Value>{Value(1)}), Value(101));
    // The count runs on across tests, so only the difference made by one Create is checked.
    const int before = Plane::Count();
    type.Create();
    EXPECT_EQ(Members::InvokeStatic(type, "Count"), Value(before + 1));
    // A wrong number of arguments and an argument of the wrong kind are told apart by the error.
    EXPECT_THROW(Members::Invoke(plane, "QuotePrice", std::vector<Value>{Value(1)}), ArgumentError);
    EXPECT_THROW(Members::Invoke(plane, "PriceWithTax", std::vector<Value>{Value("x")}), InvalidCastError);
    // A static method the tables list without an invoker is refused, never called through null.
    EXPECT_THROW(Members::InvokeStatic(type, "ParkIn", std::vector<Value>{Value()}), InvalidOperationError);
    // So is a field of such a type.
    EXPECT_THROW(Members::Set(plane, "home", Value()), InvalidOperationError);
    EXPECT_THROW(Members::Get(plane, "home"), InvalidOperationError);
    EXPECT_FALSE(Reflection::Get("Aircraft").isAbstract);
}

TEST(ReflectionTest, EnumerationNamesBothWays) {
    const TypeInfo& livery = Reflection::Get("engine::test::Livery");
    EXPECT_EQ(livery.kind, TypeInfo::Kind::Enum);
    EXPECT_EQ(livery.EnumName(7), "Arctic");
    EXPECT_EQ(livery.EnumValue("Desert"), 3);
    // No member has the value 5; the lookup gives an empty optional instead of throwing.
    EXPECT_EQ(livery.EnumName(5), std::nullopt);
    EXPECT_EQ(livery.EnumValue("Jungle"), std::nullopt);
    Plane plane;
    // The parameter is a Livery and the argument the plain number 7, which the call converts.
    Members::Invoke(View(plane), "Repaint", std::vector<Value>{Value(*livery.EnumValue("Arctic"))});
    EXPECT_EQ(plane.CurrentLivery(), Livery::Arctic);
}

TEST(PatchTest, APatchTakesOverADirectCallUntilRemoved) {
    Plane plane(100);
    PatchSite& site = SiteOf("engine::test::Plane", "PriceWithTax");
    site.Install([](std::span<const Value> args) {
        // The object, then the argument; the patch may call the method's own body.
        return Value(args[1].ToInt32() * 1000);
    });
    // QuotePrice calls PriceWithTax(10) as ordinary C++, and the patch makes that 10 * 1000. Once
    // removed, the body gives 100 + 10 = 110 again.
    EXPECT_EQ(plane.QuotePrice(), 10000);
    site.Remove();
    EXPECT_EQ(plane.QuotePrice(), 110);
}

TEST(PatchTest, APatchCanCallTheOriginalAndTheBase) {
    Plane plane(100);
    PatchSite& site = SiteOf("engine::test::Plane", "Speed");
    // The base gives 100 and callOriginal runs the method's own body for 250, together 350.
    // callOriginal goes past the patch, where a plain call to Speed would enter it again. The site
    // is captured by reference, so it is used while the patch is installed.
    site.Install([&](std::span<const Value> args) {
        Value base = Members::InvokeBase(args[0], "Speed");
        return Value(base.ToInt32() + site.callOriginal(args).ToInt32());
    });
    Aircraft& aircraft = plane;
    EXPECT_EQ(aircraft.Speed(), 350);
    site.Remove();
    EXPECT_EQ(aircraft.Speed(), 250);
}

TEST(PatchTest, AConstructorPatchRunsAfterTheBody) {
    // Index 1 is Plane(int), the second constructor declared.
    PatchSite& site = *Reflection::Get("engine::test::Plane").constructors.at(1).patch;
    int seen = -1;
    site.Install([&](std::span<const Value> args) {
        auto* plane = FromValue<Plane*>(args[0]);
        // The body has already stored 21 here. The patch then doubles it to 42, and nothing
        // overwrites that afterwards.
        seen = plane->constructedWith;
        plane->constructedWith = args[1].ToInt32() * 2;
        return Value();
    });
    Plane patched(21);
    // Has to come before the next plane is built, or that one would be doubled too.
    site.Remove();
    Plane plain(21);
    EXPECT_EQ(seen, 21);
    EXPECT_EQ(patched.constructedWith, 42);
    EXPECT_EQ(plain.constructedWith, 21);
}

TEST(PatchTest, InlineMethodsHaveNoPatchSite) {
    // CurrentLivery is defined inside the class. The tables still list it, so it is found by name
    // but offers nothing to install a patch on.
    const MethodInfo* inlined = Reflection::Get("engine::test::Plane").FindMethod("CurrentLivery");
    ASSERT_NE(inlined, nullptr);
    EXPECT_EQ(inlined->patch, nullptr);
}

} // namespace
} // namespace engine::test
