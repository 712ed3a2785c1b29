#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class ScriptState;
}

namespace walks {

class WalkDriver;

/// Walks with more than one player: the walk starts further client processes (each a driver of
/// its own, in a data folder of its own, pointed at this walk's local server) and steers them by
/// Lua chunks that each peer runs with the same walk functions. While the walk waits for a peer,
/// its own client keeps running frames, so both stay in their battle.
///
///   peer = spawn_client()        starts a client process; returns its handle
///   peer:run(chunk)              runs the chunk there and returns what it returns (as text)
///   peer:start(chunk)            starts the chunk there and returns at once
///   peer:done()                  whether the started chunk has finished
///   peer:result(timeout)         waits for the started chunk (default 300 s); its text, or the
///                                peer's failure as this walk's failure
///   peer:close()                 ends the peer's walk and its process
///
/// An unexpected error that a peer's client logs between chunks fails its next chunk instead of
/// ending the peer. A peer is ended by its process id when the walk ends; nothing else is touched.
class WalkPeers {
public:
    static void Install(engine::ScriptState& state, WalkDriver& driver);
    /// The peer's side: reads chunks from standard input and answers on standard output until
    /// told to stop, running frames in real time in between.
    static int Serve(engine::ScriptState& state, WalkDriver& driver);
    /// Ends every peer still running.
    static void CloseAll();
};

} // namespace walks
