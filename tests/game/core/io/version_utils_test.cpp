/*
 * Checks that three-part version texts are ordered by number and that other forms throw. Each pair
 * goes through all three functions, whose answers must agree.
 */
#include "game/core/io/version_utils.h"

#include "engine/base/errors.h"

#include <gtest/gtest.h>

using Zarn::GameFramework::Utils;

TEST(VersionUtils, ComparesPartsAsNumbers) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // Compared as text, 2.10.0 would come before 2.7.0. Leading zeros do not count, so 2.07.0
    // equals 2.7.0. The last pair has parts too large for a 64-bit integer.
    const Case cases[] = {
        {"2.5.0", "2.7.0", -1},   {"2.6.9", "2.7.0", -1}, {"2.7.0", "2.7.0", 0},
        {"2.8.0", "2.7.0", 1},    {"2.10.0", "2.7.0", 1}, {"2.7.10", "2.7.9", 1},
        {"10.0.0", "9.99.99", 1}, {"2.07.0", "2.7.0", 0}, {"1.0.99999999999999999999", "1.0.100000000000000000000", -1},
    };
    for (const Case& c : cases) {
        const int result = Utils::VersionCompare(c.a, c.b);
        // Reduced to -1, 0 or 1, so the comparison may return a number of any size.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
        EXPECT_EQ(Utils::BeforVersion(c.a, c.b), c.sign < 0);
        EXPECT_EQ(Utils::AfterVersion(c.a, c.b), c.sign > 0);
    }
}

TEST(VersionUtils, RejectsOtherForms) {
    const char* bad[] = {"2.7", "", "2.7.0.1", "2.7.0 ", " 2.7.0", "v2.7.0", "2..0", "2.7.", "2.7.x", "-1.0.0"};
    for (const char* version : bad) {
        try {
            Utils::VersionCompare(version, "2.7.0");
            ADD_FAILURE() << version;
        } catch (const engine::ArgumentError& e) {
            EXPECT_STREQ(e.what(), "version format not correct");
        }
        // Here the bad text is the second argument, so both sides are validated.
        EXPECT_THROW(Utils::BeforVersion("2.7.0", version), engine::ArgumentError);
    }
}
