#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace step_cache {

/// A SHA-256 digest built up from texts and files, answered in hex.
class Digest {
public:
    Digest();
    ~Digest();
    Digest(const Digest&) = delete;
    Digest& operator=(const Digest&) = delete;

    /// Adds a text with its length in front, so that ("ab", "c") and ("a", "bc") differ.
    Digest& Add(std::string_view text);
    std::string Hex();

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// The digest of a file's bytes, remembered for the rest of the process; throws when it cannot
/// be read.
const std::string& FileDigest(const std::filesystem::path& path);

/// Writes `bytes` to `path` only when they differ from what is there, through a temporary file,
/// so that an unchanged output keeps its time and a reader never sees half a file.
bool WriteIfChanged(const std::filesystem::path& path, std::string_view bytes);

/// Outputs of build steps, kept under the digest of everything that made them: the tool, its
/// arguments and the bytes of its inputs. A second checkout of the same sources copies them
/// instead of running the step. The folder is $CW_STEP_CACHE, else cloudwing-steps under
/// $XDG_CACHE_HOME or ~/.cache; CW_STEP_CACHE=off turns the cache off. It is kept under
/// $CW_STEP_CACHE_MB megabytes (2048), the entries used longest ago going first.
///
/// Every failure of the cache itself (a full disk, an entry removed while it is read) counts as
/// a miss, so that the step runs as it would without a cache.
class StepCache {
public:
    StepCache(std::filesystem::path root, std::uintmax_t limitBytes);

    /// The machine's cache as the environment sets it, or none when it is turned off.
    static std::optional<StepCache> FromEnvironment();

    /// Copies the entry's files to `outputs`, in order, and answers true; false when there is no
    /// entry for `key` or it does not hold that many files.
    bool Fetch(const std::string& key, const std::vector<std::filesystem::path>& outputs) const;

    /// Keeps copies of `outputs` under `key`.
    void Store(const std::string& key, const std::vector<std::filesystem::path>& outputs) const;

    /// Side records of a key: steps that learn their full input list only by running (the headers a
    /// parse read) record it here, and test each record against the files before they fetch.
    std::vector<std::string> Records(const std::string& key) const;
    void AddRecord(const std::string& key, const std::string& text) const;

    const std::filesystem::path& Root() const { return _root; }

private:
    std::filesystem::path EntryOf(const std::string& key) const;
    void Trim() const;

    std::filesystem::path _root;
    std::uintmax_t _limitBytes;
};

} // namespace step_cache
