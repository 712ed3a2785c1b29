#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

/// What a build tool said and how it ended, for tests that run one as the build does.
struct ToolRun {
    int code = 0;
    std::string output;
};

/// Runs a shell command, its error stream joined to its output.
inline ToolRun Execute(const std::string& command) {
    ToolRun run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr)
        run.output += buffer.data();
    const int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

/// A path as one word of a shell command.
inline std::string Quote(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

inline void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace testing_support
