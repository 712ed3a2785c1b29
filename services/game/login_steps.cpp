/*
 * Keeps the registered login steps and dated tables in two process-wide lists. Registration fills
 * them, and RunAll calls each step in list order, so the order is settled on insertion.
 */
#include "services/game/login_steps.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Zarn::Services {
namespace {

std::vector<std::pair<std::int32_t, LoginSteps::Step>>& Steps() {
    // Built on first call, so registrations made during static initialisation in another source
    // file find a constructed list.
    static std::vector<std::pair<std::int32_t, LoginSteps::Step>> steps;
    return steps;
}

} // namespace

void LoginSteps::Register(std::int32_t order, Step step) {
    auto& steps = Steps();
    // Lands after entries of equal order: a new 10 among 10, 20 goes between them.
    const auto at = std::upper_bound(steps.begin(), steps.end(), order,
                                     [](std::int32_t o, const auto& entry) { return o < entry.first; });
    steps.insert(at, {order, step});
}

std::vector<std::pair<std::string, LoginSteps::DatedTable>>& LoginSteps::Tables() {
    static std::vector<std::pair<std::string, DatedTable>> tables;
    return tables;
}

void LoginSteps::RegisterTable(std::string fileName, DatedTable table) {
    Tables().emplace_back(std::move(fileName), table);
}

void LoginSteps::RunAll(GameCall& call) {
    for (const auto& [order, step] : Steps())
        step(call);
}

} // namespace Zarn::Services
