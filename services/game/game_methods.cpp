#include "services/game/game_methods.h"

#include <map>
#include <stdexcept>

namespace Zarn::Services {
namespace {

std::map<std::string, GameMethods::Method, std::less<>>& Table() {
    // Built on first use, so that registrations from other files' static objects find it.
    static std::map<std::string, GameMethods::Method, std::less<>> table;
    return table;
}

} // namespace

void GameMethods::Register(std::string name, Handler handler, Needs needs) {
    if (!Table().emplace(name, Method{std::move(handler), needs}).second)
        throw std::logic_error("game method registered twice: " + name);
}

const GameMethods::Method* GameMethods::Find(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
}

std::vector<std::string> GameMethods::Names() {
    std::vector<std::string> names;
    for (const auto& [name, method] : Table())
        names.push_back(name);
    return names;
}

} // namespace Zarn::Services
