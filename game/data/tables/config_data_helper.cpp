/*
 * Looks a name up in a process-wide map of override texts before turning to the file loader. Each
 * change of the map also advances a counter, which a reader compares with the value it saw last.
 */
#include "game/data/tables/config_data_helper.h"

#include "engine/base/log.h"
#include "game/data/tables/config_file_loader.h"

#include <atomic>
#include <map>

namespace Zarn {

namespace {

std::map<std::string, std::optional<std::string>, std::less<>>& ServerConfigData() {
    static std::map<std::string, std::optional<std::string>, std::less<>> data;
    return data;
}

std::atomic<std::uint64_t> generation{0};

} // namespace

std::optional<std::string> ConfigDataHelper::ReadFileContent(std::string_view fileName, bool logError) {
    const auto& overrides = ServerConfigData();
    // A found entry ends the lookup even when it holds no text, and `logError` has no say there.
    if (auto it = overrides.find(fileName); it != overrides.end()) {
        // The login reply sending a table of its own is normal work: a debug note.
        engine::Log::Debug(std::string(fileName) + " 从服务端读取");
        return it->second;
    }
    return ConfigFileLoader::ConfigLoader(fileName, logError);
}

void ConfigDataHelper::SetServerConfigData(std::string_view fileName, std::optional<std::string> content) {
    ServerConfigData().insert_or_assign(std::string(fileName), std::move(content));
    // Moves even when the new text equals the old one.
    ++generation;
}

void ConfigDataHelper::ClearServerConfigData() {
    ServerConfigData().clear();
    ++generation;
}

std::uint64_t ConfigDataHelper::ServerConfigGeneration() {
    return generation.load();
}

} // namespace Zarn
