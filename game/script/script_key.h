#pragma once

#include <string>
#include <string_view>

namespace Zarn {

/// The key that script chunks from a server must be signed with, and the check. The key is a
/// build setting (the public key file the build names); CLOUDWING_SCRIPT_KEY_FILE may name another
/// file at run time, such as the local server's own key.
class ScriptKey {
public:
    static constexpr const char* kKeyFileVariable = "CLOUDWING_SCRIPT_KEY_FILE";

    /// The public key in hex, or empty when the named file cannot be read.
    static std::string PublicKeyHex();
    /// Whether `signatureHex` is the key holder's signature of exactly these bytes.
    static bool Verify(std::string_view chunk, std::string_view signatureHex);
};

} // namespace Zarn
