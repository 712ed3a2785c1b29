/*
 * Checks how ReachabilityOf sums up a list of interfaces, passed in by name and flags so that no
 * real network is involved.
 */
#include "engine/device/device_info.h"

#include <gtest/gtest.h>
#include <net/if.h>

#include <vector>

namespace engine {
namespace {

using Network = DeviceInfo::NetworkReachability;
using Interfaces = std::vector<DeviceInfo::NetworkInterface>;

// Both flags are needed: eth0 with IFF_UP alone does not count as reachable.
constexpr unsigned kUp = IFF_UP | IFF_RUNNING;

TEST(NetworkReachability, AModemAloneIsMobileDataAndAnyOtherNetworkIsLocal) {
    struct Case {
        const char* what;
        Interfaces interfaces;
        Network network;
    };
    // Loopback does not count. The name wwan0 stands for mobile data, but another running
    // interface beside it makes the result local.
    for (const Case& c : {
             Case{"loopback only", {{"lo", kUp | IFF_LOOPBACK}}, Network::NotReachable},
             Case{"a cable that is down", {{"lo", kUp | IFF_LOOPBACK}, {"eth0", IFF_UP}}, Network::NotReachable},
             Case{"a desktop's cable",
                  {{"lo", kUp | IFF_LOOPBACK}, {"enp3s0", kUp}},
                  Network::ReachableViaLocalAreaNetwork},
             Case{"a modem", {{"lo", kUp | IFF_LOOPBACK}, {"wwan0", kUp}}, Network::ReachableViaCarrierDataNetwork},
             Case{"a modem beside wireless", {{"wwan0", kUp}, {"wlp2s0", kUp}}, Network::ReachableViaLocalAreaNetwork},
         })
        EXPECT_EQ(DeviceInfo::ReachabilityOf(c.interfaces), c.network) << c.what;
}

} // namespace
} // namespace engine
