#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zarn {

/// The publisher's details that the server page and the settings show: the publishing notice that
/// Chinese distributions must carry, and the web addresses of the permission page, the user
/// agreement and the privacy policy, each in simplified Chinese and in English. It is the settings
/// asset "CompanyInfos" of the settings bundle.
class CompanyInfos {
public:
    static constexpr const char* kAssetName = "CompanyInfos";

    std::string PublishNotice;
    std::string PermissionInfo_CH;
    std::string PermissionInfo_EN;
    std::string AgreementInfo_CH;
    std::string AgreementInfo_EN;
    std::string PolicyInfo_CH;
    std::string PolicyInfo_EN;

    /// The Chinese address while the game speaks simplified Chinese, else the English one.
    const std::string& PermissionInfoUrl() const;
    const std::string& AgreementInfoUrl() const;
    const std::string& PolicyInfoUrl() const;

    /// Missing or mistyped fields stay empty; nothing for text that is not a JSON object.
    static std::optional<CompanyInfos> FromJson(std::string_view text);
    /// The asset through the loader; nothing (and an error in the log) when it cannot be read.
    static std::optional<CompanyInfos> Load();
};

} // namespace Zarn
