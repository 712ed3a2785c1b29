/*
 * Checks the decision whether to ask the player before an asset update, as a function of network
 * type and download size. The answer is an optional message key, where an empty optional means the
 * update goes ahead without a question. A table covers the built-in limits, then a stored
 * preference overrides the one for mobile data.
 */
#include "engine/device/device_info.h"
#include "engine/device/preferences.h"
#include "game/startup/scenes/level0.h"
#include "game/startup/update/asset_update.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

using Network = engine::DeviceInfo::NetworkReachability;

class AssetUpdateQuestion : public testing::Test {
protected:
    // Declared before the variable that reads its path, so the order of these two members matters.
    testing_support::TempFolder data;
    testing_support::ScopedEnv env{"CLOUDWING_DATA_DIR", data.Path().string()};
};

// Mobile data asks from 5 MB with its own message; a local network from 10 MB; without a network,
// or without a size, the player is always asked.
TEST_F(AssetUpdateQuestion, EachNetworkHasItsOwnLimitAndMobileDataSaysSo) {
    struct Case {
        Network network;
        std::int64_t total;
        std::optional<std::string> question;
    };
    const std::optional<std::string> none;
    // Each limit is tested on both sides, because it is inclusive: 4'999'999 bytes on mobile data
    // pass silently and 5'000'000 ask. The single byte in the last row shows that size plays no
    // part without a network.
    for (const Case& c : {
             Case{Network::ReachableViaCarrierDataNetwork, 4'999'999, none},
             Case{Network::ReachableViaCarrierDataNetwork, 5'000'000, "AssetUpdateMsg_CellularData"},
             Case{Network::ReachableViaCarrierDataNetwork, Zarn::AssetUpdate::kUnknownSize,
                  "AssetUpdateMsg_CellularData"},
             Case{Network::ReachableViaLocalAreaNetwork, 9'999'999, none},
             Case{Network::ReachableViaLocalAreaNetwork, 10'000'000, "AssetUpdateMsg"},
             Case{Network::ReachableViaLocalAreaNetwork, Zarn::AssetUpdate::kUnknownSize, "AssetUpdateMsg"},
             Case{Network::NotReachable, 1, "AssetUpdateMsg"},
         })
        EXPECT_EQ(Zarn::Level0::AssetUpdateQuestion(c.network, c.total), c.question) << c.total;

    // With the limit at 0 even one byte reaches it, while the built-in 5'000'000 would let that
    // size through without a question.
    engine::Preferences::SetInt("AssetUpdatePromptLimitForMobile", 0);
    EXPECT_EQ(Zarn::Level0::AssetUpdateQuestion(Network::ReachableViaCarrierDataNetwork, 1),
              "AssetUpdateMsg_CellularData")
        << "a limit of 0 asks about every update on mobile data";
    // Removing the key brings back the built-in limit, so the override does not reach tests that
    // run later in the same process.
    engine::Preferences::DeleteKey("AssetUpdatePromptLimitForMobile");
}

} // namespace
