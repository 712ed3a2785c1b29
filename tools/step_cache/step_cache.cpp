/*
 * Keeps the output files of build steps on disk, so that a step whose key was seen before can be
 * restored instead of run. Store copies outputs under "entries" and then trims the cache, Fetch
 * puts them back, and "records" holds small texts filed under a key. Digest produces the hashes,
 * and WriteIfChanged does the writing outside Store. New files and entries are prepared under a
 * unique name and renamed into place, so other processes do not meet half-written ones. Fetch,
 * Store and the record methods treat a file that cannot be read or written as a miss, not as an
 * error of the build.
 */
#include "step_cache.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace step_cache {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kDefaultLimitMb = 2048;

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error(path.string() + " cannot be read");
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A name no other process on the machine picks at the same moment.
std::string UniqueName() {
    static std::mt19937_64 random(std::random_device{}());
    return std::to_string(::getpid()) + "-" + std::to_string(random());
}

} // namespace

// Holds the OpenSSL context, created here and freed by ~Digest.
struct Digest::State {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
};

Digest::Digest() : _state(std::make_unique<State>()) {
    EVP_DigestInit_ex(_state->context, EVP_sha256(), nullptr);
}

Digest::~Digest() {
    EVP_MD_CTX_free(_state->context);
}

Digest& Digest::Add(std::string_view text) {
    // The length before each text keeps the pieces apart: "ab", "c" is hashed as "2:ab1:c", while
    // "a", "bc" is "1:a2:bc".
    const std::string length = std::to_string(text.size()) + ":";
    EVP_DigestUpdate(_state->context, length.data(), length.size());
    EVP_DigestUpdate(_state->context, text.data(), text.size());
    return *this;
}

// Ends the hash, so it is called once, after the last Add. SHA-256 gives 32 bytes, hence 64
// digits.
std::string Digest::Hex() {
    unsigned char bytes[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_DigestFinal_ex(_state->context, bytes, &size);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) {
        hex += kDigits[bytes[i] >> 4];
        hex += kDigits[bytes[i] & 15];
    }
    return hex;
}

// Hashes a file once per process and path; a later change to the file is not noticed. The returned
// reference stays valid, because a map does not move its entries when it grows. The text goes
// through Add, so the result differs from a plain SHA-256 of the file.
const std::string& FileDigest(const fs::path& path) {
    static std::map<fs::path, std::string> known;
    const auto found = known.find(path);
    if (found != known.end())
        return found->second;
    return known.emplace(path, Digest().Add(ReadFile(path)).Hex()).first->second;
}

// Returns whether it wrote. An unchanged file keeps its modification time, so tools that compare
// times see nothing new.
bool WriteIfChanged(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    if (fs::exists(path, error) && fs::file_size(path, error) == bytes.size() && ReadFile(path) == bytes)
        return false;
    if (path.has_parent_path())
        fs::create_directories(path.parent_path());
    // In the same folder as the target, so the rename stays on one file system and replaces the
    // old file in one step.
    const fs::path partial = path.string() + "." + UniqueName() + ".partial";
    {
        // The inner scope closes the file, and so flushes it, before the rename.
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            fs::remove(partial, error);
            throw std::runtime_error(path.string() + " cannot be written");
        }
    }
    fs::rename(partial, path);
    return true;
}

StepCache::StepCache(fs::path root, std::uintmax_t limitBytes) : _root(std::move(root)), _limitBytes(limitBytes) {}

// The first variable that is set and not empty decides the folder. Without any of them, or with
// "off", there is no cache.
std::optional<StepCache> StepCache::FromEnvironment() {
    fs::path root;
    if (const char* set = std::getenv("CW_STEP_CACHE"); set != nullptr && *set != '\0') {
        if (std::string_view(set) == "off")
            return std::nullopt;
        root = set;
    } else if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg != nullptr && *xdg != '\0') {
        root = fs::path(xdg) / "cloudwing-steps";
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        root = fs::path(home) / ".cache" / "cloudwing-steps";
    } else {
        return std::nullopt;
    }
    std::uintmax_t limitMb = kDefaultLimitMb;
    if (const char* size = std::getenv("CW_STEP_CACHE_MB"); size != nullptr && *size != '\0')
        limitMb = std::strtoull(size, nullptr, 10);
    return StepCache(std::move(root), limitMb * 1024 * 1024);
}

// Key "ab12" lives in entries/ab/ab12. Trim relies on this depth to find the entries.
fs::path StepCache::EntryOf(const std::string& key) const {
    return _root / "entries" / key.substr(0, 2) / key;
}

bool StepCache::Fetch(const std::string& key, const std::vector<fs::path>& outputs) const {
    const fs::path entry = EntryOf(key);
    try {
        std::vector<std::string> files;
        // All files are read before any output is written, so an incomplete entry leaves the
        // outputs untouched.
        for (std::size_t i = 0; i < outputs.size(); ++i)
            files.push_back(ReadFile(entry / std::to_string(i)));
        // A file numbered one past the last means that the entry was stored with more outputs, so
        // it does not fit this request.
        if (fs::exists(entry / std::to_string(outputs.size())))
            return false;
        for (std::size_t i = 0; i < outputs.size(); ++i)
            WriteIfChanged(outputs[i], files[i]);
        // Its time says when it was last used, for trimming.
        fs::last_write_time(entry, fs::file_time_type::clock::now());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void StepCache::Store(const std::string& key, const std::vector<fs::path>& outputs) const {
    const fs::path entry = EntryOf(key);
    const fs::path partial = _root / "partial" / UniqueName();
    std::error_code error;
    try {
        fs::create_directories(partial);
        // Files are named by position, so Fetch must list the outputs in the same order as Store.
        for (std::size_t i = 0; i < outputs.size(); ++i)
            fs::copy_file(outputs[i], partial / std::to_string(i));
        fs::create_directories(entry.parent_path());
        // Another checkout may have stored the same entry meanwhile; either copy is good.
        fs::rename(partial, entry, error);
    } catch (const std::exception&) {
    }
    // After a successful rename nothing is left here; otherwise this clears the unused copy.
    fs::remove_all(partial, error);
    Trim();
}

std::vector<std::string> StepCache::Records(const std::string& key) const {
    std::vector<std::string> records;
    std::error_code error;
    // A key without records has no folder, which sets the error and gives an empty list. The order
    // of the records is not fixed.
    for (fs::directory_iterator it(_root / "records" / key, error), end; !error && it != end; it.increment(error)) {
        try {
            records.push_back(ReadFile(it->path()));
        } catch (const std::exception&) {
        }
    }
    return records;
}

void StepCache::AddRecord(const std::string& key, const std::string& text) const {
    try {
        // Named by its own digest, so adding the same text again finds the same file, while
        // different texts under one key stand side by side.
        WriteIfChanged(_root / "records" / key / Digest().Add(text).Hex(), text);
    } catch (const std::exception&) {
    }
}

void StepCache::Trim() const {
    struct Entry {
        fs::path path;
        fs::file_time_type used;
        std::uintmax_t size;
    };
    std::vector<Entry> entries;
    std::uintmax_t total = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator it(_root / "entries", error), end; !error && it != end; it.increment(error)) {
        // Depth 0 is the two-character folder and depth 1 the entry itself.
        if (it.depth() != 1)
            continue;
        Entry entry{it->path(), fs::last_write_time(it->path(), error), 0};
        for (fs::directory_iterator file(it->path(), error); !error && file != fs::directory_iterator();
             file.increment(error))
            entry.size += fs::file_size(file->path(), error);
        total += entry.size;
        entries.push_back(std::move(entry));
        // The entry's files were just summed up, so the walk need not enter it.
        it.disable_recursion_pending();
    }
    if (total <= _limitBytes)
        return;
    // Oldest use first; Fetch renews an entry's time.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.used < b.used; });
    // Down to three quarters, so that the next few stores do not trim again.
    for (const Entry& entry : entries) {
        // With the default limit of 2048 MB, removal stops at 1536 MB.
        if (total <= _limitBytes / 4 * 3)
            break;
        fs::remove_all(entry.path, error);
        // The total is unsigned, so the minimum keeps it from wrapping below 0.
        total -= std::min(total, entry.size);
    }
}

} // namespace step_cache
