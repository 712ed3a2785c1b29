/*
 * Keeps one table of plugin factories by name for the whole process, with each access under its
 * mutex.
 */
#include "services/relay/relay_room_plugin.h"

#include <map>
#include <mutex>

namespace Zarn::Services {

namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, RelayRoomPlugins::Factory> factories;
};

// Built on first use, so registering during static initialisation works in whatever order files
// are initialised.
Registry& Plugins() {
    static Registry registry;
    return registry;
}

} // namespace

void RelayRoomPlugins::Register(const std::string& name, Factory factory) {
    const std::lock_guard lock(Plugins().mutex);
    // A name registered twice keeps the later factory.
    Plugins().factories[name] = std::move(factory);
}

void RelayRoomPlugins::Unregister(const std::string& name) {
    const std::lock_guard lock(Plugins().mutex);
    Plugins().factories.erase(name);
}

std::unique_ptr<RelayRoomPlugin> RelayRoomPlugins::Create(const std::string& name) {
    const std::lock_guard lock(Plugins().mutex);
    const auto found = Plugins().factories.find(name);
    // The factory runs under the lock, so it must not call this registry.
    return found == Plugins().factories.end() ? nullptr : found->second();
}

} // namespace Zarn::Services
