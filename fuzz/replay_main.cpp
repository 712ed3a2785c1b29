// Outside the fuzz build, one program feeds the fuzz target named first on its command line each
// kept case: every file of the folders (or the files) named after it, in name order. It fails when
// the target is unknown or a folder is missing or empty, so that a moved case folder is noticed; a
// case that breaks the target fails through the sanitizers or the target's own checks, as under
// the fuzzer.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

// Each target's entry points, renamed after it by the build; a target may have no initializer.
#define CW_FUZZ_TARGET(name)                                                                                           \
    extern "C" int cw_fuzz_##name##_input(const std::uint8_t* data, std::size_t size);                                 \
    extern "C" __attribute__((weak)) int cw_fuzz_##name##_initialize(int* argc, char*** argv);
#include "fuzz_targets.inc"
#undef CW_FUZZ_TARGET

namespace {

struct Target {
    std::string_view name;
    int (*input)(const std::uint8_t* data, std::size_t size);
    int (*initialize)(int* argc, char*** argv);
};

constexpr Target kTargets[] = {
#define CW_FUZZ_TARGET(name) {#name, cw_fuzz_##name##_input, cw_fuzz_##name##_initialize},
#include "fuzz_targets.inc"
#undef CW_FUZZ_TARGET
};

} // namespace

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    const Target* target = nullptr;
    for (const Target& known : kTargets)
        if (argc > 1 && known.name == argv[1])
            target = &known;
    if (target == nullptr) {
        std::fprintf(stderr, "usage: %s TARGET CASE_OR_FOLDER...; the targets:", argv[0]);
        for (const Target& known : kTargets)
            std::fprintf(stderr, " %.*s", static_cast<int>(known.name.size()), known.name.data());
        std::fprintf(stderr, "\n");
        return 2;
    }
    if (target->initialize != nullptr)
        target->initialize(&argc, &argv);
    std::vector<fs::path> cases;
    for (int i = 2; i < argc; ++i) {
        const fs::path path(argv[i]);
        if (fs::is_directory(path)) {
            for (const auto& entry : fs::directory_iterator(path))
                if (entry.is_regular_file())
                    cases.push_back(entry.path());
        } else if (fs::is_regular_file(path)) {
            cases.push_back(path);
        } else {
            std::fprintf(stderr, "no such case or folder: %s\n", argv[i]);
            return 2;
        }
    }
    if (cases.empty()) {
        std::fprintf(stderr, "no cases to replay\n");
        return 2;
    }
    std::sort(cases.begin(), cases.end());
    for (const fs::path& path : cases) {
        std::ifstream in(path, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        target->input(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("replayed %zu cases\n", cases.size());
    return 0;
}
