#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A small key/value store whose values are enciphered (AES-256-GCM) under a key that the device
/// keeps to itself: on a desktop a random key file readable only by the user, beside the store in
/// the data folder. A value that does not decipher (a changed key, a damaged file) reads as none.
class ProtectedStore {
public:
    static void Set(std::string_view name, std::string_view value);
    static std::optional<std::string> Get(std::string_view name);
    static void Delete(std::string_view name);
};

} // namespace engine
