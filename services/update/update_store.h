#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Zarn::Services {

/// The update service's files in the data folder: every published content file once, under its
/// SHA-1 ("update/objects/SHA1"), the current manifest of each platform ("update/PLATFORM.json"),
/// binary patches between two files, made when first asked for ("update/patches/OLD-NEW"), the
/// plain form of each enciphered bundle ("update/plain/PLAIN" naming its enciphered SHA-1), and the
/// owner's optional application version notice ("update/version.json").
class UpdateStore {
public:
    explicit UpdateStore(std::filesystem::path root) : _root(std::move(root)) {}

    std::filesystem::path Root() const { return _root; }
    std::filesystem::path ObjectPath(const std::string& sha1) const { return _root / "objects" / sha1; }
    std::filesystem::path ManifestPath(const std::string& platform) const { return _root / (platform + ".json"); }
    std::filesystem::path VersionNoticePath() const { return _root / "version.json"; }

    bool HasObject(const std::string& sha1) const;
    /// Remembers that a stored plain bundle and a stored enciphered one hold the same content:
    /// clients keep built-in bundles plain and downloaded ones enciphered.
    void RecordPlainForm(const std::string& plainSha1, const std::string& encipheredSha1) const;
    /// The enciphered file whose plain form this is, if the store knows one.
    std::optional<std::string> EncipheredFormOf(const std::string& plainSha1) const;
    /// The patch from one stored file to another, made and kept on first use; nothing when either
    /// file is not stored.
    std::optional<std::filesystem::path> Patch(const std::string& oldSha1, const std::string& newSha1) const;

    /// Whether a text is a SHA-1 in lower-case hex, the only names the store serves.
    static bool IsSha1(const std::string& text);
    /// Whether a bundle name is a relative path that stays inside its folder.
    static bool IsSafeName(const std::string& name);

    static std::string ReadFile(const std::filesystem::path& path);
    /// Writes beside the target and moves the result over it, so that a reader never sees half.
    static void WriteFile(const std::filesystem::path& path, const std::string& bytes);

private:
    std::filesystem::path _root;
};

} // namespace Zarn::Services
