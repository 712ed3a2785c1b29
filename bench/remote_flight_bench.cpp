#include "bench/figure.h"
#include "bench/remote_flight_trial.h"

namespace {

// A remote plane under 150 ms of delay and 5% loss: its worst frames over its normal ones.
const bench::Figure kRemoteJumpRatio("remote_jump_ratio",
                                     [] { return bench::RemoteFlightTrial::JumpRatio({0.15, 0.02, 0.05, 150}); });

} // namespace
