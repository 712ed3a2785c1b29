#pragma once

#include <string>
#include <string_view>

namespace Zarn {

/// Three build secrets shipped enciphered among the built-in resources under the name "PlumVest":
/// the key of the enciphered bundles, a server address and an update setting. They are
/// deciphered on first use under the build's sealing key, a build setting
/// (`CW_SEALED_SETTINGS_KEY`) rather than a constant in the code.
class SealedSettings {
public:
    static constexpr const char* kAssetName = "PlumVest";

    static const std::string& AssetBundle();
    static const std::string& Http();
    static const std::string& UpdateConfig();

    /// The key the build seals its settings with.
    static std::string Key();
    /// The bundle key held by the text of a sealed-settings file, deciphered under a sealing key;
    /// empty when the text holds none. The packer and the content publisher encipher with it.
    static std::string AssetBundleOf(std::string_view sealedJson, const std::string& sealingKey);
    /// Forgets what was loaded, so that the next read loads the asset again.
    static void Reset();
    /// Points the server address at a server that the program's owner started itself (the walk
    /// driver's embedded server); an empty address goes back to the sealed one.
    static void OverrideHttp(std::string address) { _httpOverride = std::move(address); }

private:
    static void Load();

    static inline bool _loaded = false;
    static inline std::string _assetBundle;
    static inline std::string _http;
    static inline std::string _httpOverride;
    static inline std::string _updateConfig;
};

} // namespace Zarn
