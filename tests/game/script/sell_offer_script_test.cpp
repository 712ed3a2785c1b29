/*
 * Drives a SellOffer by reflection and by Lua patches, and reads the results through its ordinary
 * C++ methods. Each patch test makes its own ScriptState, installs a patch with host.patch, checks
 * the change, then takes the patch out with nil or false and sees the C++ behaviour return.
 */
#include "engine/reflect/convert.h"
#include "engine/reflect/members.h"
#include "engine/reflect/type_info.h"
#include "engine/script/script_state.h"
#include "tests/game/script/sell_offer.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

using engine::Value;

TEST(SellOfferScriptTest, FoundByNameWithoutRegistration) {
    const engine::TypeInfo& type = engine::Reflection::Get("Zarn::SellOffer");
    SellOffer offer(125);
    Value object(engine::BorrowAs(&offer));
    EXPECT_EQ(engine::Members::Get(object, "_privatePriceProperty"), Value(125));
    EXPECT_EQ(type.FindField("_planeCode")->access, engine::Access::Private);
    // The Value borrows offer, so the call by name changes the local itself and State() sees it.
    engine::Members::Invoke(object, "OnTapSell");
    EXPECT_EQ(offer.State(), OfferState::Accepted);
    const engine::TypeInfo& state = engine::Reflection::Get("Zarn.OfferState");
    EXPECT_EQ(state.EnumName(2), "Withdrawn");
    EXPECT_EQ(state.EnumValue("Accepted"), 1);
}

TEST(SellOfferScriptTest, ALuaPatchTakesOverAPrivateMethodAndCanBeRemoved) {
    engine::ScriptState script;
    SellOffer offer(125);
    ASSERT_EQ(offer.Quote(), 62);
    // The patch replaces the private rule that Quote calls directly, and uses the base's rounding.
    script.Run(R"(
        host.patch('Zarn::SellOffer', 'PriceFor', function(self, base)
            return host.base(self, 'Round', base * 3) + host.original(self, 'PriceFor', base)
        end)
    )");
    // The base class rounds 125 * 3 = 375 down to 370. The original body adds 62, rounded by
    // SellOffer's own Round, which changes nothing.
    EXPECT_EQ(offer.Quote(), 370 + 62);
    script.Run("host.patch('Zarn::SellOffer', { PriceFor = false, Round = function(self, p) return 1 end })");
    // PriceFor is C++ again, but its call to Round still lands in the new patch.
    EXPECT_EQ(offer.Quote(), 1);
    script.Run("host.patch('Zarn::SellOffer', 'Round', nil)");
    EXPECT_EQ(offer.Quote(), 62);
}

TEST(SellOfferScriptTest, AConstructorPatchRunsAfterTheBody) {
    engine::ScriptState script;
    script.Run(R"(
        seen = -1
        host.patch('Zarn::SellOffer', '.ctor', function(self, base)
            seen = self._privatePriceProperty
            self._planeCode = 'patched'
            self._state = host.type('Zarn::OfferState').Withdrawn
        end)
    )");
    SellOffer offer(80);
    script.Run("host.patch('Zarn::SellOffer', '.ctor', nil)");
    SellOffer plain(80);
    // The script set seen to -1, so 80 shows that the base price was stored before the patch ran.
    EXPECT_EQ(script.Global("seen"), Value(std::int64_t{80}));
    EXPECT_EQ(offer.State(), OfferState::Withdrawn);
    EXPECT_EQ(plain.State(), OfferState::Open);
}

TEST(SellOfferScriptTest, AFailingPatchReachesTheCaller) {
    engine::ScriptState script;
    script.Run("host.patch('Zarn::SellOffer', 'PriceFor', function(self, base) error('no buyer') end)");
    SellOffer offer(100);
    EXPECT_THROW(offer.Quote(), engine::ScriptError);
    script.Run("host.patch('Zarn::SellOffer', 'PriceFor', nil)");
    EXPECT_EQ(offer.Quote(), 50);
    // Patching a method name the type does not have is an error at once.
    EXPECT_THROW(script.Run("host.patch('Zarn::SellOffer', 'Nothing', function() end)"), engine::ScriptError);
}

} // namespace
} // namespace Zarn
