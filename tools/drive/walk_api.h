#pragma once

#include <string>

namespace engine {
class ScriptState;
}

namespace walks {

class WalkDriver;

/// The functions a walk calls (docs/walks.md lists them), set as globals of its Lua state. Each
/// prints what it does; a step that fails raises a Lua error carrying the reason, which ends the
/// walk unless `expect_fail` catches it.
class WalkApi {
public:
    static void Install(engine::ScriptState& state, WalkDriver& driver);
};

} // namespace walks
