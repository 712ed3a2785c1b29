/*
 * Keeps two process-wide maps from a table's type to its single shared instance, one for text
 * tables and one for scriptable ones. A request takes the lock, returns the cached instance, or
 * else creates, stores and loads a new one. Unloading erases text entries only, and reloading
 * rebuilds them through the factories stored beside them.
 */
#include "game/data/tables/cfg_data_collection.h"

#include "engine/base/value.h"
#include "game/data/tables/config_data_helper.h"
#include "game/data/tables/config_file_loader.h"

#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Zarn {

namespace {

constexpr std::size_t kTextCapacity = 50;
constexpr std::size_t kScriptableCapacity = 2;

struct TextEntry {
    std::shared_ptr<TextCfgData> table;
    // Kept because ReloadAll has only the type_index at hand, and no object can be made from that.
    std::shared_ptr<TextCfgData> (*create)() = nullptr;
};

std::unordered_map<std::type_index, TextEntry>& TextCfgDatas() {
    // A function-local static is built on first call, so tables requested during another file's
    // static initialisation still find a ready map.
    static std::unordered_map<std::type_index, TextEntry> tables = [] {
        std::unordered_map<std::type_index, TextEntry> made;
        made.reserve(kTextCapacity);
        return made;
    }();
    return tables;
}

std::unordered_map<std::type_index, std::shared_ptr<IScriptableCfgData>>& ScriptableCfgDatas() {
    static std::unordered_map<std::type_index, std::shared_ptr<IScriptableCfgData>> tables = [] {
        std::unordered_map<std::type_index, std::shared_ptr<IScriptableCfgData>> made;
        made.reserve(kScriptableCapacity);
        return made;
    }();
    return tables;
}

// The tables are one cache for the whole process, and a game server in the same process (the
// walk driver's, a test's) reads them on its own thread. Recursive: a table may ask for another
// while it loads.
std::recursive_mutex& CacheMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

// The instance goes into the cache before it loads, so that a load that fails leaves it there.
std::shared_ptr<TextCfgData> CreateAndLoad(std::type_index type, std::shared_ptr<TextCfgData> (*create)()) {
    std::shared_ptr<TextCfgData> table = create();
    TextCfgDatas()[type] = TextEntry{table, create};
    // The local pointer keeps the table alive even if code run by the load drops its cache entry.
    table->LoadConfig(ConfigDataHelper::ReadFileContent(table->ConfigFileName(), true));
    return table;
}

} // namespace

std::shared_ptr<TextCfgData> CfgDataCollection::TextCfg(std::type_index type, TextFactory create) {
    const std::lock_guard lock(CacheMutex());
    const auto& tables = TextCfgDatas();
    if (auto it = tables.find(type); it != tables.end() && it->second.table)
        return it->second.table;
    return CreateAndLoad(type, create);
}

std::shared_ptr<IScriptableCfgData> CfgDataCollection::ScriptableCfg(std::type_index type, ScriptableFactory create) {
    const std::lock_guard lock(CacheMutex());
    auto& tables = ScriptableCfgDatas();
    if (auto it = tables.find(type); it != tables.end() && it->second)
        return it->second;
    std::shared_ptr<IScriptableCfgData> table = create();
    // Stored before loading, so a request for the same type made during the load gets this
    // instance instead of starting a second load without end.
    tables[type] = table;
    table->LoadConfig(ConfigFileLoader::ScriptableConfigLoader(table->ConfigFileName(), true));
    return table;
}

void CfgDataCollection::Unload(std::type_index type) {
    const std::lock_guard lock(CacheMutex());
    TextCfgDatas().erase(type);
}

void CfgDataCollection::UnloadAll() {
    const std::lock_guard lock(CacheMutex());
    TextCfgDatas().clear();
}

void CfgDataCollection::ReloadAll() {
    const std::lock_guard lock(CacheMutex());
    // Loading writes to the map and may add further tables, and a rehash would invalidate the
    // iterators of a loop over the map itself. The copied list of types and factories is
    // unaffected.
    std::vector<std::pair<std::type_index, TextFactory>> snapshot;
    for (const auto& [type, entry] : TextCfgDatas())
        snapshot.emplace_back(type, entry.create);
    for (const auto& [type, create] : snapshot)
        CreateAndLoad(type, create);
}

} // namespace Zarn
