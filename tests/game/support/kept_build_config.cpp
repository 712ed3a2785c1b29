// Every game test leaves the build configuration as it found it: the region, platform and channel
// steer lookups far from the test that changed them, so a test that forgets to put them back
// breaks whichever test runs after it in the same program. This check fails the test that forgot.

#include "game/data/config/game_config.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

std::string Fingerprint() {
    try {
        return Zarn::GameConfig::Instance().CurrentConfig().ToString() + ", Symbol : " + Zarn::GameConfig::GameSymbol();
    } catch (const std::out_of_range&) {
        return "a configuration whose current platform has no entry";
    }
}

class BuildConfigCheck : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { _before = Fingerprint(); }
    void OnTestEnd(const ::testing::TestInfo&) override {
        EXPECT_EQ(Fingerprint(), _before) << "the test leaves the build configuration changed";
    }

    std::string _before;
};

[[maybe_unused]] const bool kChecked = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new BuildConfigCheck);
    return true;
}();

} // namespace
