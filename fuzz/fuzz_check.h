#pragma once

// What the fuzz targets share: a property check (when it does not hold the input is a finding,
// so the program stops as the sanitizers do, with the reason) and a scratch folder.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <source_location>
#include <string>
#include <system_error>
#include <unistd.h>

namespace cw_fuzz {

inline void Check(bool holds, const char* reason, std::source_location where = std::source_location::current()) {
    if (holds)
        return;
    std::fprintf(stderr, "fuzz check failed: %s (%s:%u)\n", reason, where.file_name(), where.line());
    std::abort();
}

/// A folder of this process's own under the temporary folder, removed when the program ends.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name)
        : _path(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(getpid()))) {
        std::filesystem::create_directories(_path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace cw_fuzz
