/*
 * Saves, appends and reads whole text files, and decodes what it reads to UTF-8. SaveTextToFile
 * writes a temporary neighbour and renames it over the target. ReadTextFromFile passes the raw
 * bytes through DecodeText, which goes by the byte-order mark and converts UTF-16 by way of
 * FromUtf16 and AppendUtf8. The suffix methods walk ConfigFileExt in order, so the read and the
 * existence test agree on which names count.
 */
#include "game/core/io/text_file_helper.h"

#include "engine/base/log.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <iterator>

namespace Zarn {

namespace fs = std::filesystem;

namespace {

// Picks one to four bytes by the size of the code point: the lead byte carries the top bits and
// each following byte six more. U+20AC falls in the three-byte range and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xc0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xe0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    }
}

std::string FromUtf16(std::string_view bytes, bool bigEndian) {
    std::string out;
    const auto unit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char16_t>(bigEndian ? (a << 8 | b) : (b << 8 | a));
    };
    // Needs two bytes for a unit, so a single odd byte at the end is dropped.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t c = unit(i);
        if (c >= 0xd800 && c < 0xdc00 && i + 3 < bytes.size()) {
            const char16_t low = unit(i + 2);
            if (low >= 0xdc00 && low < 0xe000) {
                // Joins a surrogate pair into one code point: D83D and DE00 give 0x10000 + (0x3D
                // << 10) + 0x200 = 0x1F600. The low half is then skipped, or it would be written
                // again as a character of its own.
                c = 0x10000 + ((c - 0xd800) << 10) + (low - 0xdc00);
                i += 2;
            }
        }
        AppendUtf8(out, c);
    }
    return out;
}

/// UTF-8 unless a byte-order mark says otherwise; the mark itself is not part of the text.
std::string DecodeText(std::string bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return bytes.substr(3);
    if (bytes.starts_with("\xFF\xFE"))
        return FromUtf16(std::string_view(bytes).substr(2), false);
    if (bytes.starts_with("\xFE\xFF"))
        return FromUtf16(std::string_view(bytes).substr(2), true);
    return bytes;
}

std::string ErrnoText() {
    return std::strerror(errno);
}

} // namespace

bool TextFileHelper::SaveTextToFile(const std::string& path, std::string_view text) {
    const fs::path target(path);
    // The temporary file lies in the target's own folder, so the rename normally stays within one
    // file system, where it can replace the old file in one step.
    const fs::path temp = target.string() + ".saving";
    try {
        const fs::path folder = target.parent_path();
        // A bare file name has an empty parent path and means the current folder, so there is
        // nothing to create.
        if (!folder.empty() && !fs::exists(folder)) {
            fs::create_directories(folder);
            engine::Log::Info(fmt::format("文件夹({0})不存在, 创建了文件夹!!", folder.string()));
        }
        {
            std::ofstream file(temp, std::ios::binary | std::ios::trunc);
            file.write(text.data(), static_cast<std::streamsize>(text.size()));
            // Closed before the test so that errors from flushing count as well, and before the
            // rename so that the file is no longer open when it moves.
            file.close();
            if (!file)
                throw std::runtime_error("cannot write " + temp.string() + ": " + ErrnoText());
        }
        fs::rename(temp, target);
        return true;
    } catch (...) {
        engine::Log::CurrentException();
        engine::Log::Error("SaveTextToFile ERROR:" + path);
        std::error_code ignored;
        // Clears away a partly written temporary file. The error code is ignored because the save
        // has already failed and been logged.
        fs::remove(temp, ignored);
        return false;
    }
}

bool TextFileHelper::AppendTextToFile(const std::string& path, std::string_view text) {
    std::ofstream file(path, std::ios::binary | std::ios::app);
    if (file)
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing a stream that never opened leaves it failed, so the one test below covers opening,
    // writing and flushing.
    file.close();
    if (file)
        return true;
    engine::Log::Error("AppendTextToFile ERROR:" + path + ": " + ErrnoText());
    return false;
}

std::optional<std::string> TextFileHelper::ReadTextFromFile(const std::string& path) {
    // A missing file is created empty; an existing one is only opened for reading, so that
    // read-only files read as well.
    if (!IsFileExist(path) && !std::ofstream(path, std::ios::binary | std::ios::app)) {
        engine::Log::Error("ReadTextToFile ERROR:" + path + ": " + ErrnoText());
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        engine::Log::Error("ReadTextToFile ERROR:" + path + ": " + ErrnoText());
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        engine::Log::Error("ReadTextToFile ERROR:" + path + ": input/output error");
        return std::nullopt;
    }
    return DecodeText(std::move(bytes));
}

std::optional<std::string> TextFileHelper::ReadTextFromFileIgnoreSuffix(const std::string& pathWithoutSuffix) {
    for (const std::string_view suffix : ConfigFileExt) {
        const std::string path = pathWithoutSuffix + std::string(suffix);
        // Tested first because ReadTextFromFile creates a missing file: without this, asking for
        // "cfg" would make an empty "cfg.txt" and never get to "cfg.json". If several exist, the
        // earliest suffix wins.
        if (IsFileExist(path))
            return ReadTextFromFile(path);
    }
    return std::nullopt;
}

bool TextFileHelper::IsFileExist(const std::string& path) {
    std::error_code error;
    // False for a folder, and also when the path cannot be examined, as the error code replaces an
    // exception.
    return fs::is_regular_file(path, error);
}

bool TextFileHelper::IsFileExistIgnoreSuffix(const std::string& pathWithoutSuffix) {
    for (const std::string_view suffix : ConfigFileExt) {
        if (IsFileExist(pathWithoutSuffix + std::string(suffix)))
            return true;
    }
    return false;
}

} // namespace Zarn
