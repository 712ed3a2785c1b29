#pragma once

#include <cstdint>

namespace Zarn::Services {

class GameCall;

/// What features bring up to date in a player's stored profile at each "Login", before the whole
/// profile is answered: a daily draw that is due, a dated offer whose window moved. A feature
/// registers its step from its own folder with a `LoginStep` at namespace scope; the steps run in
/// the order of their `order`, then of registration.
class LoginSteps {
public:
    using Step = void (*)(GameCall& call);
    static void Register(std::int32_t order, Step step);
    static void RunAll(GameCall& call);
};

struct LoginStep {
    LoginStep(std::int32_t order, LoginSteps::Step step) { LoginSteps::Register(order, step); }
};

} // namespace Zarn::Services
