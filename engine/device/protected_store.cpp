/*
 * Keeps named values in a JSON file, each enciphered and written as hex, while the names stay
 * readable. Every public call takes one process-wide lock and loads the file afresh; a change
 * writes the whole dictionary back. Set passes its text through Seal and Get reverses that with
 * Open, both under the key that Key reads from its own file or creates. Entries can be read only
 * with the key they were sealed under, so the two files belong together.
 */
#include "engine/device/protected_store.h"

#include "engine/base/hex.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/device/paths.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sys/stat.h>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t kKeySize = 32;
// This is OpenSSL's default IV length for GCM, which is why neither Seal nor Open sets one;
// another size would need an extra control call in both.
constexpr std::size_t kIvSize = 12;
constexpr std::size_t kTagSize = 16;

// The mutex is not recursive and the helpers below do not take it: they rely on the caller's lock,
// and a public method that called another would deadlock.
std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

std::filesystem::path Folder() {
    return std::filesystem::path(Paths::PersistentDataFolder());
}

// A missing file reads as an empty string, which Key and Load take as nothing stored yet.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The temporary file sits beside its target because a rename replaces a file in one step only
// within one file system.
void WritePrivateFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    const auto temp = path.string() + ".tmp";
    {
        // The inner block closes the stream, and so flushes it, before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    ::chmod(temp.c_str(), S_IRUSR | S_IWUSR);
    std::filesystem::rename(temp, path);
}

std::string Key() {
    const auto path = Folder() / "device.key";
    std::string key = ReadFile(path);
    // A file of any other length, or none, leads to a new key, under which earlier entries no
    // longer open.
    if (key.size() == kKeySize)
        return key;
    key.assign(kKeySize, '\0');
    RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), static_cast<int>(key.size()));
    WritePrivateFile(path, key);
    return key;
}

// Two lowercase digits per byte, high half first: 0x3F gives "3f".
std::string Hex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out.push_back(kDigits[c >> 4]);
        out.push_back(kDigits[c & 0xF]);
    }
    return out;
}

// The result is the hex of IV, tag and ciphertext in that order, and Open cuts at the same
// offsets. GCM adds no padding, so a text of 5 bytes gives 12 + 16 + 5 = 33 bytes, or 66 digits.
std::string Seal(const std::string& key, std::string_view plain) {
    std::string iv(kIvSize, '\0');
    // Each call draws its own IV, because GCM loses its protection when one repeats under the same
    // key.
    RAND_bytes(reinterpret_cast<unsigned char*>(iv.data()), static_cast<int>(iv.size()));
    std::string cipher(plain.size(), '\0');
    std::string tag(kTagSize, '\0');
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int length = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                       reinterpret_cast<const unsigned char*>(iv.data()));
    EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(cipher.data()), &length,
                      reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size()));
    // For GCM this step writes no further bytes but completes the tag, so the tag can be fetched
    // only afterwards.
    EVP_EncryptFinal_ex(ctx, nullptr, &length);
    EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize), tag.data());
    EVP_CIPHER_CTX_free(ctx);
    return Hex(iv + tag + cipher);
}

std::optional<std::string> Open(const std::string& key, const std::string& sealedHex) {
    const auto sealed = detail::BytesFromHex(sealedHex);
    // IV and tag take 28 bytes, so anything shorter is malformed; exactly 28 is a sealed empty
    // text.
    if (!sealed || sealed->size() < kIvSize + kTagSize)
        return std::nullopt;
    const std::string iv = sealed->substr(0, kIvSize);
    std::string tag = sealed->substr(kIvSize, kTagSize);
    const std::string cipher = sealed->substr(kIvSize + kTagSize);
    std::string plain(cipher.size(), '\0');
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int length = 0;
    EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                       reinterpret_cast<const unsigned char*>(iv.data()));
    EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(plain.data()), &length,
                      reinterpret_cast<const unsigned char*>(cipher.data()), static_cast<int>(cipher.size()));
    // The expected tag must be set before the final step, which compares it. Until that succeeds
    // `plain` is unverified and must not be returned.
    EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag.data());
    const bool ok = EVP_DecryptFinal_ex(ctx, nullptr, &length) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok)
        return std::nullopt;
    return plain;
}

// Gives an empty dictionary when the text does not parse or holds no dictionary, so callers need
// no case for a first run.
ValueDict Load() {
    const auto parsed = Json::TryParse(ReadFile(Folder() / "protected.json"));
    const auto dict = parsed ? parsed->AsDict() : nullptr;
    return dict ? *dict : ValueDict();
}

void Store(const ValueDict& entries) {
    WritePrivateFile(Folder() / "protected.json", Json::Write(Value(std::make_shared<ValueDict>(entries))));
}

} // namespace

void ProtectedStore::Set(std::string_view name, std::string_view value) {
    std::lock_guard lock(Mutex());
    ValueDict entries = Load();
    entries.Set(std::string(name), Seal(Key(), value));
    Store(entries);
}

std::optional<std::string> ProtectedStore::Get(std::string_view name) {
    std::lock_guard lock(Mutex());
    const ValueDict entries = Load();
    const Value* sealed = entries.Find(std::string(name));
    // An absent name and an entry that is not text both read as none without a log line; only a
    // failed decipherment is logged.
    if (sealed == nullptr || !sealed->Is<std::string>())
        return std::nullopt;
    auto plain = Open(Key(), sealed->Get<std::string>());
    if (!plain)
        Log::Error("ProtectedStore: the entry does not decipher and is ignored");
    return plain;
}

void ProtectedStore::Delete(std::string_view name) {
    std::lock_guard lock(Mutex());
    ValueDict entries = Load();
    // The file is rewritten only when Remove reports that it took something out.
    if (entries.Remove(std::string(name)))
        Store(entries);
}

} // namespace engine
