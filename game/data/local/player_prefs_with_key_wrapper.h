#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Zarn {

/// Typed access to the device's preference store through a key function, so that a store of one
/// player's values never sees another player's keys. Values are stored as passed, booleans as the
/// integers 1 and 0; a boolean reads true only for exactly 1.
class PlayerPrefsWithKeyWrapper {
public:
    using KeyWrapper = std::function<std::string(std::string_view srcKey)>;

    /// A null function maps every key to itself.
    explicit PlayerPrefsWithKeyWrapper(KeyWrapper keyWrapper = nullptr);

    std::string MakeKey(std::string_view key) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool GetBool(std::string_view key, bool defaultValue) const;
    void SetBool(std::string_view key, bool value) const;
    void SetInt(std::string_view key, int value) const;
    void SetFloat(std::string_view key, float value) const;
    void SetString(std::string_view key, std::string value) const;
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key) const;
    /// Writes the whole store to disk; no key is involved.
    void Save() const;

private:
    KeyWrapper _keyWrapper;
};

} // namespace Zarn
