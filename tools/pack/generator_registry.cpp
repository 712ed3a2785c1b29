/*
 * Runs the registered steps one at a time in the order they were added. For each, the digest is
 * compared with the one recorded beside the first output; if they differ, the outputs come from
 * the cache or else from the command, and the record is written only once they are in place.
 * Digests name known folders by placeholder, so all places must be added before the first key is
 * asked for: a later one would change the keys.
 */
#include "generator_registry.h"
#include "tools/pack/text_file.h"

#include "step_cache.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace pack {
namespace {

namespace fs = std::filesystem;

// Changes whenever the meaning of a step's outputs changes for the same inputs.
constexpr const char* kKeyVersion = "generator step 1";

// Beside a step's first output: the digest it was last made with.
fs::path RecordOf(const GeneratorStep& step) {
    // The step must have an output. For out/a.png the record is out/a.png.step.
    return step.outputs.front() + ".step";
}

// A step without outputs has nothing to compare, so it counts as out of date and its command runs
// each time.
bool UpToDate(const GeneratorStep& step, const std::string& key) {
    if (step.outputs.empty())
        return false;
    for (const std::string& output : step.outputs) {
        if (!fs::exists(output))
            return false;
    }
    return ReadText(RecordOf(step)) == key;
}

// The command runs as its own argument list, never through a shell.
int RunCommand(const std::vector<std::string>& command) {
    // The pointers borrow the strings in `command`, which outlive the call. The list must end with
    // a null pointer for `execvp`.
    std::vector<char*> argv;
    for (const std::string& part : command)
        argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        execvp(argv[0], argv.data());
        // Reached only when `execvp` fails. `_exit` leaves without the parent's exit handlers and
        // without flushing its buffered output a second time; 127 is the shell's code for a
        // command not found.
        _exit(127);
    }
    int status = 0;
    if (waitpid(child, &status, 0) < 0)
        return -1;
    // A child ended by a signal has no exit code. The -1 is not zero, so the caller treats it as a
    // failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

std::vector<std::string> RecipeNames(const fs::path& recipe, std::string_view lineKind) {
    std::vector<std::string> names;
    std::ifstream file(recipe);
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream words(line);
        std::string kind;
        std::string name;
        // A line of fewer than two words gives nothing. With the kind "sprite", "sprite wing 4"
        // gives "wing"; with no kind, "glow flame 3" gives "flame" and "#glow flame" is skipped. A
        // recipe that cannot be opened gives an empty list.
        if (words >> kind >> name && (lineKind.empty() ? kind.front() != '#' : kind == lineKind))
            names.push_back(name);
    }
    return names;
}

void GeneratorRegistry::AddPlace(std::string folder, std::string placeholder) {
    if (folder.empty())
        return;
    _places.emplace_back(fs::absolute(folder).lexically_normal().string(), std::move(placeholder));
    // The longest folder first, so that a folder inside another is named by its own placeholder.
    std::sort(_places.begin(), _places.end(), [](const auto& a, const auto& b) {
        return a.first.size() != b.first.size() ? a.first.size() > b.first.size() : a.first < b.first;
    });
}

std::string GeneratorRegistry::Placed(const std::string& text) const {
    for (const auto& [folder, placeholder] : _places) {
        // The folder must end where a path part ends. With /w/out placed as OUT, /w/out/a.png
        // becomes OUT/a.png, but /w/output/a.png stays as it is.
        if (text.starts_with(folder) && (text.size() == folder.size() || text[folder.size()] == '/'))
            return placeholder + text.substr(folder.size());
    }
    return text;
}

std::string GeneratorRegistry::KeyOf(const GeneratorStep& step) const {
    step_cache::Digest digest;
    digest.Add(kKeyVersion).Add(step.name);
    // The labels mark where each list begins, so a path that moves from the inputs to the outputs
    // changes the digest.
    digest.Add("command");
    for (const std::string& part : step.command)
        digest.Add(Placed(part));
    digest.Add("inputs");
    for (const std::string& input : step.inputs)
        digest.Add(Placed(input)).Add(step_cache::FileDigest(input));
    digest.Add("outputs");
    for (const std::string& output : step.outputs)
        digest.Add(Placed(output));
    return digest.Hex();
}

void GeneratorRegistry::Run(const step_cache::StepCache* cache) const {
    for (const GeneratorStep& step : _steps) {
        // Taken only when the step's turn comes, because its inputs may be files that an earlier
        // step has just made.
        const std::string key = KeyOf(step);
        if (UpToDate(step, key))
            continue;
        const std::vector<fs::path> outputs(step.outputs.begin(), step.outputs.end());
        if (cache == nullptr || step.outputs.empty() || !cache->Fetch(key, outputs)) {
            for (const std::string& output : step.outputs)
                fs::create_directories(fs::path(output).parent_path());
            if (const int code = RunCommand(step.command); code != 0)
                throw std::runtime_error("generator " + step.name + " failed (exit " + std::to_string(code) + ")");
            // A command can end with 0 and still leave a file out. Checking before the store keeps
            // an incomplete set out of the cache.
            for (const std::string& output : step.outputs) {
                if (!fs::exists(output))
                    throw std::runtime_error("generator " + step.name + " did not make " + output);
            }
            if (cache != nullptr && !step.outputs.empty())
                cache->Store(key, outputs);
        }
        if (!step.outputs.empty())
            step_cache::WriteIfChanged(RecordOf(step), key);
    }
}

} // namespace pack
