#include "bench/figure.h"
#include "bench/relay_flight_trial.h"

#include <fmt/format.h>

#include <cstdio>

namespace {

// A remote plane seen through the relay and the lossy proxy, under 150 ms of delay (20 ms of
// jitter) and 5% loss: its worst frames over its normal ones.
const bench::Figure kRemoteJumpRatio("remote_jump_ratio", [] {
    const bench::RelayFlightTrial::Result result = bench::RelayFlightTrial::Fly({0.15, 0.02, 0.05});
    std::fprintf(stderr, "%s\n",
                 fmt::format("remote_jump_ratio: {} envelopes received, link forwarded {} and dropped {}",
                             result.envelopesReceived, result.forwarded, result.dropped)
                     .c_str());
    return result.jumpRatio;
});

} // namespace
