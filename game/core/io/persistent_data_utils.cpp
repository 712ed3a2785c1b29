/*
 * Finds and writes files under an ordered list of storage folders. PersistentDataPaths builds the
 * list once, GetPersistentFile searches it front to back, and SaveData first tries the copy that
 * search finds, then the folders in order. GetPersistentDataPath and IsDirectoryWritable stand
 * apart: they test, and if needed create, a single folder. Write failures are caught and logged,
 * and the caller sees false or no value.
 */
#include "game/core/io/persistent_data_utils.h"

#include "engine/base/log.h"
#include "engine/device/paths.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

namespace Zarn {

namespace fs = std::filesystem;

namespace {

void WriteBytes(const fs::path& target, std::span<const std::uint8_t> bytes) {
    std::ofstream file(target, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a full disk may show only here. The stream is
    // therefore tested after the close and not before.
    file.close();
    if (!file)
        throw std::runtime_error("write failed");
}

void RemoveQuietly(const fs::path& target) {
    // The error_code overload does not throw for a file system error, which matters because this
    // runs inside the catch handlers of SaveData.
    std::error_code ignored;
    fs::remove(target, ignored);
}

} // namespace

std::optional<std::string> PersistentDataUtils::PersistentDataPathInternal() {
    return std::nullopt;
}

std::optional<std::string> PersistentDataUtils::PersistentDataPathExternal() {
    return engine::Paths::PersistentDataFolder();
}

const std::vector<std::string>& PersistentDataUtils::PersistentDataPaths() {
    // A function-local static is initialised once, even with several threads calling, and the
    // returned reference stays valid until the program ends.
    static const std::vector<std::string> _persistentDataPaths = [] {
        std::vector<std::string> list;
        if (auto internal = PersistentDataPathInternal())
            list.push_back(*internal);
        if (auto external = PersistentDataPathExternal())
            list.push_back(*external);
        const std::string engineFolder = engine::Paths::PersistentDataFolder();
        // The external path is this same folder here, so the search keeps it from being listed,
        // and later tried, twice.
        if (!engineFolder.empty() && std::find(list.begin(), list.end(), engineFolder) == list.end())
            list.push_back(engineFolder);
        return list;
    }();
    return _persistentDataPaths;
}

std::optional<std::string> PersistentDataUtils::PersistentDataPath() {
    const auto& paths = PersistentDataPaths();
    if (paths.empty())
        return std::nullopt;
    return paths.front();
}

std::optional<std::string> PersistentDataUtils::GetPersistentFile(const std::string& relativePath) {
    if (relativePath.empty())
        return std::nullopt;
    for (const std::string& folder : PersistentDataPaths()) {
        if (FileExists(folder, relativePath))
            return (fs::path(folder) / relativePath).string();
    }
    return std::nullopt;
}

bool PersistentDataUtils::FileExists(const std::string& folder, const std::string& relativePath) {
    std::error_code error;
    return fs::is_directory(folder, error) && fs::is_regular_file(fs::path(folder) / relativePath, error);
}

bool PersistentDataUtils::SaveData(const std::string& relativePath, std::span<const std::uint8_t> bytes) {
    // Lookups return the first match, so writing over that very copy makes later reads see the new
    // bytes.
    if (const auto existing = GetPersistentFile(relativePath)) {
        try {
            WriteBytes(*existing, bytes);
            return true;
        } catch (const std::exception& error) {
            engine::Log::Warning("couldn't save data to: " + *existing + " " + error.what());
            // The file was truncated on opening and may be partly written. Left in place, it could
            // be found ahead of a good copy saved in a later folder.
            RemoveQuietly(*existing);
        }
    }
    return SaveData(relativePath, bytes, 0);
}

bool PersistentDataUtils::SaveData(const std::string& relativePath, std::span<const std::uint8_t> bytes,
                                   std::size_t firstFolder) {
    const auto& paths = PersistentDataPaths();
    for (std::size_t i = firstFolder; i < paths.size(); ++i) {
        const fs::path target = fs::path(paths[i]) / relativePath;
        // The try block sits inside the loop so that a folder that cannot be created or written
        // costs one warning and the next one gets its turn.
        try {
            if (!fs::exists(target.parent_path())) {
                engine::Log::Info("creating directory: " + target.parent_path().string());
                fs::create_directories(target.parent_path());
            }
            WriteBytes(target, bytes);
            return true;
        } catch (const std::exception& error) {
            engine::Log::Warning("couldn't save data to: " + target.string() + " " + error.what());
            RemoveQuietly(target);
        }
    }
    engine::Log::Warning("couldn't save data to any persistent data path");
    return false;
}

std::optional<std::string> PersistentDataUtils::GetPersistentDataPath(const std::vector<std::string>& components) {
    try {
        // Starting from the root makes {"data", "game"} into "/data/game". Only the last folder
        // may be created, because its parent must already exist.
        fs::path folder = "/";
        for (const std::string& component : components)
            folder /= component;
        if (!fs::is_directory(folder.parent_path()))
            return std::nullopt;
        if (!fs::exists(folder)) {
            engine::Log::Info("creating directory: " + folder.string());
            fs::create_directory(folder);
        }
        if (IsDirectoryWritable(folder.string()))
            return folder.string();
        engine::Log::Warning("persistent data path not writable: " + folder.string());
    } catch (...) {
        engine::Log::CurrentException("GetPersistentDataPath");
    }
    return std::nullopt;
}

bool PersistentDataUtils::IsDirectoryWritable(const std::string& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return false;
    // A random number in the name makes it unlikely that the probe opens, and then deletes, a file
    // that is already there.
    std::random_device seed;
    const fs::path probe = fs::path(folder) / ("write-test-" + std::to_string(seed()));
    {
        // The inner scope closes the probe before it is removed, since some platforms refuse to
        // delete an open file.
        std::ofstream file(probe, std::ios::binary);
        if (!file)
            return false;
    }
    return fs::remove(probe, error) && !error;
}

} // namespace Zarn
