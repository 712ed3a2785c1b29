/*
 * Builds and replays patches as a stream of steps: copy from the old file, add new bytes, seek in
 * the old file. Make indexes the old file by its 8-byte windows and walks the new file for shared
 * runs; Apply follows the same triples with a cursor in each file and block. A seek leads to the
 * run of the following triple, so each run's position is written one triple before its length.
 * Apply checks the header's sizes and each step's lengths before it uses them.
 */
#include "engine/assets/binary_patch.h"

#include "engine/base/errors.h"

#include <bzlib.h>

#include <array>
#include <cstring>
#include <string>
#include <unordered_map>

namespace engine {
namespace {

constexpr char kMagic[] = "BSDIFF40";
constexpr std::size_t kHeaderSize = 32;
// Runs shorter than this are cheaper to send as they are.
constexpr std::size_t kMinMatch = 8;
constexpr int kBlockSize100k = 9;
// A patch of a few megabytes never inflates beyond this; more means a corrupt or hostile one.
constexpr std::size_t kMaxNewSize = std::size_t{1} << 31;

// Sign and magnitude, not two's complement: the magnitude stands least byte first and the top bit
// of the last byte is the sign. So -5 becomes 05 00 00 00 00 00 00 80.
void PutOffset(std::int64_t value, std::uint8_t* out) {
    std::uint64_t magnitude = value < 0 ? static_cast<std::uint64_t>(-value) : static_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) {
        out[i] = static_cast<std::uint8_t>(magnitude & 0xFF);
        magnitude >>= 8;
    }
    if (value < 0)
        out[7] |= 0x80;
}

// With the sign bit masked off the magnitude is at most 2^63 - 1, so the negation cannot overflow.
std::int64_t GetOffset(const std::uint8_t* in) {
    std::uint64_t magnitude = in[7] & 0x7F;
    for (int i = 6; i >= 0; --i)
        magnitude = (magnitude << 8) | in[i];
    const auto value = static_cast<std::int64_t>(magnitude);
    return (in[7] & 0x80) != 0 ? -value : value;
}

std::vector<std::uint8_t> Compress(const std::vector<std::uint8_t>& data) {
    // Data that does not shrink can grow under bzip2 by up to one percent plus 600 bytes. The call
    // replaces size with the length it used.
    unsigned int size = static_cast<unsigned int>(data.size() + data.size() / 100 + 600);
    std::vector<std::uint8_t> out(size);
    // bzip2 takes no null source, even for no bytes.
    std::vector<std::uint8_t> input(data);
    input.reserve(1);
    if (BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(out.data()), &size, reinterpret_cast<char*>(input.data()),
                                 static_cast<unsigned int>(input.size()), kBlockSize100k, 0, 0) != BZ_OK)
        throw InvalidOperationError("binary patch: bzip2 compression failed");
    out.resize(size);
    return out;
}

// Inflates one whole block and throws unless the stream reaches its end mark within limit bytes.
// Zero bytes of input are refused too, since bzip2 writes a stream even for no data.
std::vector<std::uint8_t> Decompress(std::span<const std::uint8_t> data, std::size_t limit) {
    bz_stream stream{};
    if (BZ2_bzDecompressInit(&stream, 0, 0) != BZ_OK)
        throw FormatError("binary patch: bzip2 cannot start");
    std::vector<std::uint8_t> out;
    std::array<char, 65536> buffer{};
    stream.next_in = const_cast<char*>(reinterpret_cast<const char*>(data.data()));
    stream.avail_in = static_cast<unsigned int>(data.size());
    int result = BZ_OK;
    while (result == BZ_OK) {
        stream.next_out = buffer.data();
        stream.avail_out = buffer.size();
        result = BZ2_bzDecompress(&stream);
        out.insert(out.end(), buffer.data(), buffer.data() + (buffer.size() - stream.avail_out));
        // The size is tested after each 64 KiB buffer, so output passes the limit by at most one
        // buffer. Input used up with room left in the buffer means the stream was cut short;
        // without this test the loop would spin on BZ_OK.
        if (out.size() > limit || (result == BZ_OK && stream.avail_in == 0 && stream.avail_out != 0))
            break;
    }
    BZ2_bzDecompressEnd(&stream);
    if (result != BZ_STREAM_END || out.size() > limit)
        throw FormatError("binary patch: a block is not valid bzip2 data");
    return out;
}

// memcpy reads at any alignment. The value follows the host's byte order, which is enough for a
// lookup key that never enters the patch.
std::uint64_t Window(std::span<const std::uint8_t> data, std::size_t at) {
    std::uint64_t value = 0;
    std::memcpy(&value, data.data() + at, kMinMatch);
    return value;
}

} // namespace

std::vector<std::uint8_t> BinaryPatch::Make(std::span<const std::uint8_t> oldFile,
                                            std::span<const std::uint8_t> newFile) {
    // Where each run of kMinMatch bytes first stands in the old file.
    std::unordered_map<std::uint64_t, std::size_t> index;
    // emplace keeps the first position of a repeated window. An old file under 8 bytes leaves the
    // index empty, and the whole new file then travels as extra bytes.
    for (std::size_t i = 0; i + kMinMatch <= oldFile.size(); ++i)
        index.emplace(Window(oldFile, i), i);

    std::vector<std::uint8_t> control, diff, extra;
    auto triple = [&control](std::int64_t copy, std::int64_t add, std::int64_t seek) {
        std::uint8_t bytes[24];
        PutOffset(copy, bytes);
        PutOffset(add, bytes + 8);
        PutOffset(seek, bytes + 16);
        control.insert(control.end(), bytes, bytes + 24);
    };

    // Each step: a run shared with the old file (sent as zero differences), then the new bytes
    // up to the next such run, then a seek of the old position to where that run starts.
    std::size_t position = 0;
    std::int64_t oldPosition = 0;
    // Length of the run found in the last round but not yet written: its triple waits until the
    // gap behind it is known.
    std::size_t runLength = 0;
    // With old ABCDEFGHIJ and new xyABCDEFGHIJ, the first round finds the run at 2, sends xy as
    // extra and writes (0, 2, 0). The loop ends with runLength 10, which the closing triple (10,
    // 0, 0) carries.
    while (position < newFile.size()) {
        std::size_t gapEnd = position;
        std::size_t matchAt = 0;
        std::size_t matchLength = 0;
        for (; gapEnd + kMinMatch <= newFile.size(); ++gapEnd) {
            auto found = index.find(Window(newFile, gapEnd));
            if (found == index.end())
                continue;
            std::size_t length = 0;
            while (found->second + length < oldFile.size() && gapEnd + length < newFile.size() &&
                   oldFile[found->second + length] == newFile[gapEnd + length])
                ++length;
            if (length >= kMinMatch) {
                matchAt = found->second;
                matchLength = length;
                break;
            }
        }
        if (matchLength == 0)
            gapEnd = newFile.size();
        extra.insert(extra.end(), newFile.begin() + static_cast<std::ptrdiff_t>(position),
                     newFile.begin() + static_cast<std::ptrdiff_t>(gapEnd));
        // Counted from the end of the previous run, so it is negative when the next run stands
        // earlier in the old file.
        const std::int64_t seek = matchLength == 0 ? 0 : static_cast<std::int64_t>(matchAt) - oldPosition;
        triple(static_cast<std::int64_t>(runLength), static_cast<std::int64_t>(gapEnd - position), seek);
        oldPosition += seek;
        diff.insert(diff.end(), matchLength, 0);
        runLength = matchLength;
        position = gapEnd + matchLength;
        oldPosition += static_cast<std::int64_t>(matchLength);
    }
    // A run that reaches the end of the new file has no later round to write its triple.
    if (runLength > 0)
        triple(static_cast<std::int64_t>(runLength), 0, 0);

    const auto controlBlock = Compress(control);
    const auto diffBlock = Compress(diff);
    const auto extraBlock = Compress(extra);
    std::vector<std::uint8_t> patch(kHeaderSize);
    // Eight bytes leave out the literal's closing zero. The header has no size for the extra
    // block, which is whatever follows the other two.
    std::memcpy(patch.data(), kMagic, 8);
    PutOffset(static_cast<std::int64_t>(controlBlock.size()), patch.data() + 8);
    PutOffset(static_cast<std::int64_t>(diffBlock.size()), patch.data() + 16);
    PutOffset(static_cast<std::int64_t>(newFile.size()), patch.data() + 24);
    patch.insert(patch.end(), controlBlock.begin(), controlBlock.end());
    patch.insert(patch.end(), diffBlock.begin(), diffBlock.end());
    patch.insert(patch.end(), extraBlock.begin(), extraBlock.end());
    return patch;
}

std::vector<std::uint8_t> BinaryPatch::Apply(std::span<const std::uint8_t> oldFile,
                                             std::span<const std::uint8_t> patch) {
    if (patch.size() < kHeaderSize || std::memcmp(patch.data(), kMagic, 8) != 0)
        throw FormatError("binary patch: not a patch");
    const std::int64_t controlSize = GetOffset(patch.data() + 8);
    const std::int64_t diffSize = GetOffset(patch.data() + 16);
    const std::int64_t newSize = GetOffset(patch.data() + 24);
    const auto rest = static_cast<std::int64_t>(patch.size() - kHeaderSize);
    // Subtracting from rest avoids a sum that could overflow: with 100 bytes left and a control
    // block of 60, a diff block of 50 fails against 40.
    if (controlSize < 0 || diffSize < 0 || newSize < 0 || controlSize > rest || diffSize > rest - controlSize ||
        static_cast<std::uint64_t>(newSize) > kMaxNewSize)
        throw FormatError("binary patch: the header is corrupt");

    const auto body = patch.subspan(kHeaderSize);
    const auto size = static_cast<std::size_t>(newSize);
    // After the first triple, Make writes one only for a run of at least 8 bytes; 24 bytes for
    // each 8 gives three times the new size, plus slack.
    const auto control = Decompress(body.subspan(0, static_cast<std::size_t>(controlSize)), size * 3 + 1024);
    const auto diff =
        Decompress(body.subspan(static_cast<std::size_t>(controlSize), static_cast<std::size_t>(diffSize)), size);
    const auto extra = Decompress(body.subspan(static_cast<std::size_t>(controlSize + diffSize)), size);

    // Every byte of the new file comes from the diff or the extra block, so a header that claims
    // more than they hold is corrupt; checking it first keeps a lying header from reserving memory.
    if (diff.size() + extra.size() < size)
        throw FormatError("binary patch: the blocks hold less than the new file");
    std::vector<std::uint8_t> out(size);
    std::size_t newPosition = 0, controlAt = 0, diffAt = 0, extraAt = 0;
    std::int64_t oldPosition = 0;
    while (newPosition < size) {
        // Each round uses up 24 control bytes, so steps that produce nothing still cannot loop
        // forever.
        if (controlAt + 24 > control.size())
            throw FormatError("binary patch: the control block ends early");
        const std::int64_t copy = GetOffset(control.data() + controlAt);
        const std::int64_t add = GetOffset(control.data() + controlAt + 8);
        const std::int64_t seek = GetOffset(control.data() + controlAt + 16);
        controlAt += 24;
        if (copy < 0 || add < 0 || static_cast<std::uint64_t>(copy) > size - newPosition ||
            static_cast<std::uint64_t>(copy) > diff.size() - diffAt)
            throw FormatError("binary patch: a step runs past the new file");
        // Proving the end of the run representable here also covers each oldPosition + i in the
        // loop below.
        std::int64_t copyEnd = 0;
        if (__builtin_add_overflow(oldPosition, copy, &copyEnd))
            throw FormatError("binary patch: a seek runs out of range");
        for (std::int64_t i = 0; i < copy; ++i) {
            std::uint8_t byte = diff[diffAt++];
            const std::int64_t from = oldPosition + i;
            // Positions outside the old file count as zero, so the difference byte stands as it
            // is.
            if (from >= 0 && from < static_cast<std::int64_t>(oldFile.size()))
                byte = static_cast<std::uint8_t>(byte + oldFile[static_cast<std::size_t>(from)]);
            out[newPosition++] = byte;
        }
        oldPosition = copyEnd;
        if (static_cast<std::uint64_t>(add) > size - newPosition ||
            static_cast<std::uint64_t>(add) > extra.size() - extraAt)
            throw FormatError("binary patch: a step runs past the new file");
        if (add > 0)
            std::memcpy(out.data() + newPosition, extra.data() + extraAt, static_cast<std::size_t>(add));
        newPosition += static_cast<std::size_t>(add);
        extraAt += static_cast<std::size_t>(add);
        if (__builtin_add_overflow(oldPosition, seek, &oldPosition))
            throw FormatError("binary patch: a seek runs out of range");
    }
    return out;
}

} // namespace engine
