/*
 * Keeps typed settings in one process-wide map and mirrors them in a text file. Getters, setters
 * and deletions go through Loaded, which parses the file on first use; after that they touch only
 * memory, and changes set a dirty flag. Save turns the map into lines and replaces the file
 * through a temporary one. Reload empties the map so that the next access parses again. Nothing
 * here locks the shared store, so calls must not overlap between threads.
 */
#include "engine/device/preferences.h"

#include "engine/base/log.h"
#include "engine/device/paths.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>
#include <variant>

namespace engine {

namespace {

// One line per key: a type letter, the escaped key and the escaped value, split by tabs.
constexpr const char* kFileName = "preferences.txt";
// The three letters are part of the file format: if one changes, Decode rejects the lines already
// saved with it.
constexpr char kIntTag = 'i';
constexpr char kFloatTag = 'f';
constexpr char kStringTag = 's';

using Value = std::variant<int, float, std::string>;

// `loaded` says the file has been read into `values`, `dirty` that there are changes still to be
// written. The transparent comparator allows lookups by string_view without building a string.
struct Store {
    bool loaded = false;
    bool dirty = false;
    std::map<std::string, Value, std::less<>> values;
};

Store& TheStore() {
    // Allocated once and never deleted, so the store can still be used while other static objects
    // are destroyed at exit.
    static auto* store = new Store();
    return *store;
}

// Tabs split the fields and newlines end the lines, so neither may stand raw in a key or text. The
// backslash is doubled so that a literal one is not taken for the start of an escape.
std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        // Any other escaped character stands for itself, which is how a doubled backslash becomes
        // one again.
        out += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return out;
}

// Gives the type letter, a tab and the value, so the integer 42 becomes "i", tab, "42". Save puts
// the key between the two parts.
std::string Encode(const Value& value) {
    char buffer[64];
    if (const int* number = std::get_if<int>(&value)) {
        auto end = std::to_chars(buffer, buffer + sizeof buffer, *number).ptr;
        return std::string(1, kIntTag) + '\t' + std::string(buffer, end);
    }
    if (const float* number = std::get_if<float>(&value)) {
        // Without a precision, to_chars writes the shortest text that reads back as the same
        // float, and it ignores the locale, so no decimal comma can appear.
        auto end = std::to_chars(buffer, buffer + sizeof buffer, *number).ptr;
        return std::string(1, kFloatTag) + '\t' + std::string(buffer, end);
    }
    return std::string(1, kStringTag) + '\t' + Escape(std::get<std::string>(value));
}

// Undoes one line written by Save. `key` and `value` may already be overwritten when it returns
// false, so use them only after true.
bool Decode(std::string_view line, std::string& key, Value& value) {
    if (line.size() < 2 || line[1] != '\t')
        return false;
    const char tag = line[0];
    line.remove_prefix(2);
    // The first tab after the type letter ends the key, since tabs inside a key are escaped.
    const auto tab = line.find('\t');
    if (tab == std::string_view::npos)
        return false;
    key = Unescape(line.substr(0, tab));
    const std::string_view text = line.substr(tab + 1);
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (tag == kIntTag) {
        int number = 0;
        auto result = std::from_chars(first, last, number);
        value = number;
        // The parse must reach the end of the text, so "12x" is rejected; a number out of range
        // fails through `ec`.
        return result.ec == std::errc{} && result.ptr == last;
    }
    if (tag == kFloatTag) {
        float number = 0.0f;
        auto result = std::from_chars(first, last, number);
        value = number;
        return result.ec == std::errc{} && result.ptr == last;
    }
    if (tag == kStringTag) {
        value = Unescape(text);
        return true;
    }
    return false;
}

Store& Loaded() {
    Store& store = TheStore();
    if (store.loaded)
        return store;
    // Set before the file is opened, so a missing file counts as an empty store and is not tried
    // again on each access.
    store.loaded = true;
    store.values.clear();
    std::ifstream file(Preferences::FilePath());
    std::string line;
    int lineNumber = 0;
    while (std::getline(file, line)) {
        ++lineNumber;
        std::string key;
        Value value;
        // When a key occurs twice, the later line wins.
        if (Decode(line, key, value))
            store.values[std::move(key)] = std::move(value);
        else if (!line.empty())
            Log::Warning("Preferences: line " + std::to_string(lineNumber) + " cannot be read and is skipped.");
    }
    return store;
}

// Replaces the whole variant, so a key may change its type. The store is marked dirty even when
// the new value equals the old.
void Set(std::string_view key, Value value) {
    Store& store = Loaded();
    auto found = store.values.find(key);
    if (found == store.values.end())
        store.values.emplace(std::string(key), std::move(value));
    else
        found->second = std::move(value);
    store.dirty = true;
}

// Null both for an absent key and for one held as another type, which is how the getters come to
// their default. The pointer leads into the map and must not be kept across a change to it.
template <typename T>
const T* Find(std::string_view key) {
    Store& store = Loaded();
    auto found = store.values.find(key);
    return found == store.values.end() ? nullptr : std::get_if<T>(&found->second);
}

/// Writes `text` to `path` through a temporary file that is flushed to disk and renamed over it.
bool WriteAtomically(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".tmp";
    // Truncation clears what an interrupted earlier write may have left; a newly created file is
    // open to its owner only.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    std::size_t written = 0;
    // One write may take only part of the text, so the loop continues from the count so far and
    // retries after a signal.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::close(fd);
            ::unlink(temporary.c_str());
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    // The data must reach the disk before the rename; otherwise a power cut could leave the final
    // name on incomplete contents.
    const bool synced = ::fsync(fd) == 0;
    if (::close(fd) != 0 || !synced || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself lasts only once the folder is on disk too.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

} // namespace

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    const int* value = Find<int>(key);
    return value != nullptr ? *value : defaultValue;
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(key);
    return value != nullptr ? *value : defaultValue;
}

void Preferences::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string(defaultValue);
}

bool Preferences::HasKey(std::string_view key) {
    // True whatever the stored type, so a getter for another type can still return its default.
    return Loaded().values.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    Store& store = Loaded();
    auto found = store.values.find(key);
    if (found == store.values.end())
        return;
    store.values.erase(found);
    store.dirty = true;
}

void Preferences::DeleteAll() {
    // Loading first matters even though the values are dropped: Save ignores a store that is not
    // loaded, and the old file would stay.
    Store& store = Loaded();
    store.values.clear();
    store.dirty = true;
}

void Preferences::Save() {
    // Taken without loading, since a store that was never read has no changes to write.
    Store& store = TheStore();
    if (!store.loaded || !store.dirty)
        return;
    std::string text;
    for (const auto& [key, value] : store.values) {
        const std::string encoded = Encode(value);
        // The first two characters of `encoded` are the type letter and its tab: 42 under "volume"
        // gives "i", tab, "volume", tab, "42".
        text += encoded.substr(0, 2) + Escape(key) + '\t' + encoded.substr(2) + '\n';
    }
    try {
        if (WriteAtomically(FilePath(), text)) {
            // Cleared only after success, so the next Save tries again after a failure.
            store.dirty = false;
            return;
        }
        Log::Error("Preferences: cannot write " + FilePath() + ": " + std::strerror(errno));
    } catch (const std::exception& error) {
        Log::Exception(error, "Preferences.Save");
    }
}

void Preferences::Reload() {
    Store& store = TheStore();
    store.loaded = false;
    store.dirty = false;
    store.values.clear();
}

std::string Preferences::FilePath() {
    return (std::filesystem::path(Paths::PersistentDataFolder()) / kFileName).string();
}

} // namespace engine
