#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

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

    /// A dated table planned around the server's clock: its file name and the text that replaces
    /// the shipped one in the login's "ConfigData", so that its offers run whatever day it is.
    using DatedTable = std::function<std::string(std::int64_t nowSeconds)>;
    static void RegisterTable(std::string fileName, DatedTable table);
    /// Calls `add` with each dated table's name and text.
    template <typename Add>
    static void ForEachTable(std::int64_t nowSeconds, Add add) {
        for (const auto& [name, table] : Tables())
            add(name, table(nowSeconds));
    }

private:
    static std::vector<std::pair<std::string, DatedTable>>& Tables();
};

struct LoginStep {
    LoginStep(std::int32_t order, LoginSteps::Step step) { LoginSteps::Register(order, step); }
};

struct LoginTable {
    LoginTable(std::string fileName, LoginSteps::DatedTable table) {
        LoginSteps::RegisterTable(std::move(fileName), table);
    }
};

} // namespace Zarn::Services
