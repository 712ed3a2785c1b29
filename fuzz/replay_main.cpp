// Outside the fuzz build, a fuzz target is a program that feeds it each kept case: every file of
// the folders (or the files) named on the command line, in name order. It fails when a folder is
// missing or empty, so that a moved case folder is noticed; a case that breaks the target fails
// through the sanitizers or the target's own checks, as under the fuzzer.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize != nullptr)
        LLVMFuzzerInitialize(&argc, &argv);
    std::vector<fs::path> cases;
    for (int i = 1; i < argc; ++i) {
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
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("replayed %zu cases\n", cases.size());
    return 0;
}
