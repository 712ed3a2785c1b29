/*
 * Checks that a patch made from two byte strings rebuilds the new one from the old one, and that a
 * damaged patch ends in a FormatError instead of a wrong result. The inputs come from seeded
 * generators, so a failing run can be repeated exactly. Edited supplies the realistic change for
 * both tests: the first round-trips it and bounds the patch size, the second spoils one good patch
 * in several ways.
 */
#include "engine/assets/binary_patch.h"
#include "engine/base/errors.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The standard fixes the sequence mt19937 gives for a seed, so equal arguments give equal bytes on
// any platform, while different seeds give unrelated contents.
Bytes Random(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    Bytes bytes(size);
    for (auto& byte : bytes)
        byte = static_cast<std::uint8_t>(random());
    return bytes;
}

Bytes Edited(Bytes bytes) {
    // A change in the middle, a block moved to the front, and a tail added.
    for (std::size_t i = bytes.size() / 2; i < bytes.size() / 2 + 40 && i < bytes.size(); ++i)
        bytes[i] ^= 0x5A;
    if (bytes.size() > 3000)
        bytes.insert(bytes.begin(), bytes.end() - 1000, bytes.end() - 500);
    const Bytes tail = Random(300, 9);
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
}

TEST(BinaryPatch, RebuildsTheNewFileFromTheOldOne) {
    struct Case {
        const char* what;
        Bytes oldFile;
        Bytes newFile;
    };
    const Bytes big = Random(200000, 1);
    const Case cases[] = {
        {"an edited file", big, Edited(big)},
        {"the same file", big, big},
        {"from nothing", {}, Random(5000, 2)},
        {"to nothing", big, {}},
        {"unrelated files", Random(4000, 3), Random(6000, 4)},
        {"a short file", Bytes{1, 2, 3}, Bytes{1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        const Bytes patch = engine::BinaryPatch::Make(c.oldFile, c.newFile);
        EXPECT_EQ(engine::BinaryPatch::Apply(c.oldFile, patch), c.newFile) << c.what;
    }
    // A small edit costs a small patch.
    EXPECT_LT(engine::BinaryPatch::Make(big, Edited(big)).size(), 4000u);
}

TEST(BinaryPatch, RejectsPatchesThatAreCorruptOrCutShort) {
    const Bytes oldFile = Random(10000, 5);
    const Bytes patch = engine::BinaryPatch::Make(oldFile, Edited(oldFile));
    Bytes flipped = patch;
    flipped[patch.size() / 2] ^= 0xFF;
    // Byte 31 is the top byte of the eight-byte new size that starts at offset 24, so 0x7F makes
    // the size enormous yet still positive.
    Bytes hugeSize = patch;
    hugeSize[31] = 0x7F;
    Bytes longerThanItsBlocks = patch; // a new size of about a gigabyte, which no block holds
    longerThanItsBlocks[27] = 0x40;
    for (const Bytes& bad :
         {Bytes(patch.begin(), patch.begin() + static_cast<std::ptrdiff_t>(patch.size() / 2)), flipped, hugeSize,
          longerThanItsBlocks, Bytes{'B', 'S', 'D', 'I', 'F', 'F', '4', '0'}, Bytes(40, 0)})
        EXPECT_THROW(engine::BinaryPatch::Apply(oldFile, bad), engine::FormatError);
}

} // namespace
