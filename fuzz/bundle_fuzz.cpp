// Bundles come from the disk and from downloads. A damaged one opens as nothing (logged), and a
// bundle that opens reads each entry or refuses it, without reading past its bytes.

#include "engine/assets/bundle.h"
#include "engine/base/log.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)engine::Bundle::PeekCrc({data, size});
    try {
        const auto bundle = engine::Bundle::FromMemory(std::vector<std::uint8_t>(data, data + size), "fuzz");
        if (!bundle)
            return 0;
        for (const auto& entry : bundle->Entries())
            (void)bundle->Read(entry.name);
    } catch (const std::exception&) {
        // a refused bundle
    }
    return 0;
}
