#pragma once

#include "game/core/base/singleton.h"
#include "game/platform/social/i_social.h"

#include <optional>
#include <string>

namespace Zarn {

/// The platform game account of this build, when the build has one: only GooglePlay builds
/// have a social layer; everywhere else sign-in fails and no account id is known.
class SocialManager : public Singleton<SocialManager> {
public:
    static constexpr const char* kNotIntegrated = "social plugin not integrated";

    /// Takes the build's social layer when none is held yet.
    void InitSocial();
    void Authenticate(ISocial::SignCallback callback);
    bool Authed() const;
    /// None without a social layer; empty text while it is signed out.
    std::optional<std::string> GetUserId() const;
    void Logout();

    /// Puts another layer in place (none for "no layer"); the caller keeps it alive.
    void SetSocial(ISocial* layer) { social = layer; }
    ISocial* Social() const { return social; }

private:
    ISocial* social = nullptr;
};

} // namespace Zarn
