/*
 * Keeps published content as plain files whose names are SHA-1 hashes, so equal content shares one
 * file and a name tells what the bytes must be. The lookups check a hash's form before they touch
 * the disk, which makes hashes sent by clients usable as file names. Patches and
 * plain-to-enciphered pairs are small files beside the objects, and all writing goes through
 * WriteFile.
 */
#include "services/update/update_store.h"

#include "engine/assets/binary_patch.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <span>
#include <stdexcept>

namespace Zarn::Services {
namespace {

std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace

bool UpdateStore::IsSha1(const std::string& text) {
    return text.size() == 40 && std::all_of(text.begin(), text.end(),
                                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// "ui/icons" passes; "ui/../x" fails on its "..", and "ui/" fails because a trailing slash yields
// an empty last part. Backslash and colon are refused on every system, which rules out Windows
// separators and drive names.
bool UpdateStore::IsSafeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find(':') != std::string::npos)
        return false;
    for (const auto& part : std::filesystem::path(name)) {
        if (part == ".." || part == "." || part.empty())
            return false;
    }
    return true;
}

bool UpdateStore::HasObject(const std::string& sha1) const {
    return IsSha1(sha1) && std::filesystem::is_regular_file(ObjectPath(sha1));
}

// The file is named after the plain hash and holds the enciphered one. Recording the same plain
// hash again replaces its pair, so the latest enciphered form counts.
void UpdateStore::RecordPlainForm(const std::string& plainSha1, const std::string& encipheredSha1) const {
    if (!IsSha1(plainSha1) || !IsSha1(encipheredSha1))
        throw std::runtime_error("a plain form is recorded under SHA-1 names only");
    WriteFile(_root / "plain" / plainSha1, encipheredSha1);
}

std::optional<std::string> UpdateStore::EncipheredFormOf(const std::string& plainSha1) const {
    const auto path = _root / "plain" / plainSha1;
    // Building the path above touches nothing on disk; the hash test comes first here so that a
    // malformed name is never looked up.
    if (!IsSha1(plainSha1) || !std::filesystem::is_regular_file(path))
        return std::nullopt;
    std::string enciphered = ReadFile(path);
    return IsSha1(enciphered) ? std::optional(std::move(enciphered)) : std::nullopt;
}

std::optional<std::filesystem::path> UpdateStore::Patch(const std::string& oldSha1, const std::string& newSha1) const {
    if (!HasObject(oldSha1) || !HasObject(newSha1))
        return std::nullopt;
    const auto path = _root / "patches" / (oldSha1 + "-" + newSha1);
    if (!std::filesystem::is_regular_file(path)) {
        // The spans point into temporary strings that live until the end of this full expression.
        // Keeping a span in a variable of its own would leave it dangling.
        const auto patch =
            engine::BinaryPatch::Make(Bytes(ReadFile(ObjectPath(oldSha1))), Bytes(ReadFile(ObjectPath(newSha1))));
        WriteFile(path, std::string(patch.begin(), patch.end()));
    }
    return path;
}

std::string UpdateStore::ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void UpdateStore::WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    const auto temporary = std::filesystem::path(path).concat(".new");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << bytes;
        // Stream errors stick, so this one test also catches a failed open or a failed write. A
        // throw here leaves the target as it was.
        if (!out.flush())
            throw std::runtime_error("cannot write " + temporary.string());
    }
    // The block above has closed the stream by now, so the finished file is what replaces the
    // target.
    std::filesystem::rename(temporary, path);
}

} // namespace Zarn::Services
