#include "generator_registry.h"

#include <filesystem>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace pack {
namespace {

namespace fs = std::filesystem;

bool OutOfDate(const GeneratorStep& step) {
    // The file clock's zero lies in the future (libstdc++ counts from 2174), so start from its minimum.
    fs::file_time_type newestInput = fs::file_time_type::min();
    for (const std::string& input : step.inputs)
        newestInput = std::max(newestInput, fs::last_write_time(input));
    for (const std::string& output : step.outputs) {
        if (!fs::exists(output) || fs::last_write_time(output) < newestInput)
            return true;
    }
    return false;
}

// The command runs as its own argument list, never through a shell.
int RunCommand(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& part : command)
        argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (waitpid(child, &status, 0) < 0)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

void GeneratorRegistry::Run() const {
    for (const GeneratorStep& step : _steps) {
        if (!OutOfDate(step))
            continue;
        for (const std::string& output : step.outputs)
            fs::create_directories(fs::path(output).parent_path());
        if (const int code = RunCommand(step.command); code != 0)
            throw std::runtime_error("generator " + step.name + " failed (exit " + std::to_string(code) + ")");
        for (const std::string& output : step.outputs) {
            if (!fs::exists(output))
                throw std::runtime_error("generator " + step.name + " did not make " + output);
        }
    }
}

} // namespace pack
