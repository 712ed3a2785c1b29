#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zarn {

/// Whole text files: saved, appended, read, and found by trying the usual suffixes, so that a
/// table can be "cfg" whatever format it was written in. Failures are logged, never thrown.
class TextFileHelper {
public:
    /// The suffixes tried, in order; the last one is the bare path.
    static constexpr std::string_view ConfigFileExt[] = {".txt", ".xml", ".json", ".lua", ""};

    /// Replaces the file's content; the folder is made when missing. The new text lands whole or
    /// not at all, so a failed save never leaves half a file.
    static bool SaveTextToFile(const std::string& path, std::string_view text);
    /// The file is created when missing; its folder must exist.
    static bool AppendTextToFile(const std::string& path, std::string_view text);
    /// The text of the file (created empty when missing); none on failure.
    static std::optional<std::string> ReadTextFromFile(const std::string& path);
    static std::optional<std::string> ReadTextFromFileIgnoreSuffix(const std::string& pathWithoutSuffix);
    static bool IsFileExist(const std::string& path);
    static bool IsFileExistIgnoreSuffix(const std::string& pathWithoutSuffix);
};

} // namespace Zarn
