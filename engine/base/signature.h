#pragma once

#include <string_view>

namespace engine {

/// Checks Ed25519 signatures, so that code which came over the network runs only when the key
/// holder signed exactly those bytes. Keys and signatures are hex text (32 and 64 bytes); any
/// malformed input simply fails the check.
class Signature {
public:
    static bool VerifyEd25519(std::string_view publicKeyHex, std::string_view data, std::string_view signatureHex);
};

} // namespace engine
