// Binary patches come from the update service. A damaged one is refused with an error and never
// reads or writes outside its buffers. The input is split into an old file and a patch.

#include "engine/assets/binary_patch.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const std::size_t oldSize = std::min<std::size_t>(data[0] * 16u, size - 1);
    const std::span<const std::uint8_t> oldFile(data + 1, oldSize);
    const std::span<const std::uint8_t> patch(data + 1 + oldSize, size - 1 - oldSize);
    try {
        (void)engine::BinaryPatch::Apply(oldFile, patch);
    } catch (const std::exception&) {
        // a refused patch
    }
    return 0;
}
