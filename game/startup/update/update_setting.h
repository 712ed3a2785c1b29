#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Zarn {

/// Where the update service is and how long to wait for it. The build's settings asset
/// ("UpdateSetting_" and the region, else "UpdateSetting") may replace the defaults, which point
/// at the local service; the debug console's "AssetUpdateUrl" replaces the base address.
class UpdateSetting {
public:
    static constexpr const char* kDefaultBaseUrl = "http://127.0.0.1:8588/Backstage";

    std::int32_t Timeout = 20;

    /// The replacement address when one is set, else the base address.
    const std::string& BaseUrl() const { return _replaceUrl.empty() ? _baseUrl : _replaceUrl; }
    std::string VersionUpdate() const { return BaseUrl() + _versionUpdate; }
    std::string AssetUpdate() const { return BaseUrl() + _assetUpdate; }
    void ReplaceBaseUr(std::string url) { _replaceUrl = std::move(url); }

    /// Reads the fields a settings asset names ("_baseUrl", "_versionUpdate", "_assetUpdate",
    /// "Timeout", "_replaceUrl"); the others keep their defaults. Nothing for text that is not a
    /// JSON object.
    static std::optional<UpdateSetting> FromJson(std::string_view text);

private:
    std::string _baseUrl = kDefaultBaseUrl;
    std::string _versionUpdate = "/VersionUpdate/Check";
    std::string _assetUpdate = "/AssetUpdate/Check";
    std::string _replaceUrl;
};

/// The version check's answer: whether a newer application exists, must be installed, and where.
struct VersionInfo {
    bool Upgrade = false;
    bool Mandatory = false;
    std::string Url;

    /// Nothing for a reply that is not a JSON object; missing or mistyped keys keep the defaults.
    static std::optional<VersionInfo> FromJson(std::string_view text);
};

} // namespace Zarn
