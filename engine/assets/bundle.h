#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A content bundle: a table of contents over zstd-compressed entries, with a checksum over
/// everything after its header. It is opened from a file, from a file at an offset (a bundle
/// inside a larger package file), or from memory (a bundle deciphered on load). The file is read
/// entry by entry when it is asked for; memory bundles keep their bytes.
///
/// Layout, little-endian: "CWBUNDLE", format version (u32), entry count (u32), table size (u32),
/// checksum (CRC-32 of the table and data, u32); then per entry its name (u16 length, UTF-8),
/// data offset (u64, from the end of the table), packed size (u32), size (u32) and CRC-32 of the
/// unpacked bytes (u32); then the data. Entries are sorted by name, so the same entries always
/// give the same bytes.
///
/// A truncated or damaged bundle never crashes: opening answers null with the reason logged as
/// an error, and a damaged entry reads as nothing, also logged.
class Bundle {
public:
    static constexpr char kMagic[8] = {'C', 'W', 'B', 'U', 'N', 'D', 'L', 'E'};
    static constexpr std::uint32_t kFormatVersion = 1;
    static constexpr std::size_t kHeaderSize = 24;

    struct Entry {
        std::string name;
        std::uint64_t offset = 0;
        std::uint32_t packedSize = 0;
        std::uint32_t size = 0;
        std::uint32_t crc = 0;
    };

    /// Null, with the reason logged, when the file is missing, truncated, damaged, or its checksum
    /// differs from `expectedCrc` (when that is given and not zero).
    static std::unique_ptr<Bundle> Open(const std::string& path, std::optional<std::uint32_t> expectedCrc = {},
                                        std::uint64_t offset = 0);
    static std::unique_ptr<Bundle> FromMemory(std::vector<std::uint8_t> bytes, std::string label,
                                              std::optional<std::uint32_t> expectedCrc = {});

    ~Bundle();

    const std::string& Label() const { return _label; }
    /// The checksum in the header: what a manifest records for the file.
    std::uint32_t Crc() const { return _crc; }
    const std::vector<Entry>& Entries() const { return _entries; }
    std::vector<std::string> Names() const;
    bool Contains(std::string_view name) const;
    const Entry* Find(std::string_view name) const;
    /// The entry's bytes; nothing (logged) when it is missing or damaged.
    std::optional<std::vector<std::uint8_t>> Read(std::string_view name) const;

    /// The checksum a bundle's bytes carry; nothing when they are not a bundle.
    static std::optional<std::uint32_t> PeekCrc(std::span<const std::uint8_t> bytes);

private:
    class Source;
    Bundle(std::unique_ptr<Source> source, std::string label);
    static std::unique_ptr<Bundle> Load(std::unique_ptr<Source> source, std::string label,
                                        std::optional<std::uint32_t> expectedCrc);

    std::unique_ptr<Source> _source;
    std::string _label;
    std::uint32_t _crc = 0;
    std::uint64_t _dataStart = 0;
    std::vector<Entry> _entries;
};

/// Writes a bundle from named entries. The same entries give the same bytes in any order of adding.
class BundleWriter {
public:
    static constexpr int kCompressionLevel = 9;

    /// Replaces an entry of the same name.
    void Add(std::string name, std::span<const std::uint8_t> bytes);
    void Add(std::string name, std::string_view text);
    std::size_t Count() const { return _entries.size(); }

    std::vector<std::uint8_t> Write() const;

private:
    struct Pending {
        std::string name;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Pending> _entries;
};

} // namespace engine
