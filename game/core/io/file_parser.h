#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn {

/// Readers of two small text formats: "key = value" property files and comma-separated rows.
class FileParser {
public:
    /// Skips empty lines and "#" comments. Throws FormatError for a line without "=" or a key
    /// given twice, and for a file that cannot be read.
    static std::map<std::string, std::string> ParseProperty(const std::string& path);
    /// Quoted fields may hold commas, line feeds and doubled quotes; carriage returns are
    /// dropped; an unterminated quoted field and its row are dropped.
    static std::vector<std::vector<std::string>> ParseCSV(std::string_view content);
};

} // namespace Zarn
