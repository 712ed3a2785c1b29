/*
 * Reads and writes content bundles. Opening, from a path or from memory, wraps the bytes in a
 * Source and passes through Load, which checks the header, then the checksum over all that
 * follows, and only then parses the table. Entry data stays packed until Read looks up a name,
 * fetches its bytes through the Source, unpacks them and checks them again. BundleWriter produces
 * the same layout, and its sorting by name is what the binary search in Find relies on.
 */
#include "engine/assets/bundle.h"

#include "engine/base/log.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <zlib.h>
#include <zstd.h>

namespace engine {
namespace {

// Name length, data offset, packed size, unpacked size and checksum: 22 bytes for an entry with an
// empty name.
constexpr std::size_t kEntryFixedSize = 2 + 8 + 4 + 4 + 4;
constexpr std::size_t kCrcChunk = 1 << 16;

// Built from single bytes, so the result depends on neither the host's byte order nor the
// pointer's alignment: 01 02 00 00 reads as 513.
std::uint32_t ReadU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint64_t ReadU64(const std::uint8_t* p) {
    return static_cast<std::uint64_t>(ReadU32(p)) | static_cast<std::uint64_t>(ReadU32(p + 4)) << 32;
}

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutU64(std::vector<std::uint8_t>& out, std::uint64_t value) {
    PutU32(out, static_cast<std::uint32_t>(value));
    PutU32(out, static_cast<std::uint32_t>(value >> 32));
}

// Continues a running checksum, so a buffer may be fed in pieces. For a null buffer zlib answers
// its starting value, which is how the calls with an empty span begin.
std::uint32_t Crc32(std::uint32_t crc, std::span<const std::uint8_t> bytes) {
    return static_cast<std::uint32_t>(::crc32(crc, bytes.data(), static_cast<uInt>(bytes.size())));
}

} // namespace

// Where a bundle's bytes are: a file from an offset on, or memory.
class Bundle::Source {
public:
    // _size reads the vector already moved into _bytes, so _bytes must stay declared before _size.
    explicit Source(std::vector<std::uint8_t> bytes) : _bytes(std::move(bytes)), _size(_bytes.size()) {}
    // Opening at the end makes tellg the file's length. A missing file, or an offset at or past
    // its end, gives size 0.
    Source(std::string path, std::uint64_t offset) : _path(std::move(path)), _offset(offset) {
        std::ifstream file(_path, std::ios::binary | std::ios::ate);
        _open = static_cast<bool>(file);
        const auto end = _open ? static_cast<std::uint64_t>(file.tellg()) : 0;
        _size = end > _offset ? end - _offset : 0;
    }

    // An empty path marks a memory source, which is always open.
    bool IsOpen() const { return _path.empty() || _open; }
    std::uint64_t Size() const { return _size; }

    // Positions count from the bundle's start, not the file's. The range test subtracts because at
    // + count could wrap. The file is opened anew for each read, so no stream position is shared
    // between calls.
    bool Read(std::uint64_t at, std::size_t count, std::uint8_t* out) const {
        if (at > _size || count > _size - at)
            return false;
        if (count == 0) // an empty table or entry, whose buffer may be no buffer at all
            return true;
        if (_path.empty()) {
            std::memcpy(out, _bytes.data() + at, count);
            return true;
        }
        std::ifstream file(_path, std::ios::binary);
        file.seekg(static_cast<std::streamoff>(_offset + at));
        file.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count));
        return static_cast<std::size_t>(file.gcount()) == count;
    }

private:
    std::vector<std::uint8_t> _bytes;
    std::string _path;
    std::uint64_t _offset = 0;
    std::uint64_t _size = 0;
    bool _open = false;
};

Bundle::Bundle(std::unique_ptr<Source> source, std::string label)
    : _source(std::move(source)), _label(std::move(label)) {}
Bundle::~Bundle() = default;

std::unique_ptr<Bundle> Bundle::Open(const std::string& path, std::optional<std::uint32_t> expectedCrc,
                                     std::uint64_t offset) {
    auto source = std::make_unique<Source>(path, offset);
    // Tested apart from Load so that a missing file is not logged as a damaged bundle.
    if (!source->IsOpen()) {
        Log::Error("Bundle " + path + " cannot be read.");
        return nullptr;
    }
    return Load(std::move(source), path, expectedCrc);
}

std::unique_ptr<Bundle> Bundle::FromMemory(std::vector<std::uint8_t> bytes, std::string label,
                                           std::optional<std::uint32_t> expectedCrc) {
    return Load(std::make_unique<Source>(std::move(bytes)), std::move(label), expectedCrc);
}

std::unique_ptr<Bundle> Bundle::Load(std::unique_ptr<Source> source, std::string label,
                                     std::optional<std::uint32_t> expectedCrc) {
    auto fail = [&](const std::string& reason) -> std::unique_ptr<Bundle> {
        Log::Error("Bundle " + label + " is damaged: " + reason + ".");
        return nullptr;
    };
    std::uint8_t header[kHeaderSize];
    if (!source->Read(0, kHeaderSize, header))
        return fail("it is shorter than its header");
    if (std::memcmp(header, kMagic, sizeof kMagic) != 0)
        return fail("it is not a bundle");
    if (ReadU32(header + 8) != kFormatVersion)
        return fail("its format " + std::to_string(ReadU32(header + 8)) + " is unknown");
    const std::uint32_t count = ReadU32(header + 12);
    const std::uint32_t tableSize = ReadU32(header + 16);
    const std::uint32_t crc = ReadU32(header + 20);
    // Compares header with manifest before any contents are read; zero stands for no expectation.
    if (expectedCrc && *expectedCrc != 0 && *expectedCrc != crc)
        return fail("its checksum differs from the manifest's");
    // The header was read, so the source holds at least kHeaderSize bytes and the subtraction
    // cannot wrap. The product is taken in 64 bits for the same reason: 3 entries need 66 bytes,
    // so a table of 60 is refused.
    if (tableSize > source->Size() - kHeaderSize || static_cast<std::uint64_t>(count) * kEntryFixedSize > tableSize)
        return fail("it is truncated");

    // The checksum covers the table and every entry, so a cut or flipped byte anywhere is caught here.
    std::uint32_t actual = Crc32(0, {});
    std::vector<std::uint8_t> chunk(kCrcChunk);
    for (std::uint64_t at = kHeaderSize; at < source->Size(); at += kCrcChunk) {
        // The last chunk is shorter: 150000 bytes after the header are read as 65536, 65536 and
        // 18928.
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(kCrcChunk, source->Size() - at));
        if (!source->Read(at, n, chunk.data()))
            return fail("it cannot be read to its end");
        actual = Crc32(actual, {chunk.data(), n});
    }
    if (actual != crc)
        return fail("its checksum does not match its contents");

    std::vector<std::uint8_t> table(tableSize);
    source->Read(kHeaderSize, tableSize, table.data());
    // The constructor is private, which std::make_unique cannot reach. From here the source
    // belongs to the bundle and is released with it on a failed return.
    std::unique_ptr<Bundle> bundle(new Bundle(std::move(source), std::move(label)));
    bundle->_crc = crc;
    bundle->_dataStart = kHeaderSize + tableSize;
    const std::uint64_t dataSize = bundle->_source->Size() - bundle->_dataStart;
    std::size_t at = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        // Names vary in length, so the earlier test on count does not bound each entry. The fixed
        // part is checked before the name's length is read, then the name with the 20 bytes behind
        // it.
        if (table.size() - at < kEntryFixedSize)
            return fail("its table is cut short");
        const std::size_t nameSize = static_cast<std::size_t>(table[at] | table[at + 1] << 8);
        at += 2;
        if (table.size() - at < nameSize + kEntryFixedSize - 2)
            return fail("its table is cut short");
        Entry entry;
        entry.name.assign(reinterpret_cast<const char*>(table.data() + at), nameSize);
        at += nameSize;
        entry.offset = ReadU64(table.data() + at);
        entry.packedSize = ReadU32(table.data() + at + 8);
        entry.size = ReadU32(table.data() + at + 12);
        entry.crc = ReadU32(table.data() + at + 16);
        at += 20;
        // Offsets count from the end of the table. Subtracting keeps a huge offset from wrapping
        // past the test.
        if (entry.offset > dataSize || entry.packedSize > dataSize - entry.offset)
            return fail("entry " + entry.name + " lies outside it");
        bundle->_entries.push_back(std::move(entry));
    }
    return bundle;
}

std::vector<std::string> Bundle::Names() const {
    std::vector<std::string> names;
    for (const Entry& entry : _entries)
        names.push_back(entry.name);
    return names;
}

bool Bundle::Contains(std::string_view name) const {
    return Find(name) != nullptr;
}

// Needs _entries in name order; Load keeps the table's order and does not sort. The pointer is
// into _entries and lives no longer than the bundle.
const Bundle::Entry* Bundle::Find(std::string_view name) const {
    const auto found = std::lower_bound(_entries.begin(), _entries.end(), name,
                                        [](const Entry& entry, std::string_view key) { return entry.name < key; });
    return found != _entries.end() && found->name == name ? &*found : nullptr;
}

std::optional<std::vector<std::uint8_t>> Bundle::Read(std::string_view name) const {
    const Entry* entry = Find(name);
    if (entry == nullptr) {
        Log::Error("Bundle " + _label + " has no entry " + std::string(name) + ".");
        return std::nullopt;
    }
    std::vector<std::uint8_t> packed(entry->packedSize);
    if (!_source->Read(_dataStart + entry->offset, packed.size(), packed.data())) {
        Log::Error("Entry " + entry->name + " of bundle " + _label + " cannot be read.");
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(entry->size);
    const std::size_t made = ZSTD_decompress(bytes.data(), bytes.size(), packed.data(), packed.size());
    // Zstd returns errors through the same number as the size, so that test comes first. A frame
    // that unpacks to fewer bytes than the table states is refused as well.
    if (ZSTD_isError(made) || made != bytes.size() || Crc32(Crc32(0, {}), bytes) != entry->crc) {
        Log::Error("Entry " + entry->name + " of bundle " + _label + " is damaged.");
        return std::nullopt;
    }
    return bytes;
}

// Reports the checksum the header claims, without comparing it with the contents.
std::optional<std::uint32_t> Bundle::PeekCrc(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return std::nullopt;
    return ReadU32(bytes.data() + 20);
}

void BundleWriter::Add(std::string name, std::span<const std::uint8_t> bytes) {
    // Names stay unique, which leaves the sort in Write just one possible order.
    std::erase_if(_entries, [&](const Pending& entry) { return entry.name == name; });
    _entries.push_back({std::move(name), {bytes.begin(), bytes.end()}});
}

void BundleWriter::Add(std::string name, std::string_view text) {
    Add(std::move(name), std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::vector<std::uint8_t> BundleWriter::Write() const {
    std::vector<const Pending*> sorted;
    for (const Pending& entry : _entries)
        sorted.push_back(&entry);
    // Sorts pointers, so the entries are neither copied nor moved and Write can be const.
    std::sort(sorted.begin(), sorted.end(), [](const Pending* a, const Pending* b) { return a->name < b->name; });

    std::vector<std::uint8_t> table, data;
    for (const Pending* entry : sorted) {
        std::vector<std::uint8_t> packed(ZSTD_compressBound(entry->bytes.size()));
        const std::size_t size =
            ZSTD_compress(packed.data(), packed.size(), entry->bytes.data(), entry->bytes.size(), kCompressionLevel);
        packed.resize(size);
        PutU16(table, static_cast<std::uint16_t>(entry->name.size()));
        table.insert(table.end(), entry->name.begin(), entry->name.end());
        // The data written so far ends where this entry begins: if the first packs to 40 bytes,
        // the second gets offset 40. It must be taken before the append below.
        PutU64(table, data.size());
        PutU32(table, static_cast<std::uint32_t>(packed.size()));
        PutU32(table, static_cast<std::uint32_t>(entry->bytes.size()));
        PutU32(table, Crc32(Crc32(0, {}), entry->bytes));
        data.insert(data.end(), packed.begin(), packed.end());
    }
    // Chaining table and data gives the same sum as Load's single pass over the two joined. With
    // no entries it is 0, which Load's loop also yields.
    std::uint32_t crc = Crc32(Crc32(0, {}), table);
    crc = Crc32(crc, data);
    std::vector<std::uint8_t> out(std::begin(Bundle::kMagic), std::end(Bundle::kMagic));
    PutU32(out, Bundle::kFormatVersion);
    PutU32(out, static_cast<std::uint32_t>(sorted.size()));
    PutU32(out, static_cast<std::uint32_t>(table.size()));
    PutU32(out, crc);
    out.insert(out.end(), table.begin(), table.end());
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

} // namespace engine
