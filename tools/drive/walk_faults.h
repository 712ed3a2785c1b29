#pragma once

namespace engine {
class ScriptState;
}

namespace walks {

class WalkDriver;

/// Faults at a named request of the game, for walks that check what a broken exchange leaves
/// behind. The walk arms one fault for the next request that calls a server method; the request
/// still reaches the server, which does its work, and then:
///
///   fault_next(method, "drop_reply")   the reply is lost on the way: the game sees a broken link
///   fault_next(method, "kill_server")  the server dies before it answers (`start_server()` brings
///                                      it back with its data); the game sees a broken link
///   fault_next(method, "kill_client")  the game dies before it reads the reply: the driver starts
///                                      it again in the same data folder, as `restart()` does
///   fault_fired()                      whether the armed fault has happened (and clears it)
///
/// A method is the "method" of the request's body ("BattleChestLogic:OpenBattleChest").
class WalkFaults {
public:
    static void Install(engine::ScriptState& state, WalkDriver& driver);
};

} // namespace walks
