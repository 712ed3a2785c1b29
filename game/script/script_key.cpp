/*
 * Picks the public key afresh on each call, the file named at run time ahead of the built-in key,
 * and checks chunk signatures against it with Ed25519.
 */
#include "game/script/script_key.h"

#include "engine/base/signature.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>

#ifndef CW_SCRIPT_PUBLIC_KEY
#define CW_SCRIPT_PUBLIC_KEY ""
#endif

namespace Zarn {

std::string ScriptKey::PublicKeyHex() {
    const char* file = std::getenv(kKeyFileVariable);
    if (file == nullptr || *file == '\0')
        return CW_SCRIPT_PUBLIC_KEY;
    std::ifstream in(file);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Text files often end in a newline, which is no part of the hex, so trailing whitespace is
    // cut.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    return text;
}

bool ScriptKey::Verify(std::string_view chunk, std::string_view signatureHex) {
    return engine::Signature::VerifyEd25519(PublicKeyHex(), chunk, signatureHex);
}

} // namespace Zarn
