#pragma once

#include <filesystem>
#include <string>

namespace Zarn::Services {

/// Where the server keeps what outlives a run: its database, its keys, the outbox that stands in
/// for text messages and mail, and the owner's optional state file and script chunk. The keys
/// are made on first start; key files are readable by their owner only.
class DataFolder {
public:
    explicit DataFolder(std::filesystem::path root);

    const std::filesystem::path& Root() const { return _root; }
    std::filesystem::path DatabasePath() const { return _root / "server.db"; }
    std::filesystem::path OutboxPath() const { return _root / "outbox.jsonl"; }
    /// The owner's maintenance windows and addresses, read at every state request when present.
    std::filesystem::path StatePath() const { return _root / "state.json"; }
    /// A script chunk that the state service hands out, signed, when present.
    std::filesystem::path ChunkPath() const { return _root / "chunk.lua"; }
    std::filesystem::path ScriptPublicKeyPath() const { return _root / "keys" / "script_signing.pub"; }

    /// The secret the game server signs realtime logins with.
    const std::string& RealtimeKey() const { return _realtimeKey; }
    /// The PEM private key that script chunks are signed with.
    const std::string& ScriptSigningKey() const { return _scriptSigningKey; }
    /// The secret the sandbox store signs its receipts with, and the game server checks them by.
    const std::string& StoreReceiptKey() const { return _storeReceiptKey; }

private:
    std::string LoadOrMakeKey(const std::string& name, std::string (*make)());

    std::filesystem::path _root;
    std::string _realtimeKey;
    std::string _scriptSigningKey;
    std::string _storeReceiptKey;
};

} // namespace Zarn::Services
