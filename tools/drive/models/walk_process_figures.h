#pragma once

namespace walks {

/// What the bench walks read of the driver's own process: the CPU time the calling thread has
/// used, and the resident memory now and at its highest. A walk runs on the game's main thread,
/// so the CPU time is the main thread's; the memory is the whole process's, the local server's
/// included when the walk started one.
class ProcessFigures {
public:
    /// CPU seconds the calling thread has used since it started.
    static double ThreadCpuSeconds();
    /// Resident memory in megabytes (VmRSS), and the most it has been (VmHWM); 0 when unknown.
    static double ResidentMb();
    static double PeakResidentMb();
};

} // namespace walks
