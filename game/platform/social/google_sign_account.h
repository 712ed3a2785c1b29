#pragma once

#include "engine/base/value.h"

#include <optional>
#include <string>

namespace Zarn {

/// A Google account as the sign-in kit reports it. The ID token proves the sign-in to a server:
/// it is kept here only, never logged.
struct GoogleSignAccount {
    std::string Id;
    std::string IdToken;
    std::string DisplayName;
    std::string Email;
    std::string FamilyName;
    std::string GivenName;
    std::string PhotoUrl;

    /// The kit's JSON object; none when the text is no object. Missing keys stay empty.
    static std::optional<GoogleSignAccount> FromJson(std::string_view json);
};

} // namespace Zarn
