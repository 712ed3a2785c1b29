#include "services/core/data_folder.h"

#include "services/core/crypto.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Zarn::Services {
namespace {

constexpr std::size_t kRealtimeKeyBytes = 32;

/// A random secret of 32 bytes in hex, for the keyed signatures.
std::string MakeRealtimeKey() {
    return Crypto::RandomHex(kRealtimeKeyBytes);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WritePrivateFile(const std::filesystem::path& path, const std::string& text) {
    // Written beside the final name and moved over it, so that a crash never leaves half a key.
    const auto temporary = std::filesystem::path(path).concat(".new");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        std::filesystem::permissions(temporary,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::replace);
        out << text;
        if (!out.flush())
            throw std::runtime_error("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, path);
}

} // namespace

DataFolder::DataFolder(std::filesystem::path root) : _root(std::move(root)) {
    std::filesystem::create_directories(_root / "keys");
    _realtimeKey = LoadOrMakeKey("realtime.key", &MakeRealtimeKey);
    _scriptSigningKey = LoadOrMakeKey("script_signing.pem", &Crypto::NewEd25519Key);
    _storeReceiptKey = LoadOrMakeKey("store_receipt.key", &MakeRealtimeKey);
    // Hex of the public key: what a client build takes as its script key setting.
    const std::string publicKey = Crypto::Ed25519PublicHex(_scriptSigningKey);
    if (ReadFile(ScriptPublicKeyPath()) != publicKey)
        WritePrivateFile(ScriptPublicKeyPath(), publicKey);
}

std::string DataFolder::LoadOrMakeKey(const std::string& name, std::string (*make)()) {
    const auto path = _root / "keys" / name;
    if (std::filesystem::exists(path)) {
        std::string text = ReadFile(path);
        if (!text.empty())
            return text;
    }
    std::string made = make();
    WritePrivateFile(path, made);
    return made;
}

} // namespace Zarn::Services
