#pragma once

#include <cstdint>
#include <istream>
#include <span>
#include <string>
#include <vector>

namespace Zarn {

/// Upper-case hex digests of files, which the content update compares against its manifest.
class FileHashUtils {
public:
    enum class HashMethod : std::uint8_t { SHA1 = 0, MD5 = 1 };

    /// Empty text for a missing or unreadable file.
    static std::string MD5File(const std::string& path);
    static std::string SHA1File(const std::string& path);
    static std::string HashFile(const std::string& path, HashMethod method);
    static std::vector<std::uint8_t> HashData(std::istream& stream, HashMethod method);
    static std::string ByteArrayToHexString(std::span<const std::uint8_t> bytes);
};

} // namespace Zarn
