#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Zarn {

/// What the request logs write in place of secrets. A JSON text has the values of the named
/// keys (at any depth) replaced by a mask; a text that is not JSON is written as its length
/// only, since nothing tells where a secret would stand in it.
class LogMask {
public:
    static constexpr const char* kMask = "***";
    /// The keys whose values no log holds: passwords, tokens, signatures and what they are made
    /// with, codes and the ids that stand for an account.
    static const std::initializer_list<std::string_view>& SecretKeys();

    static std::string Json(std::string_view text);
    /// As `Json`, and also masks the last element of a top-level "params" array, the user id
    /// that the request client appends to every game-server request, this player's ids wherever
    /// they stand, and the positional signatures of the methods that carry one.
    static std::string RequestBody(std::string_view text);
};

} // namespace Zarn
